/*
 * Handles the buttons of two item windows: it checks the placed item and asks for confirmation,
 * empties a slot and hides its window, or passes a confirmed reply on to the slot requests. The
 * slot holds just a reference (pocket and index), so the check reads the item itself from the
 * player's pockets.
 */
#include "ui/events/option_check_windows_case.h"

#include <string>

#include "core/code_page_fonts.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/item_slot_requests.h"

namespace vaelmoor {
namespace {

// 70203: the item placed in slot 70206 must carry an option or a head value to be asked about.
bool CheckPlacedItemOptions() {
  CGUIDialog* window = FindDialog(kEnchantInitDialogId);
  const CGUISlot* slot = window != nullptr ? window->GetSlot(kEnchantInitSlot) : nullptr;
  if (slot == nullptr || slot->ContentId <= 0) {
    AddTextNotice(1073101, 255, 50, 50, 2000);
    return false;
  }
  const int32_t pocket = slot->SourceList;
  const int32_t index = slot->SourceIndex;
  // Items from other pockets, or with an index out of range, end here with neither notice nor
  // question.
  if (pocket != 1 && pocket != 2) return true;
  if (g_pMyInfoState == nullptr || index < 0 || index >= kPocketSlots) return true;
  // Pockets are numbered from 1 in the slot but stored from 0, so pocket 2 is read at index 1.
  const ItemData& item = g_pMyInfoState->Pockets()
                             .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
  int32_t sum = 0;
  // A nonzero byte 19 selects the option bytes, and that byte is part of the sum; otherwise the
  // head values are added up. The bytes are signed, so 5 and -5 cancel to 0 and count as no
  // option.
  if (item.OptionBytes[19] != 0) {
    for (int8_t b : item.OptionBytes) sum += b;
  } else {
    for (int8_t b : item.HeadValues) sum += b;
  }
  // One positive value is enough: an item whose sum is 0 still passes when HeadValue is above 0.
  if (sum <= 0 && item.HeadValue <= 0) {
    AddTextNotice(1073101, 255, 50, 50, 2000);
    return false;
  }
  ShowTextBox(1080068, 70209);
  return true;
}

// 70204 and 70214: the slot is emptied and its window hidden.
bool ClearPlacedItem(CGUIControl* control, uint32_t windowId, uint32_t slotId) {
  // Without a control the slot keeps its content. Otherwise it is set to -1, which
  // CheckPlacedItemOptions reads as empty.
  if (control == nullptr) return false;
  if (CGUIDialog* window = FindDialog(windowId))
    if (CGUISlot* slot = window->GetSlot(slotId)) slot->SetContent(-1, -1, -1);
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  if (control->dialog != nullptr) control->dialog->SetVisible(0);
  return true;
}

}  // namespace

bool OptionCheckWindowsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kEnchantInitOkButton:
      return CheckPlacedItemOptions();
    case kEnchantInitCancelButton:
      return ClearPlacedItem(event.control, kEnchantInitDialogId, kEnchantInitSlot);
    case kEnchantInit2CancelButton:
      return ClearPlacedItem(event.control, kEnchantInit2DialogId, kEnchantInit2Slot);
    case 70205:
      HideOwnerDialog(event.control);
      OnCaptionSlotReplyA();
      return true;
    case 70215:
      HideOwnerDialog(event.control);
      OnCaptionSlotReplyB();
      return true;
    default:
      // Of the ids in kIds, kEnchantInit2OkButton is the one that gets here.
      OnSlotItemCheckButton();
      return true;
  }
}

}  // namespace vaelmoor
