#pragma once

#include "net/frame_pacing_port.h"

namespace vaelmoor {

// The frame loop's pacers after a (re-)login request: update pacer empty with period
// 1 / (40 + FRAME), second pacer at 0.025 s.
class LoginFramePacing final : public FramePacingPort {
 public:
  void ResetFramePacing() override;
};

// The same reset, for the login chapter's own request.
void ResetLoginFramePacing();

}  // namespace vaelmoor
