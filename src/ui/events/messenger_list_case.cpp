/*
 * Routes the clicks on the messenger window's lists, menus and question boxes to their handlers.
 * The range of row buttons is tested first, then a switch picks the handler by control id. For
 * replies the switch also fixes whether the box closes before or after the handler runs. The guild
 * replies share one branch that closes the box and then selects the handler in SendGuildReply.
 */
#include "ui/events/messenger_list_case.h"

#include "gui/chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_guild_replies.h"
#include "ui/events/messenger_list_controls.h"
#include "ui/events/messenger_party_controls.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

// This takes only the ids of the shared guild branch in OnGuiEvent. The default stands for 37688,
// so an id added to that branch without a case here would send request 3518.
void SendGuildReply(uint32_t id) {
  switch (id) {
    case 37586:
      return OnGuildRequestConfirm3160();
    case 37588:
      return OnGuildRequestAccept3400();
    case 37590:
      return OnGuildRequestConfirm3402();
    case 37592:
      return OnGuildInviteAccept();
    case 37593:
      return OnGuildInviteRefuse();
    case 37595:
      return OnGuildAnswerFirst();
    case 37596:
      return OnGuildAnswerSecond();
    case 37638:
      return OnMessengerTargetConfirm();
    case 37685:
      return OnConfirm3516();
    default:  // 37688
      return OnConfirm3518();
  }
}

}  // namespace

bool MessengerListCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  // Both ends of the range belong to it. The comma runs the handler and then returns true.
  if (id >= kRowButtonsFirst && id <= kRowButtonsLast) return OnMessengerRowButton(id), true;
  switch (id) {
    case 37586:
    case 37588:
    case 37590:
    case 37592:
    case 37593:
    case 37595:
    case 37596:
    case 37638:
    case 37685:
    case 37688:
      // The box goes first; the answer leaves after it.
      HideOwnerDialogResetHover(event.control);
      SendGuildReply(id);
      return true;
    // The two castle war replies send their request first and dismiss the box afterwards. They are
    // also the only paths that return false.
    case 37664:
      OnCastleWarJoinConfirm();
      DismissOwnerBox(event.control);
      return false;
    case 37667:
      OnCastleWarListConfirm();
      DismissOwnerBox(event.control);
      return false;
    // The box is hidden before the handler runs, so a box that the handler may open is not closed
    // along with it.
    case 37965:
      HideOwnerDialogResetHover(event.control);
      OnMessengerRequestOk();
      return true;
    case 37966:
      HideOwnerDialogResetHover(event.control);
      OnMessengerRequestCancel();
      return true;
    case kMessengerWhisperButton:
      OnFriendWhisperButton();
      return true;
    case kMessengerFriendDeleteButton:
      OnFriendSingleButton();
      return true;
    case kFriendMenuEquipInfoButton:
      OnRowMenuFirstButton();
      return true;
    case kFriendMenuPartyButton:
      OnRowMenuSlashButton();
      return true;
    case kFriendMenuGuildInfoButton:
      OnRowMenuThirdButton();
      return true;
    case kMessengerPartyMemberByIdButton:
      OnPartyMemberByIdButton();
      return true;
    case kMessengerPartyMemberButton:
      OnPartyMemberButton();
      return true;
    case kMessengerBlockRemoveButton:
      OnPairedListRemoveButton();
      return true;
    case kMessengerBlockFriendYes:
      HideOwnerDialogResetHover(event.control);
      OnPairedListAddReply();
      return true;
    case 71517:
      HideOwnerDialogResetHover(event.control);
      OnMemberListReplyB();
      return true;
    case kChatRoomMemberRemoveButton:
      OnMemberListButton();
      return true;
    case 71523:
      OnMemberListReply();
      return true;
    case 71538:
      HideOwnerDialogResetHover(event.control);
      OnListEntryReply();
      return true;
    case kMessengerFollowerConfirmButton:
      OnNameListConfirmButton();
      return true;
    // The handler reads the name from the list's selection and may show a refusal box, and the
    // question's own dialog is hidden only after that.
    case kMessengerFollowerConfirmYes:
      OnNameListConfirmReply();
      HideOwnerDialog(event.control);
      return true;
    // An id without a case does nothing and still returns true.
    default:
      return true;
  }
}

}  // namespace vaelmoor
