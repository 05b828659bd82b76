#include "ui/events/messenger_room_case.h"

#include "gui/chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/messenger_mentor_controls.h"
#include "ui/events/messenger_room_controls.h"

namespace vaelmoor {

bool MessengerRoomCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kInviteNamePartyOkButton:
      OnPartyAddConfirm();
      break;
    case kFriendMenuLetterButton:
      OnFriendSendLetterButton();
      break;
    case kMessengerRoomCallButton:
      OnChatRoomCallFriendsButton();
      break;
    case kInviteNameRoomOkButton:
      OnChatRoomInviteConfirm();
      break;
    case kMessengerPartyAddButton:
      OnPartyAddButton();
      break;
    case kMessengerBlockAddButton:
      OnBlockAddButton();
      break;
    case kMessengerCoupleButton:
      OnCoupleButton();
      break;
    case kMessengerRoomCreateButton:
      OnChatRoomCreateButton();
      break;
    case kMessengerRoomJoinButton:
      OnChatRoomJoinButton();
      break;
    case kChatRoomOptionButton:
      OnChatRoomOptionButton();
      break;
    case kMinimapChatRoomButton:
      OnChatRoomRestoreButton();
      break;
    case kChatRoomInviteButton:
      OnChatRoomInviteButton();
      break;
    case kMessengerFollowerInviteButton:
      OnFollowerInviteButton();
      break;
    case kFollowerInviteOkButton:
      OnFollowerInviteConfirm(event.control);
      break;
    case kMessengerFollowerTab:
      OnMentorFollowerTab();
      break;
    case kUserInfoMasterButton:
      OnMasterInfoButton();
      break;
    case kMasterInfoGraduateTab:
      OnMasterInfoGraduateTab();
      break;
    default:  // kMessengerChangeFeeButton
      OnMentorChangeFeeButton();
      break;
  }
  return true;
}

}  // namespace vaelmoor
