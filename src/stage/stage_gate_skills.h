#pragma once

#include <vector>

#include "gamedata/gate_stage_port.h"

namespace vaelmoor {

// The item gates switch the toggled skills off through the stage and read the buff bar's icons;
// whether the timed quest runs and which feature windows Esc keeps come from the feature windows;
// Esc's closing of the chat room marks it minimised, as its own minimise button does. The
// cinematic lock and the event object have no writer and answer as the null port does.
class StageGateSkills final : public NullGateStagePort {
 public:
  void SwitchOffActiveSkills(int32_t all) override;
  std::vector<int32_t> BuffIconItemIds() override;
  bool RuntimeQuestMode1() override;
  std::vector<const CGUIDialog*> KeptDialogs() override;
  void ChatRoomClosed() override;
};

}  // namespace vaelmoor
