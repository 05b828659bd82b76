#pragma once

#include "gamedata/gate_stage_port.h"

namespace vaelmoor {

// The item gates switch the toggled skills off through the stage; their other questions have
// no stage side yet and answer as the null port does.
class StageGateSkills final : public NullGateStagePort {
 public:
  void SwitchOffActiveSkills(int32_t all) override;
};

}  // namespace vaelmoor
