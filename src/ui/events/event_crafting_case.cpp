/*
 * Dispatches the buttons of the chestnut, mixture, repair, soul, quiz, gamble and event reward
 * windows by id. Most cases call a handler declared elsewhere; the helpers here close windows,
 * empty their item slots and reveal hint lines. Handlers that take a dialog by reference are
 * called only after the clicked control and its dialog were tested. Nearly every path returns
 * true; false comes only from close buttons whose event carries no control.
 */
#include "ui/events/event_crafting_case.h"

#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/ox_quiz_ids.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/caption_input_handlers.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirms.h"
#include "ui/events/gamble_window_buttons.h"
#include "ui/events/item_slot_dialog_handlers.h"
#include "ui/events/list_row_radios.h"
#include "ui/events/map_move_request.h"
#include "ui/events/mixture_handlers.h"
#include "ui/events/other_replies.h"
#include "ui/events/ox_quiz_buttons.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The three -1 values leave the slot without content. A missing dialog or slot is passed over.
void EmptyCraftingSlot(uint32_t dialogId, uint32_t slotId) {
  if (CGUIDialog* d = FindDialog(dialogId))
    if (CGUISlot* slot = d->GetSlot(slotId)) slot->SetContent(-1, -1, -1);
}

// The clicked control's dialog loses its focus and goes; the control stays remembered.
void CloseCraftingDialogOf(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& d = *control->dialog;
  CGUIDialog::ClearFocus();
  d.focus = 0;
  // The hover mark is taken off by hand, as the window goes while the mouse is still on the
  // button; otherwise the button could come back looking hovered.
  control->mouseOver = 0;
  d.SetVisible(0);
}

// A window whose close empties its item slot first; without a control nothing is done.
bool CloseWithSlot(GuiEvent& event, uint32_t dialogId, uint32_t slotId) {
  // Tested before the slot is touched, so an event without a control leaves the item where it is.
  if (event.control == nullptr) return false;
  EmptyCraftingSlot(dialogId, slotId);
  CloseCraftingDialogOf(event.control);
  return true;
}

// Beyond the two slots, the pending mark in the inventory state must go as well, or it would
// outlast the closed window.
bool CloseChestnut(GuiEvent& event) {
  if (event.control == nullptr) return false;
  Inventory().ChestnutPending = 0;
  EmptyCraftingSlot(kChestnutDialogId, kChestnutFirstSlot);
  EmptyCraftingSlot(kChestnutDialogId, kChestnutSecondSlot);
  CloseCraftingDialogOf(event.control);
  return true;
}

// Looks the line up in the clicked control's own dialog, not by a dialog id. The line is only made
// visible here; nothing in these cases hides it again.
void ShowInstanceStatic(CGUIControl* control, uint32_t staticId) {
  if (control == nullptr || control->dialog == nullptr) return;
  if (CGUIStatic* s = control->dialog->GetStatic(staticId)) s->visible = 1;
}

void CancelCaptionInput() {
  CGUIDialog& input = GetItemProcessingDialogs().NumberEntryDialog;
  // The text is cleared even when the dialog is already hidden, so the next entry does not begin
  // with the old one.
  if (CGUIIMEEditBox* edit = input.GetIMEEditBox(70481)) edit->buffer.Clear();
  if (input.visible != 0) input.SetVisible(0);
}

// OnNpcWarp: the NPC dialog goes and the move is sent as it stands, without the map checks.
void OnNpcWarp() {
  if (CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog; npc.visible != 0) npc.SetVisible(0);
  MapMove m = NewMapMove();
  // The target is fixed in the code and does not depend on the NPC or on where the character
  // stands.
  WriteMapMoveTarget(m, 42, 4, 1955, 1340);
  GetFieldServer().SendPacket(m.data(), MapMove::kSize);
}

}  // namespace

