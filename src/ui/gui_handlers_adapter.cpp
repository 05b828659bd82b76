#include "ui/gui_handlers_adapter.h"

#include "ui/events/gamble_dialogs_case.h"

namespace vaelmoor {

void GuiHandlersAdapter::CloseGameDialogs(int32_t value) {
  vaelmoor::CloseGameDialogs(static_cast<uint32_t>(value));
}

// Waits for: the fill of the upgrade dialog 70773 (all it is said to do is "fill it from the
// inventory"; nothing gives its controls' contents).
void GuiHandlersAdapter::OnInvenUpgradeDialog() {}

}  // namespace vaelmoor
