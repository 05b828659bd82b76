/*
 * Answers the port straight from the shared inventory and drag state and keeps no copy, so a call
 * sees the current values.
 */
#include "ui/inventory/quick_bar_adapter.h"

#include "gui/item_drag_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {

int32_t QuickBarAdapter::ActiveBuffItemId() {
  return Inventory().ActiveBuffItemId;
}

int32_t QuickBarAdapter::ActiveBuffValue() {
  return Inventory().ActiveBuffValue;
}

void QuickBarAdapter::ClearDragReference() {
  HeldSlotContent.Clear();
}

}  // namespace vaelmoor
