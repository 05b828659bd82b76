#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/gamble_system_port.h"

namespace vaelmoor::test {

// Records the gamble's steps in call order ("reset", "mode 20", "step 0", "open", "source
// 49194", "ticket", "start"); answers the busy byte and counter set. Installs itself while it
// lives.
class GambleSystemPortFake final : public GambleSystemPort {
 public:
  GambleSystemPortFake() { SetGambleSystemPort(this); }
  ~GambleSystemPortFake() override { SetGambleSystemPort(nullptr); }
  GambleSystemPortFake(const GambleSystemPortFake&) = delete;
  GambleSystemPortFake& operator=(const GambleSystemPortFake&) = delete;

  void ResetGamble() override { calls.push_back("reset"); }
  void SetGambleMode(int32_t mode) override { calls.push_back("mode " + std::to_string(mode)); }
  void SetGambleStep(int32_t step) override { calls.push_back("step " + std::to_string(step)); }
  void OpenGambleWindow() override { calls.push_back("open"); }
  void SetGambleSource(uint32_t source) override {
    calls.push_back("source " + std::to_string(source));
  }
  void PickGambleTicketSlot() override { calls.push_back("ticket"); }
  bool GambleBusy() override { return busy; }
  uint32_t GambleCounter() override { return counter; }
  void StartGamble() override { calls.push_back("start"); }

  bool busy = false;
  uint32_t counter = 0;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
