#pragma once

#include <cstdint>

#include "net/frame_pacing_port.h"

namespace vaelmoor::test {

// Counts the pacing resets; installs itself while it lives.
class FramePacingPortFake final : public FramePacingPort {
 public:
  FramePacingPortFake() { SetFramePacingPort(this); }
  ~FramePacingPortFake() override { SetFramePacingPort(nullptr); }
  FramePacingPortFake(const FramePacingPortFake&) = delete;
  FramePacingPortFake& operator=(const FramePacingPortFake&) = delete;

  void ResetFramePacing() override { ++resets; }

  int32_t resets = 0;
};

}  // namespace vaelmoor::test
