#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The skill actions of job lines 10, 11, 13 and 14: a posture or state the local player's update
// plays and relays with the skill-action message (no damage, no skill step, no target test),
// with the place, fate-war, life and toggle-family refusals; false for another id.
bool PerformSkillAction(SkillCase& c);

}  // namespace vaelmoor
