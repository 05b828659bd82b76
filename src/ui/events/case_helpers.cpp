/*
 * Small steps that many dialog cases share: closing the dialog a control belongs to, refusing bag
 * buttons, and reading a list, a radio group or the script. The closing helpers build on
 * HideOwnerDialog and take the control by reference, because setting it to null is how they tell
 * the event's common exit that nothing is left to refresh.
 */
#include "ui/events/case_helpers.h"

#include "gui/captions_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/personal_shop_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/script_state.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

int32_t ScriptNpcId() {
  // Stays 0 when the script call leaves no number.
  int32_t npc = 0;
  LuaDispatcher call(ScriptState, "getNPCid", 1);
  call.PopInt(npc);
  return npc;
}

int32_t FirstMarkedListRow(const CGUIDialog& dialog, uint32_t listId, int32_t rows) {
  const CGUIListControl* list = dialog.GetListControl(listId);
  if (list == nullptr) return -1;
  // A row the list does not have is skipped, so `rows` may exceed the list's length.
  for (int32_t r = 0; r < rows; ++r)
    if (const ListControlRow* row = list->GetRow(r); row != nullptr && row->selectedFlag != 0)
      return r;
  return -1;
}

void SendChatRoomLeave() {
  GetMessengerServer().SendMsg<3208>();
}

void HideOwnerDialog(CGUIControl*& control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
  // The control is not read after this point, and the caller's pointer is nulled next, so a
  // control removed here is not reached through it.
  control->dialog->RemoveNonFixedControls();
  control = nullptr;
}

void DismissOwnerBox(CGUIControl*& control) {
  // Has to come first, since HideOwnerDialog nulls the control and the dialog could no longer be
  // reached through it.
  if (control != nullptr && control->dialog != nullptr) control->dialog->gameValues[0] = 0;
  HideOwnerDialog(control);
  // HideOwnerDialog returns early for a control without a dialog and leaves the pointer set; this
  // clears it in that case too.
  control = nullptr;
}

void HideOwnerDialogResetHover(CGUIControl*& control) {
  GUIHoverControl = nullptr;
  HideOwnerDialog(control);
}

bool HideCountBoxAndOwner(GuiEvent& event) {
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  // Read before the box is hidden, as the answer tells the state on entry.
  const bool entryOpen = entry.visible != 0;
  if (entryOpen) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    entry.SetVisible(0);
  }
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  return entryOpen;
}

void HideOwnerAfterHandler(GuiEvent& event, bool resetHover) {
  CGUIControl* control = event.control;
  if (control == nullptr || control->dialog == nullptr || !control->dialog->HasControl(control)) {
    event.control = nullptr;
    return;
  }
  if (resetHover) {
    // Passes the event's own pointer, not the local copy, so that the event forgets the control.
    HideOwnerDialogResetHover(event.control);
  } else {
    HideOwnerDialog(event.control);
  }
}

bool RefuseBagButton(bool personalShop) {
  const auto refuse = [](int32_t text) {
    AddTextNotice(text, 255, 255, 255, 1000);
    return true;
  };
  // The first refusal that applies shows its notice and ends the test, so the player gets one
  // notice at a time.
  if (IsDialogVisible(kSelectBoxDialogId) || IsDialogVisible(kParcelServiceDialogId) ||
      IsDialogVisible(kCaptionsDialogId) ||
      (personalShop && IsDialogVisible(kPersonalShopDialogId)))
    return refuse(1016008);
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Pockets().moveBlock > 0) return refuse(1020007);
  // Both ends count: stages 55 and 64 of theme 102 refuse, 54 and 65 do not.
  if (CurrentTheme() == 102 && CurrentStage() >= 55 && CurrentStage() <= 64) return refuse(1074394);
  if (IsDialogVisible(kTorvaMixtureDialogId)) return refuse(1074395);
  if (HeldItemRef.itemId >= 1) return refuse(1074233);
  return false;
}

bool OwnPlayerBusy() {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return player != nullptr && player->m_soulForm != 0;
}

int32_t CheckedRadioOf(const CGUIDialog& dialog, uint32_t first, uint32_t count) {
  // The answer is the offset, not the id: with first 100 and radio 102 checked it is 2. Missing
  // radios are skipped.
  for (uint32_t k = 0; k < count; ++k)
    if (const CGUIRadioButton* r = dialog.GetRadioButton(first + k); r != nullptr && r->checked)
      return static_cast<int32_t>(k);
  return -1;
}

}  // namespace vaelmoor
