#include "ui/events/box_handler_replies_case.h"

#include <cstdint>

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/key_config_port.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/free_warp_replies.h"
#include "ui/events/held_item_confirm.h"
#include "ui/events/item_use_answer_handlers.h"
#include "ui/events/message_box_reply_handlers.h"
#include "ui/events/npc_dialog_confirmations.h"
#include "ui/events/one_message_requests.h"
#include "ui/events/other_replies.h"
#include "ui/stage_restart_port.h"

namespace vaelmoor {
namespace {

// The value the box keeps with its question (the asker stores the item's cell there).
int32_t BoxValue(const GuiEvent& event) {
  const CGUIControl* control = event.control;
  return control != nullptr && control->dialog != nullptr ? control->dialog->gameValues[0] : -1;
}

// A handler that ran first may have shown a box of its own, which took the reply's button away:
// that box then stays.
void CloseIfStillShown(GuiEvent& event) {
  CGUIControl* control = event.control;
  if (control == nullptr || control->dialog == nullptr || !control->dialog->HasControl(control)) {
    event.control = nullptr;
    return;
  }
  HideOwnerDialogResetHover(event.control);
}

// The box goes with its mode value; no refresh follows.
bool DismissBox(GuiEvent& event) {
  CGUIControl* control = event.control;
  if (control != nullptr && control->dialog != nullptr && control->dialog->HasControl(control)) {
    CGUIDialog* box = control->dialog;
    box->gameValues[0] = 0;
    CGUIDialog::ClearFocus();
    control->mouseOver = 0;
    box->SetVisible(0);
    box->RemoveNonFixedControls();
  }
  event.control = nullptr;
  return false;
}

// The save box's OK: the working copy becomes the live key table, then the window closes.
void OnKeyConfigSaveConfirm() {
  KeyConfigPort& keys = GetKeyConfigPort();
  keys.ApplyKeyConfig();
  keys.RefreshSlotKeys();
  keys.CloseKeyConfigDialog();
}

// The close box's OK saves the same way.
void OnKeyConfigCloseSave() {
  OnKeyConfigSaveConfirm();
}

void OnKeyConfigCloseDiscard() {
  KeyConfigPort& keys = GetKeyConfigPort();
  keys.ReloadKeyConfigFromLive();
  keys.CloseKeyConfigDialog();
}

// The replies whose handler runs after the box is closed; the others run theirs first.
bool ClosesFirst(uint32_t id) {
  switch (id) {
    case 37055:
    case 37057:
    case 37067:
    case 37068:
    case 37069:
    case 37070:
    case 37546:
    case 37548:
    case 37549:
    case 37571:
    case 37573:
    case 37704:
    case 37706:
    case 37720:
    case 37725:
    case 37759:
    case 37761:
    case 37852:
      return true;
    default:
      return false;
  }
}

void RunAfterClosing(uint32_t id, int32_t kept) {
  switch (id) {
    case 37055:
      return OnMessengerNameReply();
    case 37057:
      return OnMessengerSelfReply();
    case 37067:
      return ResetChatTarget();
    case 37068:
    case 37069:
      RunMessageBoxAnswer(id);
      return;
    case 37070:
    case 37706:
      return OnItemUseReplyInvCell();
    case 37546:
      return OnKeyConfigSaveConfirm();
    case 37548:
      return OnKeyConfigCloseSave();
    case 37549:
      return OnKeyConfigCloseDiscard();
    case 37571:
      return OnConfirmedItemReplyA();
    case 37573:
      return OnHeldItemActionConfirm();
    case 37704:
      return OnConfirmedItemReplyB();
    case 37720:
      return OnNpcReply498();
    case 37725:
    case 37852:
      return OnItemUseConfirmDirect(kept);
    case 37759:
      return OnCardMixReply();
    case 37761:
      return OnCardMixShowReply();
    default:
      return;
  }
}

// Replies whose handler runs first; the box closes after it.
void RunBeforeClosing(GuiEvent& event, int32_t kept) {
  const uint32_t id = event.id;
  switch (id) {
    case 37008:
    case 37009:
      return OnMessengerInviteAnswer(id - 37008);
    case 37010:
    case 37011:
      return OnMessengerInviteAnswerB(id - 37010);
    case 37037:
    case 37038:
    case 37039:
    case 37040:
      return OnStatResetConfirm(id);
    case 37052:
    case 37053:
    case 37054:
      RunMessageBoxAnswer(id);
      return;
    case 37012:
      return GetStageRestartPort().OnReply37012();
    case 37555:
      return OnGuildMasterQuestionReply();
    case 37575:
      return OnItemUseReplyByBox(event.control);
    case 37598:
    case 37599:
      return OnMessengerRequestAnswer(id - 37598);
    default:
      return OnItemUseConfirm(kept);
  }
}

}  // namespace

bool BoxHandlerRepliesCase::OnGuiEvent(GuiEvent& event) {
  const int32_t kept = BoxValue(event);
  switch (event.id) {
    case 37622:
      HideOwnerDialog(event.control);
      OnDictionaryPieceUseConfirm();
      return true;
    case 37627:
    case 37630:
    case 37633:
      // The box goes first (for 37633 its closing after the handler has nothing left to do).
      HideOwnerDialog(event.control);
      if (event.id == 37627) OnLocationSaveReply();
      if (event.id == 37630) OnWarpDeleteConfirm();
      if (event.id == 37633) OnWarpGoConfirm();
      return true;
    case 37661:
      OnLevelRequestReply();
      return DismissBox(event);
    case 37055:
      // The guild name goes only with the box that asked for it.
      if (event.control == nullptr || event.control->dialog == nullptr) return true;
      break;
    case 37947:
    case 37949:
    case 37951:
    case 37953: {
      OnNpcTicketConfirm(event.id);
      CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
      if (npc.visible) npc.SetVisible(0);
      HideOwnerDialog(event.control);
      return true;
    }
    default:
      break;
  }
  if (ClosesFirst(event.id)) {
    HideOwnerDialogResetHover(event.control);
    RunAfterClosing(event.id, kept);
  } else {
    RunBeforeClosing(event, kept);
    CloseIfStillShown(event);
  }
  return true;
}

}  // namespace vaelmoor
