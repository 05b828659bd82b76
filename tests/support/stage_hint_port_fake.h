#pragma once

#include <cstdint>

#include "state/stage_hint_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; keeps the last hint asked for (-1 before any).
class StageHintPortFake final : public StageHintPort {
 public:
  StageHintPortFake() { SetStageHintPort(this); }
  ~StageHintPortFake() override { SetStageHintPort(nullptr); }
  StageHintPortFake(const StageHintPortFake&) = delete;
  StageHintPortFake& operator=(const StageHintPortFake&) = delete;

  void ShowHint(int32_t hint, int32_t frames) override {
    last_hint = hint;
    last_frames = frames;
  }

  int32_t last_hint = -1;
  int32_t last_frames = 0;
};

}  // namespace vaelmoor::test
