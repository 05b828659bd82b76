#include "ui/gui_handlers_adapter.h"

#include "ui/events/gamble_dialogs_case.h"

namespace vaelmoor {

void GuiHandlersAdapter::CloseGameDialogs(int32_t value) {
  vaelmoor::CloseGameDialogs(static_cast<uint32_t>(value));
}

// Dialog 70773 is built, but what fills it for the kept upgrade item is not given yet.
// Waits for: the inventory upgrade dialog.
void GuiHandlersAdapter::OnInvenUpgradeDialog() {}

}  // namespace vaelmoor
