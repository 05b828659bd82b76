#include "ui/events/messenger_room_case.h"

#include "ui/events/messenger_mentor_controls.h"
#include "ui/events/messenger_room_controls.h"

namespace vaelmoor {

bool MessengerRoomCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 29515:
      OnPartyAddConfirm();
      break;
    case kFriendMenuLetterButton:
      OnFriendSendLetterButton();
      break;
    case 71328:
      OnChatRoomCallFriendsButton();
      break;
    case 71332:
      OnChatRoomInviteConfirm();
      break;
    case 71339:
      OnPartyAddButton();
      break;
    case 71418:
      OnBlockAddButton();
      break;
    case 71430:
      OnCoupleButton();
      break;
    case 71487:
      OnChatRoomCreateButton();
      break;
    case 71488:
      OnChatRoomJoinButton();
      break;
    case 71501:
      OnChatRoomOptionButton();
      break;
    case 71504:
      OnChatRoomRestoreButton();
      break;
    case 71543:
      OnChatRoomInviteButton();
      break;
    case 71568:
      OnFollowerInviteButton();
      break;
    case 71572:
      OnFollowerInviteConfirm(event.control);
      break;
    case 71559:
      OnMentorFollowerTab();
      break;
    case 71584:
      OnMasterInfoButton();
      break;
    case 71592:
      OnMasterInfoGraduateTab();
      break;
    default:  // 71579
      OnMentorChangeFeeButton();
      break;
  }
  return true;
}

}  // namespace vaelmoor
