#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The soul-warrior skills 2011-2047 and 3011-3047 (the ids ending in 0 excepted): two fresh rolls
// choose the damage row, then the pending skill with its two effect kinds and, for most members,
// a target test; false for another id.
bool PerformMusaSkill(SkillCase& c);

}  // namespace vaelmoor
