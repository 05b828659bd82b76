#pragma once

namespace vaelmoor {

// The first step of every frame tick: counts the link's ticks (the status flag every 12000)
// and, every 5000 ms while the stage chapter runs and reports are not paused, sends the status
// message. Main thread.
void PeriodicStatusStep();

// The step's timer and the status counter back to their process-start state (tests, start-up).
void ResetPeriodicStatus();

}  // namespace vaelmoor
