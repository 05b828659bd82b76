/*
 * Carries out small dialog actions behind an adapter, so its callers need not know the dialogs: it
 * prefills the count box, answers the use quantity, drops the held item and empties the repurchase
 * list. Actions on a dialog do nothing when the dialog or its control is missing.
 */
#include "ui/gate_dialog_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {

void GateDialogAdapter::FillCountEditBox(const std::u16string& text) {
  CGUIDialog* dialog = FindDialog(kCountBoxDialogId);
  CGUIIMEEditBox* edit = dialog != nullptr ? dialog->GetIMEEditBox(kCountBoxEntry) : nullptr;
  // This also covers a missing dialog, so the dialog can be used below without its own check.
  if (edit == nullptr) return;
  // The limits are kept in both the control and its buffer and have to be changed together.
  edit->maxBytes = edit->buffer.maxBytes = 4;
  edit->maxWidth = edit->buffer.maxWidth = 32;
  // Clearing first keeps the previous count from staying beside the new text.
  edit->buffer.Clear();
  edit->buffer.InsertRange(text.data(), text.data() + text.size());
  dialog->RequestFocus(edit);
  CGUIDialog::ClearFocus();
}

void GateDialogAdapter::AnswerUseQuantity() {
  AnswerNumberEntry(10, &UseItemQuantity);
}

void GateDialogAdapter::ClearDragSelection() {
  HeldItemRef.Clear();
}

void GateDialogAdapter::ShopRepurchaseClosed() {
  CGUIDialog* dialog = FindDialog(kShopRepurchaseDialogId);
  CGUIListBoxMCol* list = dialog != nullptr ? dialog->GetListBoxMCol(kShopRepurchaseList) : nullptr;
  if (list == nullptr) return;
  list->RemoveAllItems();
  // The selection is reset with the rows, so neither index points at a removed entry when the list
  // is filled again.
  list->selected = -1;
  list->selectedCell = 0xFF;
}

}  // namespace vaelmoor
