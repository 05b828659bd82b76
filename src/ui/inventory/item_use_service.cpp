/*
 * Passes the grid's item-use questions and its use action unchanged to the receiving windows'
 * functions, keeping no rule or state of its own.
 */
#include "ui/inventory/item_use_service.h"

#include "ui/inventory/item_receiving_windows.h"

namespace vaelmoor {

bool IsItemUseAllowed(int32_t itemId, int32_t cell, int32_t pocket) {
  return IsItemAcceptedByOpenWindow(itemId, cell, pocket);
}

bool IsItemUseRefused(int32_t itemId, int32_t cell, int32_t pocket) {
  return IsInventoryItemBlocked(itemId, cell, pocket);
}

void UseInventoryItem(int32_t itemId, int32_t cell, int32_t pocket) {
  PlaceItemInOpenWindow(itemId, cell, pocket);
}

}  // namespace vaelmoor
