#pragma once

#include <cstdint>

#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's two ways out of a conversation: the answer "cancel" of a script (49104) and
// the dialog's fixed BYE button (49188), which also hides the quest-complete button 16014. Both
// close the dialog and forget the hovered control, also when the dialog is already hidden.
// Main thread.
class NpcDialogLeaveCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kAnswerCancel = 49104;
  static constexpr uint32_t kBye = kNpcSayByeButton;
  static constexpr uint32_t kIds[] = {kAnswerCancel, kBye};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
