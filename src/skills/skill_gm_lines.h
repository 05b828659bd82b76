#pragma once

#include <cstdint>

namespace vaelmoor {

// The game-master lines of a skill use (white, 1000 ms, game-master accounts only): the rolled
// attack value (text 1015435) and the damage of the use (text 1015441). The texts come from the
// string table and are formats of one integer; they go through the checking formatter, so a
// text asking for anything else shows its conversion unchanged.
void ShowSkillRollLine(int32_t rollA);
void ShowSkillDamageLine(int32_t damage);

}  // namespace vaelmoor
