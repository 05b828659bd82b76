/*
 * Sends each button of the event pages, the run-user event and three inventory replies to its
 * action by id. The radios, exchanges and hints are handled by functions declared elsewhere, which
 * get the id where several buttons share one. The run-user buttons work on the shared state's
 * RunUserStarted and RunUserCount and send messages that consist of little more than a type.
 */
#include "ui/events/event_choice_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "stage/item_use_sends.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/list_row_radios.h"
#include "ui/events/npc_event_menu_case.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Nothing is written into the 12 bytes after the message is made for its type; the callers use 447
// and 449.
void SendRunUserMessage(uint16_t type) {
  auto m = NewUnnumberedFieldMessage<12>(type);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// 49076: the start is kept even when it is refused.
void StartRunUser() {
  StateState& s = g_StateState;
  s.RunUserStarted = 1;
  if (s.RunUserCount > 0) {
    ShowTextBox(1032003);
    return;
  }
  // The question needs a count of exactly 0. Count 2 has already ended in box 1032003; count 0
  // with room for item 888 asks 1140040; count -1 or a full bag gives 1022030.
  if (HasInventoryRoomForItem(888) && CanUseItemNow() && s.RunUserCount == 0)
    ShowTextBox(1140040, 49077);
  else
    ShowTextBox(1022030);
}

// 38058: the emblem's equipment move the inventory asked about, unless moves are locked.
void SendPendingItemMove(CGUIControl*& control) {
  // A locked move returns before anything is cleared, so the question stays open and the pending
  // move can still be confirmed later.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Pockets().moveBlock > 0) {
    AddTextNotice(1073083, 255, 50, 50, 1000);
    return;
  }
  // The places come from the move kept when the question was asked, not from the item held now;
  // each goes out as one byte.
  const PendingEquipMove& move = GetStaticContentState().PendingEmblemEquip;
  const FieldMsg108 m = BuildFieldMsg108(
      static_cast<uint8_t>(move.sourcePocket), static_cast<uint8_t>(move.sourceSlot),
      static_cast<uint8_t>(move.targetPocket), static_cast<uint8_t>(move.targetSlot), 0);
  GetFieldServer().SendFixed20(m.data());
  HeldItemRef.Clear();
  HideOwnerDialog(control);
}

// The cash shop's notice box only closes.
void OnCloseMessageBox() {
  if (SystemMessageDialog.visible) SystemMessageDialog.SetVisible(0);
}

}  // namespace

bool EventChoiceCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 49239:
    case 49240:
    case 49241:
    case 49242:
      OnRowRadio49239(event.id);
      return true;
    case 49226:
    case 49227:
    case 49228:
    case 49229:
      OnRowRadio49226(event.id);
      return true;
    case 49165:
    case 49230:
    case 49071:
    case 49074:
      OnEventExchangeConfirm(event.id);
      return true;
    case 49231:
    case 49072:
    case 49075:
      OnEventShortageButton();
      return true;
    case 49073:
      ShowNpcEventMenu(event.id, event.control);
      return true;
    case 49076:
      StartRunUser();
      return true;
    case 49078:
      HideOwnerDialogResetHover(event.control);
      SendRunUserMessage(447);
      return true;
    case kRunListNpcButton:
      SendRunUserMessage(449);
      return true;
    case kRunListCloseButton:
      // The focus is dropped only when the list is really shown, so a late press does not take it
      // from another window.
      if (CGUIDialog* list = GUIManager.FindDialog(kRunListDialogId);
          list != nullptr && list->visible) {
        CGUIDialog::ClearFocus();
        list->SetVisible(0);
      }
      return true;
    case 38058:
      SendPendingItemMove(event.control);
      return true;
    case 38061:
      // The question is hidden before its answer runs, so a window the answer may open is not
      // hidden with it.
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(38061);
      return true;
    default:  // 37940
      // Any id without a case lands here, so an id added to kIds needs its own case or it will
      // close the notice box.
      OnCloseMessageBox();
      return true;
  }
}

}  // namespace vaelmoor
