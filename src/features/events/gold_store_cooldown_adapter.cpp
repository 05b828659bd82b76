/*
 * Looks the TraGr event up at each call; without one both values are 0, so a caller dividing time
 * left by length has to test the length first.
 */
#include "features/events/gold_store_cooldown_adapter.h"

#include "features/events/tragr_event.h"

namespace vaelmoor {

float GoldStoreCooldownAdapter::CooldownLeft() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? event->CooldownLeft : 0.0f;
}

float GoldStoreCooldownAdapter::CooldownLength() {
  const TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? event->CooldownLength : 0.0f;
}

}  // namespace vaelmoor
