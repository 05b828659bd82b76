/*
 * Searches one pocket, numbered from 1, for an unlocked record of the item; a locked match is
 * passed over and the search goes on.
 */
#include "state/state_own_pocket.h"

#include "state/my_info_state.h"

namespace vaelmoor {

bool StateOwnPocket::HoldsReadyItem(int32_t pocket, int32_t itemId) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  for (int32_t index = 0; index < kPocketSlots; ++index) {
    const ItemData* record = g_pMyInfoState->ItemAt(pocket, index);
    if (record != nullptr && record->itemId == itemId && record->Locked == 0) return true;
  }
  return false;
}

}  // namespace vaelmoor
