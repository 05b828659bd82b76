#pragma once

#include <cstdint>

namespace vaelmoor {

// The faction zone event's state (set by its field message, 100 runs its reset), its two
// countdowns (-1 after the reset) and its counter, which the own state's per-frame update counts
// down and announces. Main thread.
// Implemented by: features/
class FactionZoneEventPort {
 public:
  virtual ~FactionZoneEventPort() = default;
  virtual int32_t State() = 0;
  // Countdown 0 or 1.
  virtual int32_t Countdown(int32_t which) = 0;
  virtual void SetCountdown(int32_t which, int32_t value) = 0;
  virtual int32_t Counter() = 0;
  // FactionZoneEvent::Update: the end of the player's part (side -1: the current theme's side;
  // reason -1: no result notice) with the move to a home point.
  virtual void Update(int32_t side, int32_t reason) = 0;
};

// No event: state 0, nothing counted.
class NullFactionZoneEventPort final : public FactionZoneEventPort {
 public:
  int32_t State() override { return 0; }
  int32_t Countdown(int32_t) override { return 0; }
  void SetCountdown(int32_t, int32_t) override {}
  int32_t Counter() override { return 0; }
  void Update(int32_t, int32_t) override {}
};

// Null restores the null implementation; the port is not owned.
void SetFactionZoneEventPort(FactionZoneEventPort* port);
FactionZoneEventPort& GetFactionZoneEventPort();

}  // namespace vaelmoor
