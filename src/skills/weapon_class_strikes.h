#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The staged strikes of job lines 10, 11, 13 and 14 that depend on the weapon class (and may
// use up ammunition): the class adds to the damage and often becomes effect kind B; false for
// another id.
bool PerformWeaponClassStrike(SkillCase& c);

}  // namespace vaelmoor
