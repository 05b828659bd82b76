#include "ui/gui_handlers_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/events/gamble_dialogs_case.h"
#include "ui/events/messenger_letter_items.h"

namespace vaelmoor {

void GuiHandlersAdapter::CloseGameDialogs(int32_t value) {
  vaelmoor::CloseGameDialogs(static_cast<uint32_t>(value));
}

// The dialog is shown for the appraisal item stored before the call; its fill from the inventory
// is given no contents by any rule, so the search itself fills its list.
void GuiHandlersAdapter::OnInvenUpgradeDialog() {
  if (CGUIDialog* search = FindDialog(kAuctionSearchDialogId)) search->SetVisible(1);
}

void GuiHandlersAdapter::OpenShoutItemWindow() {
  vaelmoor::OpenShoutItemWindow();
}

}  // namespace vaelmoor
