/*
 * Gives the field side access to the parcel dialog's state without holding any of its own. Flags
 * are read from and cleared in the shared page state, the item count in the shared number entry
 * state.
 */
#include "ui/events/parcel_dialog_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {

bool ParcelDialogAdapter::ParcelNameCheckPending() {
  return GetParcelPageState().ParcelNameCheckPending != 0;
}

bool ParcelDialogAdapter::FriendNameCheckPending() {
  return GetParcelPageState().FriendNameCheckPending != 0;
}

void ParcelDialogAdapter::ClearParcelNameCheckPending() {
  GetParcelPageState().ParcelNameCheckPending = 0;
}

uint16_t ParcelDialogAdapter::ParcelItemCount() {
  // The stored count is signed, so zero and below are returned as 0. Converted directly, -1 would
  // turn into 65535.
  const int16_t count = GetNumberEntryState().ParcelItemCount;
  return count > 0 ? static_cast<uint16_t>(count) : 0;
}

void ParcelDialogAdapter::ClearParcelItemCount() {
  GetNumberEntryState().ParcelItemCount = 0;
}

void ParcelDialogAdapter::RefreshItemDialogControls(int32_t page) {
  const CGUIDialog* d = FindDialog(kParcelServiceDialogId);
  // The page is laid out again only if page 1 was asked for and the visible dialog is on page 1
  // too.
  if (page != 1 || d == nullptr || d->visible == 0 || GetParcelPageState().CurrentPage != 1) return;
  ShowParcelPage(1);
}

}  // namespace vaelmoor
