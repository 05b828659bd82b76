#pragma once

#include <cstdint>
#include <vector>

#include "stage/aura_state_port.h"

namespace vaelmoor::test {

// Records every status message handed to the aura handlers; installs itself while it lives.
class AuraStatePortFake : public AuraStatePort {
 public:
  struct Call {
    uint16_t type;
    int32_t variant;
    std::vector<uint8_t> bytes;
  };
  AuraStatePortFake() { SetAuraStatePort(this); }
  ~AuraStatePortFake() override { SetAuraStatePort(nullptr); }
  void OnAuraState(uint16_t type, int32_t variant, const uint8_t* message, uint16_t size) override {
    calls.push_back({type, variant, std::vector<uint8_t>(message, message + size)});
  }
  std::vector<Call> calls;
};

}  // namespace vaelmoor::test
