/*
 * Returns null until systemDialogsBuilt is set, so a caller must test the result before using it.
 */
#include "ui/dialogs/input_popup_adapter.h"

#include "ui/dialogs/system_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {

CGUIDialog* InputPopupAdapter::InputPopupDialog() {
  if (!GetUiState().systemDialogsBuilt) return nullptr;
  return &GetSystemDialogs().SecondSmallInputDialog;
}

}  // namespace vaelmoor
