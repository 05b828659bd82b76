#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// Skill group 6 (ids 6LTNN): the aura start NN 01 and the casts NN 03 of job lines 61, 62 and
// 63. Silent; false for an id without a case here.
bool PerformGroupSixSkill(SkillCase& c);

}  // namespace vaelmoor
