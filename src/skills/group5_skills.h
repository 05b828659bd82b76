#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// Skill group 5 (ids 5LTNN): the shots NN 02, 03 and 05 of job lines 51, 52 and 53 and the
// stance start NN 04 that the three lines share (the NN 01 buffs are the timed buffs'). Silent
// but for the property inventory's notice; false for an id without a case here.
bool PerformGroupFiveSkill(SkillCase& c);

}  // namespace vaelmoor
