#include "ui/gui_handlers_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/auction_buy_opening.h"
#include "ui/events/gamble_dialogs_case.h"
#include "ui/events/messenger_letter_items.h"

namespace vaelmoor {

void GuiHandlersAdapter::CloseGameDialogs(int32_t value) {
  vaelmoor::CloseGameDialogs(static_cast<uint32_t>(value));
}

// The item search window opens for the appraisal item stored before the call, on its item groups.
void GuiHandlersAdapter::OnInvenUpgradeDialog() {
  OpenAuctionSearchDialog();
}

void GuiHandlersAdapter::OpenShoutItemWindow() {
  vaelmoor::OpenShoutItemWindow();
}

}  // namespace vaelmoor
