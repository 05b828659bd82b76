#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The low skill ids 4, 6-10, 105, 106, 111, 112 and 115, the game-master skill 1001 and the
// weapon-class strike of 1003, 10212, 11112, 13210 and 14110; false for another id.
bool PerformBasicSkill(SkillCase& c);

}  // namespace vaelmoor
