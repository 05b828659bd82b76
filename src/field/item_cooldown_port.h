#pragma once

#include <cstdint>

namespace vaelmoor {

// The item cool-down groups (1 to 10) that an item use starts. Kept by the stage, which advances
// and draws them; main thread.
// Implemented by: stage/
class ItemCooldownPort {
 public:
  virtual ~ItemCooldownPort() = default;
  // Whether the group runs.
  virtual bool CooldownRunning(int32_t group) = 0;
  // Starts the group for the table's length in seconds.
  virtual void StartCooldown(int32_t group, int32_t seconds) = 0;
};

// Installed until the stage installs its own: no group ever runs.
class NullItemCooldownPort final : public ItemCooldownPort {
 public:
  bool CooldownRunning(int32_t) override { return false; }
  void StartCooldown(int32_t, int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetItemCooldownPort(ItemCooldownPort* port);
ItemCooldownPort& GetItemCooldownPort();

}  // namespace vaelmoor
