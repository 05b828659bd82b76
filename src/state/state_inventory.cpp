/*
 * Item lookups need an existing, loaded state and otherwise give null, while the handled slot and
 * the pocket sizes are answered without that check.
 */
#include "state/state_inventory.h"

#include "gui/item_drag_state.h"
#include "state/my_info_state.h"

namespace vaelmoor {

const ItemData* StateInventory::InventoryItem(int32_t pocket, int32_t index) {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || state->loaded == 0) return nullptr;
  return state->ItemAt(pocket, index);
}

int32_t StateInventory::HandledInventorySlot() {
  return LockedItemTarget[1];
}

int32_t StateInventory::PocketSlotCount(int32_t pocket) {
  return GetPocketSlotCount(pocket);
}

}  // namespace vaelmoor
