#pragma once

#include <cstdint>

namespace vaelmoor {

// The frame loop's pacing, reset after a (re-)login request. Main or connection thread, while
// the frame loop waits for the login chapter's phase.
// Implemented by: app/
class FramePacingPort {
 public:
  virtual ~FramePacingPort() = default;
  // Update pacer to 0 with period 1 / (40 + FRAME), second pacer to 0 and 0.025 s.
  virtual void ResetFramePacing() = 0;
};

// Installed until the owner installs its own: the pacing is left as it is.
class NullFramePacingPort final : public FramePacingPort {
 public:
  void ResetFramePacing() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFramePacingPort(FramePacingPort* port);
FramePacingPort& GetFramePacingPort();

}  // namespace vaelmoor
