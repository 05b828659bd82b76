#pragma once

#include <cstdint>

namespace vaelmoor {

struct CombatTarget;

// The answers of the local character when a defence report (44) says it really hit another
// player: its shadow turns on the victim, and the victim's reflect, drain cost, the auras 10110
// and 11110 and the recoil are reported about the local character (hit reports whose loopback
// plays them here before the call returns, and field messages 70 and 71). `damage` is the
// report's damage before the victim's reductions. Each step stands alone and is skipped silently
// without its record, level or flag. Main thread.
void RunDefenceAnswers(const CombatTarget& victim, int32_t damage);

}  // namespace vaelmoor
