#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The job-line 33 skills of tiers 1 to 5 (33101 excepted, which stands with lines 31 and 32):
// strikes, weapon-class strikes with the class bonus or value, stances, dashes, the effect
// sweep of 33310 and the skill-33403 bonus of tier 4. Silent, sends nothing; false for another
// id.
bool PerformJobLine33Skill(SkillCase& c);

}  // namespace vaelmoor
