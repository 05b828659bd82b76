#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's gamble buttons: 49190, 49194 to 49203 and 49335 close the game dialogs and
// open the gamble in mode 20 for their source (the bags need room and no catch may run); 49191,
// 49192 and 49193 open the gamble in mode 20, 21 or 22 without those guards. Main thread.
class GambleDialogsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49190, 49191, 49192, 49193, 49194, 49195, 49196, 49197,
                                      49198, 49199, 49200, 49201, 49202, 49203, 49335};
  bool OnGuiEvent(GuiEvent& event) override;
};

// CloseGameDialogs: every dialog but the permanent ones is hidden, the NPC dialog too, and the
// gamble opens in mode 20 for the source (a control id or an item id).
void CloseGameDialogs(uint32_t source);
// OpenGambleModeWindow: the same walk with the shorter permanent list, then the gamble opens in
// the mode of button 49191, 49192 or 49193.
void OpenGambleModeWindow(uint32_t controlId);

}  // namespace vaelmoor
