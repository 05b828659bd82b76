#pragma once

#include "net/stage_port.h"

namespace vaelmoor {

class StageLinkAdapter final : public StagePort {
 public:
  // Connection thread: the channel move's reconnect.
  void ReentryConnect() override;
  void StepGameClock() override;
  void StepCountdowns() override;
  bool OwnPlayerExists() override;
  bool StageLoaded() override;
  bool Leaving() override;
};

}  // namespace vaelmoor