bool EventCraftingCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  switch (id) {
    case kChestnutStartButton:
      OnChestnutButton();
      return true;
    case kChestnutCancelButton:
      // The result is the helper's: false when the event has no control, and then neither the
      // slots nor the pending mark change.
      return CloseChestnut(event);
    case kHolidayDressRadio1:
    case kHolidayDressRadio2:
    case kHolidayDressRadio3:
    case kHolidayDressRadio4:
      // The row handler takes a reference, so both pointers are tested first. If either is null
      // the press does nothing but still counts as handled.
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnRowRadio70311(*event.control->dialog, id);
      return true;
    case kGoldPigRadio1:
    case kGoldPigRadio2:
    case kGoldPigRadio3:
    case kGoldPigRadio4:
      // Same guard as for the radios above; the id tells the handler which of the four rows was
      // pressed.
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnRowRadio70355(*event.control->dialog, id);
      return true;
    case 70404:
    case 70405:
    case 70406:
    case 70407:
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnRowRadio70404(*event.control->dialog, id);
      return true;
    case kHolidayDressApplyButton:
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnEventRewardChoiceConfirm(*event.control->dialog);
      return true;
    case kHolidayDressShortageButton:
      // The shortage buttons send nothing; they only reveal the line that belongs to their page.
      ShowInstanceStatic(event.control, kHolidayDressShortageLine);
      return true;
    case kGoldPigShortageButton:
      ShowInstanceStatic(event.control, kGoldPigShortageLine);
      return true;
    case kCandyPageApplyButton:
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnEventTokenAmountConfirm(*event.control->dialog);
      return true;
    case kTorvaMixtureStartButton:
      OnMixtureStartButton();
      return true;
    case kTorvaMixtureCancelButton:
      OnMixtureClearButton();
      return true;
    case kTorvaMixtureOutButton:
      OnMixtureCloseButton(event.control);
      return true;
    case kTorvaMixtureMode0Check:
      OnMixtureModeA();
      return true;
    case kTorvaMixtureMode1Check:
      OnMixtureModeB();
      return true;
    case 70402:
    case 70518:
      // Both confirm buttons share this handler, and the id passed on tells it which one was
      // pressed.
      if (event.control != nullptr && event.control->dialog != nullptr)
        OnNpcTokenExchangeConfirm(*event.control->dialog, id);
      return true;
    case 70403:
    case 70519:
      // CloseCraftingDialogOf copes with null by itself; this test is there for the result, which
      // matches the other close buttons.
      if (event.control == nullptr) return false;
      CloseCraftingDialogOf(event.control);
      return true;
    case kEnchantRepairOkButton:
      OnRepairEnchantButton();
      return true;
    case kEnchantRepairNoButton:
      // Closes through CloseWithSlot so that the item cell is empty when the window is opened
      // again.
      return CloseWithSlot(event, kEnchantRepairDialogId, kEnchantRepairCell);
    case kSoulInitOkButton:
      OnSoulInitButton();
      return true;
    case kSoulInitCancelButton:
      return CloseWithSlot(event, kSoulInitDialogId, kSoulInitSlot);
    case 70439:
      // The question goes first and the reply runs after it, so a box the reply may open is not
      // the one being hidden. The replies below keep the same order.
      HideOwnerDialog(event.control);
      OnSoulInitReply();
      return true;
    case 70445:
      HideOwnerDialog(event.control);
      OnCaptionSlotReplyC();
      return true;
    case kOxQuizAnswerOButton:
      OnOxQuizAnswerO();
      return true;
    case kOxQuizAnswerXButton:
      OnOxQuizAnswerX();
      return true;
    case 70466:
      HideOwnerDialogResetHover(event.control);
      OnOxQuizLeaveReply();
      return true;
    case 70479:
      OnAmountDialogConfirm();
      return true;
    case 70480:
      // Clears and hides the number entry dialog by itself, without using the event's control, so
      // it works for an event that has none.
      CancelCaptionInput();
      return true;
    case 70482:
      OnNpcWarp();
      return true;
    case 70483:
      OnNpcAmountDialogButton();
      return true;
    case 70486:
      OnGambleStart();
      return true;
    case 70487:
      HideOwnerDialogResetHover(event.control);
      OnGambleReset();
      return true;
    default:
      // Ids without a case are reported as handled, so a new entry in kIds without a case here
      // would be swallowed silently.
      return true;
  }
}

}  // namespace vaelmoor
