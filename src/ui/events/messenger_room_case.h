#pragma once

#include <cstdint>

#include "gui/chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's chat-room, invitation, block, follower, fee and letter buttons and the
// mentor tabs with the user information's master button, each handed to its handler. Main thread.
class MessengerRoomCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kInviteNamePartyOkButton,   kFriendMenuLetterButton,   kMessengerRoomCallButton,
      kInviteNameRoomOkButton,    kMessengerPartyAddButton,  kMessengerBlockAddButton,
      kMessengerRoomCreateButton, kMessengerRoomJoinButton,  kChatRoomOptionButton,
      kMinimapChatRoomButton,     kChatRoomInviteButton,     kMessengerFollowerInviteButton,
      kFollowerInviteOkButton,    kMessengerChangeFeeButton, kMessengerCoupleButton,
      kMessengerFollowerTab,      kUserInfoMasterButton,     kMasterInfoGraduateTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
