#pragma once

#include <cstdint>

#include "gui/messenger_window_ids.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's chat-room, invitation, block, follower, fee and letter buttons and the
// mentor tabs with the user information's master button, each handed to its handler. Main thread.
class MessengerRoomCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {29515,
                                      kFriendMenuLetterButton,
                                      kMessengerRoomCallButton,
                                      71332,
                                      kMessengerPartyAddButton,
                                      kMessengerBlockAddButton,
                                      kMessengerRoomCreateButton,
                                      kMessengerRoomJoinButton,
                                      71501,
                                      71504,
                                      71543,
                                      kMessengerFollowerInviteButton,
                                      kFollowerInviteOkButton,
                                      kMessengerChangeFeeButton,
                                      kMessengerCoupleButton,
                                      kMessengerFollowerTab,
                                      71584,
                                      kMasterInfoGraduateTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
