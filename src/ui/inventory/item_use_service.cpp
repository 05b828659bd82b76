#include "ui/inventory/item_use_service.h"

namespace vaelmoor {

bool IsItemUseAllowed(int32_t, int32_t, int32_t) {
  return false;
}

bool IsItemUseRefused(int32_t, int32_t, int32_t) {
  return false;
}

void UseInventoryItem(int32_t, int32_t, int32_t) {}

}  // namespace vaelmoor
