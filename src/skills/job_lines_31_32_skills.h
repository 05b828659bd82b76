#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The skills that job lines 31 and 32 share case by case (the same-numbered skill of both
// lines, told apart by their effect kinds), and the single skills of line 32 beside them:
// strikes, class strikes, sorted strikes, held strikes and stances. Silent but for the place
// notice of 31306 and 32306; sends nothing; false for another id.
bool PerformJobLines31And32Skill(SkillCase& c);

}  // namespace vaelmoor
