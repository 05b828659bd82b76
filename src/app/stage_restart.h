#pragma once

#include "ui/stage_restart_port.h"

namespace vaelmoor {

// The stage chapter entered again on the map the player stands on: the stage's fade-out (phase
// 6) loads its warp target, which this keeps as the current map and the own position.
class StageRestart final : public StageRestartPort {
 public:
  void OnReply37012() override;
};

}  // namespace vaelmoor
