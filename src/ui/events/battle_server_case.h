#pragma once

#include <cstdint>

#include "gui/alliance_battle_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Joining and leaving the battle server (the battle dialog, the NPC text buttons and their
// questions' confirms), the move to the all-server battle, and the NPC text buttons that send
// one battle request. Main thread.
class BattleServerCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {30045, kBattleRequestSendButton,   30048, 30049, 30051,
                                      30061, kAllServerBattleSendButton, 30064, 30065, 30068,
                                      30120};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The all-server battle's refusal, or 0 when the move may be asked: the checks of the battle
// dialog's move button in their order (notice 1050933 is a line, 1113072 and 1050010 red lines,
// the rest boxes).
int32_t ServerMoveRefusal();

}  // namespace vaelmoor
