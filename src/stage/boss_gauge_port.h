#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The boss raid feature's gauge picture (its BossRaidEffect object) as the dungeon message
// switches it (the feature implements the port). Main thread, inside a field handler.
// Implemented by: features/
class BossGaugePort {
 public:
  virtual ~BossGaugePort() = default;
  // Releases the gauge's sprite and puts it back to its start state.
  virtual void ResetGauge() = 0;
  // Loads the gauge sprite from `spritePath`, sets its start value with mode 8 and starts it at
  // full opacity with the current value equal to the start value.
  virtual void StartGauge(const std::u16string& spritePath, int32_t startValue) = 0;
};

// No boss raid feature yet: the gauge is neither reset nor started.
class NullBossGaugePort final : public BossGaugePort {
 public:
  void ResetGauge() override {}
  void StartGauge(const std::u16string&, int32_t) override {}
};

// Not owned; null restores the null port.
void SetBossGaugePort(BossGaugePort* port);
BossGaugePort& GetBossGaugePort();

}  // namespace vaelmoor
