/*
 * One switch on the event id sends each reply to its handler, and the helpers above it hold the
 * replies that take several steps here. Whether the box closes before or after the work differs by
 * case, so the order inside a case is part of its behaviour. Whatever a reply needs from the box
 * is read before the close. The event is passed by reference, so when LeaveChatRoom clears its
 * control the caller sees that too. All paths report the event as handled.
 */
#include "ui/events/band_reply_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/tutorial_guide_port.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/events/band_reply_handlers.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"
#include "ui/events/pet_fusion_reply.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

// Exclusive limit: a balance of 1101 brings the question, 1100 does not.
constexpr int32_t kCashBalanceAskAbove = 1100;

// Hides the box but keeps the control, so the exit refreshes only a hidden dialog.
void HideBandBoxKeepingControl(CGUIControl* control) {
  // A reply without a control or dialog has nothing to hide; otherwise the focus is cleared while
  // the dialog is still shown.
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
}

// Leaving the chat room: the messenger is told, the box goes and so does the room's window.
void LeaveChatRoom(GuiEvent& event) {
  SendChatRoomLeave();
  HideBandBoxKeepingControl(event.control);
  // Cleared after the box is hidden through it; the event's owner then finds no control.
  event.control = nullptr;
  CGUIDialog* room = FindDialog(kChatRoomDialogId);
  // A closed room window ends the work here, so the room flags and lines below stay as they are.
  if (room == nullptr || room->visible == 0) return;
  // The hovered control may belong to the window about to vanish, so the global pointer is dropped
  // first.
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  room->SetVisible(0);
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags = {};
  if (auto* lines = static_cast<CGUIListBox*>(room->GetControl(kChatRoomLines, kGuiListBox)))
    lines->RemoveAllItems();
}

// The captions questions' yes: the money check of its service, then the common work starts
// and the window's start and close buttons go until it ends.
void StartCaptionsWork(GuiEvent& event, int64_t fee, int32_t step) {
  HideOwnerDialogResetHover(event.control);
  // The box is already closed when money is short. With a fee of 5,000,000 a balance of 4,999,999
  // gives box 1071016 and exactly 5,000,000 starts the work; a fee of 0 skips the check. Nothing
  // is deducted at this point.
  if (fee > 0 && CaptionsMoney() < fee) return ShowTextBox(1071016);
  StartCommonItemWork(step);
  HideCaptionsButtons(false);
}

// Leaving the tutorial: the guide is told twice (byte 12 0, then 1) before the warp to town.
void LeaveTutorial(GuiEvent& event) {
  TutorialGuidePort& guide = GetTutorialGuidePort();
  // Without a guide neither the messages nor the warp go out.
  if (!guide.TutorialGuideExists()) return;
  GetFieldServer().SendMsg1010(BuildFieldMsg1010(0).data());
  GetFieldServer().SendMsg1010(BuildFieldMsg1010(1).data());
  guide.ResetTutorialGuide();
  HideOwnerDialogResetHover(event.control);
  RequestNpcWarp(1, 1, 2580, 1147);
}

// OnStageWarpReply: the free moves the stage's own warnings offer.
void OnStageWarpReply(int16_t theme, int16_t stage, int16_t x, int16_t y) {
  MapMove m = NewMapMove();
  WriteMapMoveTarget(m, theme, stage, x, y);
  SendMapMove(m);
}

}  // namespace

bool BandReplyCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 70332:
      // The handler gets no event, so the box is not closed from here.
      OnItemUseSecondQuestion();
      return true;
    case 70686:
      OnItemUseSecondQuestionB();
      return true;
    case 70333:
    case 70687:
      OnItemUseReplyCell();
      return true;
    case 70334:
      // Closing first keeps the close from reaching the text box opened next.
      HideOwnerDialogResetHover(event.control);
      ShowTextBox(1052018);
      return true;
    case 70338:
      OnNpcTicketUseA();
      return true;
    case 70339:
      OnNpcTicketUseB();
      return true;
    case 70341:
      HideBandBoxKeepingControl(event.control);
      OnNpcItemExchangeYes();
      return true;
    case 70365:
      LeaveChatRoom(event);
      return true;
    case 70506:
      HideOwnerDialogResetHover(event.control);
      OnQuestChoiceYes();
      return true;
    case 70507:
      HideOwnerDialogResetHover(event.control);
      OnQuestChoiceNo();
      return true;
    case 70512:
    case 70517: {
      // The asker kept the item's cell with the box.
      const int32_t kept = event.control != nullptr && event.control->dialog != nullptr
                               ? event.control->dialog->gameValues[0]
                               : -1;
      // Closed after the cell is read from the dialog; kept is -1 when the event has no control or
      // dialog.
      HideOwnerDialogResetHover(event.control);
      if (event.id == 70512)
        OnItemUseConfirm70512(kept);
      else
        OnItemUseConfirm70517(kept);
      return true;
    }
    case 70605:
      StartCaptionsWork(event, 5'000'000, 8);
      return true;
    case 70626:
      StartCaptionsWork(event, 2'500'000, 12);
      return true;
    case 70628:
      // No fee here, so the balance is not checked; the step comes from the stored box kind
      // instead of a constant.
      StartCaptionsWork(event, 0, GetCaptionsState().PendingBoxKind);
      return true;
    case 70610:
      // Runs while the box is still open, as the handlers of 70810 and 70927 do.
      OnPetFusionConfirm();
      HideOwnerDialog(event.control);
      return true;
    case 70613:
      LeaveTutorial(event);
      return true;
    case 70615:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply660a();
      return true;
    case 70617:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply658b();
      return true;
    case 70618:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply658c();
      return true;
    case 70620:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply658d();
      return true;
    case 70621:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply658e();
      return true;
    case 70623:
      HideOwnerDialogResetHover(event.control);
      OnSpecialSlotEquipReply();
      return true;
    case 70630:
      HideOwnerDialogResetHover(event.control);
      // Reads as theme 1, stage 98, x 2420, y 720.
      OnStageWarpReply(1, 98, 2420, 720);
      return true;
    case 70632:
      HideOwnerDialogResetHover(event.control);
      OnStageWarpReply(1, 1, 5650, 1560);
      return true;
    case 70634:
      HideOwnerDialogResetHover(event.control);
      OnStageWarpReply(4, 1, 6180, 850);
      return true;
    case 70671:
    case 70679: {
      HideOwnerDialogResetHover(event.control);
      // Both ids share this handler, and the id passed on tells it which box was answered.
      OnWhisperEventOk(event.id);
      return true;
    }
    case 70808:
      HideOwnerDialogResetHover(event.control);
      OnEventReplyNo1815();
      return true;
    case 70810:
      OnEventReplyYes1816();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 70828:
      // At exactly the threshold nothing is asked (IgnoreReply).
      if (GetCashShopPort().CashBalanceC() > kCashBalanceAskAbove) ShowTextBox(1131038, 70831);
      return true;
    case 70908:
      HideOwnerDialogResetHover(event.control);
      SendChaosWarJoinRequest();
      return true;
    case 70977:
      HideOwnerDialogResetHover(event.control);
      SendChaosServerWarJoinRequest();
      return true;
    case 70927:
      RunMessageBoxAnswer(70927);
      HideOwnerDialogResetHover(event.control);
      return true;
    case kCashShopSearchButton:
      GetCashShopPort().SearchItemsByName();
      return true;
    default:
      // Ids without a case also count as handled.
      return true;
  }
}

}  // namespace vaelmoor
