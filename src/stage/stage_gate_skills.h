#pragma once

#include <vector>

#include "gamedata/gate_stage_port.h"

namespace vaelmoor {

// The item gates switch the toggled skills off through the stage and read the buff bar's icons;
// whether the timed quest runs comes from the feature windows; their other questions (the cinematic
// lock, the event object, the kept dialogs, the chat room) have no stage side yet and answer as
// the null port does.
class StageGateSkills final : public NullGateStagePort {
 public:
  void SwitchOffActiveSkills(int32_t all) override;
  std::vector<int32_t> BuffIconItemIds() override;
  bool RuntimeQuestMode1() override;
};

}  // namespace vaelmoor
