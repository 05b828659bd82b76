#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// Skill group 4: the field request skills (NN 02 and skill 113), which send request message 98
// and wait for the server's answer, and the strikes (NN 03); false for another id.
bool PerformGroupFourSkill(SkillCase& c);

}  // namespace vaelmoor
