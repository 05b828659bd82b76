#pragma once

namespace vaelmoor {

// The TraGr event's store cool-down, which shades the gold store's cells (71901-71905) while it
// runs: the time left and the whole length, in the event's own unit. Main thread.
// Implemented by: features/
class GoldStoreCooldownPort {
 public:
  virtual ~GoldStoreCooldownPort() = default;
  virtual float CooldownLeft() = 0;
  virtual float CooldownLength() = 0;
};

// No event: no cool-down runs.
class NullGoldStoreCooldownPort final : public GoldStoreCooldownPort {
 public:
  float CooldownLeft() override { return 0.0f; }
  float CooldownLength() override { return 0.0f; }
};

// The installed port (not owned); null restores the null one.
void SetGoldStoreCooldownPort(GoldStoreCooldownPort* port);
GoldStoreCooldownPort& GetGoldStoreCooldownPort();

}  // namespace vaelmoor
