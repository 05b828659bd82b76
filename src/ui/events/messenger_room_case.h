#pragma once

#include <cstdint>

#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's chat-room, invitation, block, follower, fee and letter buttons and the
// mentor tabs with the user information's master button, each handed to its handler. Main thread.
class MessengerRoomCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {29515, kFriendMenuLetterButton,
                                      71328, 71332,
                                      71339, 71418,
                                      71487, 71488,
                                      71501, 71504,
                                      71543, 71568,
                                      71572, 71579,
                                      71430, 71559,
                                      71584, 71592};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
