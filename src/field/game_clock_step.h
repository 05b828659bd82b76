#pragma once

#include <cstdint>

namespace vaelmoor {

class GameClock;

// AdvanceGameClock: the whole minutes since the clock's tick base, added to its minute with the
// hour, day and month carries; partial minutes stay for the next step. Nothing before the
// server's first clock, when `now` is below the tick base or less than a minute has passed.
// The connection thread calls it every loop while the stage runs.
void AdvanceGameClock(GameClock& clock, uint32_t now);

}  // namespace vaelmoor
