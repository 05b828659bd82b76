#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The job-line 31 skills of tiers 1 to 3 whose cases serve no job-line 32 skill, and skill
// 31401 with its character-state test and fast run. Silent, sends nothing; false for another id.
bool PerformJobLine31Skill(SkillCase& c);

}  // namespace vaelmoor
