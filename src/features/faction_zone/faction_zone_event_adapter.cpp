/*
 * Forwards each call to the FactionZoneEvent in the features state. The event is looked up anew
 * every time, so the adapter holds no state of its own.
 */
#include "features/faction_zone/faction_zone_event_adapter.h"

#include "features/faction_zone/faction_zone_event.h"
#include "features/features_state.h"

namespace vaelmoor {

int32_t FactionZoneEventAdapter::State() {
  return GetFeaturesState().FactionZone.State;
}

// Any index other than 0 means CountdownB, here and in SetCountdown, so an index of 2 reads the
// same field as 1.
int32_t FactionZoneEventAdapter::Countdown(int32_t which) {
  const FactionZoneEvent& event = GetFeaturesState().FactionZone;
  return which == 0 ? event.CountdownA : event.CountdownB;
}

void FactionZoneEventAdapter::SetCountdown(int32_t which, int32_t value) {
  FactionZoneEvent& event = GetFeaturesState().FactionZone;
  (which == 0 ? event.CountdownA : event.CountdownB) = value;
}

int32_t FactionZoneEventAdapter::Counter() {
  return GetFeaturesState().FactionZone.ResultCount;
}

void FactionZoneEventAdapter::Update(int32_t side, int32_t reason) {
  GetFeaturesState().FactionZone.Update(side, reason);
}

}  // namespace vaelmoor
