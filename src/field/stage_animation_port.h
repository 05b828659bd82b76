#pragma once

namespace vaelmoor {

// The stage's animation object (StageAnimation, the storage courier) that a sent gift replays.
// Main thread.
// Implemented by: features/
class StageAnimationPort {
 public:
  virtual ~StageAnimationPort() = default;
  // StageAnimation::Restart: frame state, alpha 255 and timers from the start.
  virtual void Restart() = 0;
};

// Installed until the owner installs its own: there is no animation to restart.
class NullStageAnimationPort final : public StageAnimationPort {
 public:
  void Restart() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetStageAnimationPort(StageAnimationPort* port);
StageAnimationPort& GetStageAnimationPort();

}  // namespace vaelmoor
