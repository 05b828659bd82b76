#pragma once

#include <cstdint>

namespace vaelmoor {

// What the links and the connection thread ask of the stage. The re-entry connect and the two
// steps run on the connection thread; the questions on either thread.
// Implemented by: stage/
class StagePort {
 public:
  virtual ~StagePort() = default;
  // The re-entry connect after a fresh login (stage re-entry step 3).
  virtual void ReentryConnect() = 0;
  // The game clock's and the stage countdowns' steps of the stage phase.
  virtual void StepGameClock() = 0;
  virtual void StepCountdowns() = 0;
  // Whether the own player object exists.
  virtual bool OwnPlayerExists() = 0;
  // Whether a stage is loaded.
  virtual bool StageLoaded() = 0;
  // Whether the stage is being left (for the character list or the quit): its links are closed
  // for good, and the messenger is not logged in again.
  virtual bool Leaving() = 0;
};

// Installed until the owner installs its own: no re-entry, no steps, no own player, no stage
// loaded, nothing being left.
class NullStagePort final : public StagePort {
 public:
  void ReentryConnect() override {}
  void StepGameClock() override {}
  void StepCountdowns() override {}
  bool OwnPlayerExists() override { return false; }
  bool StageLoaded() override { return false; }
  bool Leaving() override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetStagePort(StagePort* port);
StagePort& GetStagePort();

}  // namespace vaelmoor
