#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The staged strikes of job lines 10, 11, 13 and 14 that choose their targets at once through a
// split, mixed or sorted target test; false for another id.
bool PerformTargetStrike(SkillCase& c);

}  // namespace vaelmoor
