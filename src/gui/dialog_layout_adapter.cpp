/*
 * Forwards the port call to the free RelayoutDialogs; without the namespace qualifier the method
 * would call itself endlessly.
 */
#include "gui/dialog_layout_adapter.h"

#include "gui/dialog_relayout.h"

namespace vaelmoor {

void DialogLayoutAdapter::RelayoutDialogs() {
  vaelmoor::RelayoutDialogs();
}

}  // namespace vaelmoor
