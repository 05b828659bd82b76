#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The passive mark (the skill's icon on the passive-icon panel blinks) and the timed buff (its
// cool-down, duration, message 118 and both buff bars), with the group-5 mode test before the
// buff. Neither marks the use performed. False for an id of neither body.
bool PerformPassiveOrBuff(SkillCase& c);

}  // namespace vaelmoor
