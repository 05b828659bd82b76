#pragma once

// Counts the stage restarts asked; installs itself while it lives.

#include <cstdint>

#include "ui/stage_restart_port.h"

namespace vaelmoor::test {

class StageRestartPortFake final : public StageRestartPort {
 public:
  StageRestartPortFake() { SetStageRestartPort(this); }
  ~StageRestartPortFake() override { SetStageRestartPort(nullptr); }
  void OnReply37012() override { ++restarts; }
  int32_t restarts = 0;
};

}  // namespace vaelmoor::test
