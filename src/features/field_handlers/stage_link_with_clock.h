#pragma once

#include "net/stage_port.h"
#include "stage/stage_link_adapter.h"

namespace vaelmoor {

// The connection thread's stage steps with the game clock's advance (AdvanceGameClock); every
// other call goes to the stage.
class StageLinkWithClock final : public StagePort {
 public:
  void ReentryConnect() override { stage_.ReentryConnect(); }
  // Connection thread: touches only the clock's atomic words.
  void StepGameClock() override;
  void StepCountdowns() override { stage_.StepCountdowns(); }
  bool OwnPlayerExists() override { return stage_.OwnPlayerExists(); }
  bool StageLoaded() override { return stage_.StageLoaded(); }

 private:
  StageLinkAdapter stage_;
};

}  // namespace vaelmoor
