#pragma once

#include "skills/chain_display_port.h"

namespace vaelmoor::test {

// A chain display whose flag the test sets; counts the resets. Installs itself for its lifetime.
class ChainDisplayPortFake final : public ChainDisplayPort {
 public:
  ChainDisplayPortFake() { SetChainDisplayPort(this); }
  ~ChainDisplayPortFake() override { SetChainDisplayPort(nullptr); }
  ChainDisplayPortFake(const ChainDisplayPortFake&) = delete;
  ChainDisplayPortFake& operator=(const ChainDisplayPortFake&) = delete;

  bool ChainShown() override { return shown; }
  void ResetChain() override {
    shown = false;
    ++resets;
  }

  bool shown = false;
  int resets = 0;
};

}  // namespace vaelmoor::test
