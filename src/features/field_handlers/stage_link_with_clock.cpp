/*
 * Advances the shared game clock in TimedEvents, passing the current tick count at each step.
 */
#include "features/field_handlers/stage_link_with_clock.h"

#include "features/field_handlers/game_clock_step.h"
#include "field/field_state.h"
#include "platform/clock.h"

namespace vaelmoor {

void StageLinkWithClock::StepGameClock() {
  AdvanceGameClock(TimedEvents.gameClock, TickCount());
}

}  // namespace vaelmoor
