#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The shared skill lines 21, 22 and 23 (ids 2LTNN, any job): the best-roll strike of NN 02 and
// the weapon stance of NN 05; NN 03 and 04 are the passive marks and timed buffs. Silent, sends
// nothing; false for another id.
bool PerformSharedLineSkill(SkillCase& c);

}  // namespace vaelmoor
