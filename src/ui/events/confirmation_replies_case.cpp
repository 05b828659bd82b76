#include "ui/events/confirmation_replies_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "stage/item_use_sends.h"
#include "ui/events/case_helpers.h"
#include "ui/events/one_message_requests.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {

bool ConfirmationRepliesCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == 37748) {
    if (event.control == nullptr) return true;
    const CGUIDialog* box = event.control->dialog;
    // The box kept the asked item's cell.
    OnItemUseConfirmDirect(box != nullptr ? box->gameValues[0] : -1);
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  SendItemUseRequest(Inventory().RightClickPocket, Inventory().Question70889Cell);
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
