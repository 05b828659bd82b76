#pragma once

#include <string>
#include <vector>

#include "stage/boss_gauge_port.h"

namespace vaelmoor::test {

// Records the gauge's resets and starts ("reset", "start <value>") and the last sprite path;
// installs itself while it lives.
class BossGaugePortFake : public BossGaugePort {
 public:
  BossGaugePortFake() { SetBossGaugePort(this); }
  ~BossGaugePortFake() override { SetBossGaugePort(nullptr); }
  void ResetGauge() override { calls.push_back("reset"); }
  void StartGauge(const std::u16string& spritePath, int32_t startValue) override {
    path = spritePath;
    calls.push_back("start " + std::to_string(startValue));
  }

  std::vector<std::string> calls;
  std::u16string path;
};

}  // namespace vaelmoor::test
