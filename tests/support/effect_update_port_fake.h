#pragma once

#include <vector>

#include "stage/effect_update_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every effect handed over and its waiting flag.
class EffectUpdatePortFake final : public EffectUpdatePort {
 public:
  struct Call {
    jObject_Effect* effect = nullptr;
    bool wasWaiting = false;
  };

  EffectUpdatePortFake() { SetEffectUpdatePort(this); }
  ~EffectUpdatePortFake() override { SetEffectUpdatePort(nullptr); }
  EffectUpdatePortFake(const EffectUpdatePortFake&) = delete;
  EffectUpdatePortFake& operator=(const EffectUpdatePortFake&) = delete;

  void UpdateEffect(jObject_Effect& effect, bool wasWaiting) override {
    calls.push_back({&effect, wasWaiting});
  }

  std::vector<Call> calls;
};

}  // namespace vaelmoor::test
