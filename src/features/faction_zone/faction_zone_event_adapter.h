#pragma once

#include "state/faction_zone_event_port.h"

namespace vaelmoor {

// The faction zone event of the folder's state as the own state's per-frame update counts its
// countdowns down: countdown 0 is CountdownA (state 23), 1 is CountdownB (state 4), and the
// counter is its ResultCount. Main thread.
class FactionZoneEventAdapter final : public FactionZoneEventPort {
 public:
  int32_t State() override;
  int32_t Countdown(int32_t which) override;
  void SetCountdown(int32_t which, int32_t value) override;
  int32_t Counter() override;
  void Update(int32_t side, int32_t reason) override;
};

}  // namespace vaelmoor
