#pragma once

#include <cstdint>

namespace vaelmoor {

// The item-receiving windows as the bag asks them, with (item id, cell, pocket): whether the
// window in charge accepts the item (IsItemAcceptedByOpenWindow), whether the bag must ignore
// it (IsInventoryItemBlocked) and the right-click placement (PlaceItemInOpenWindow). Nothing is
// sent; placing fills only the window's slots and texts. Main thread.
bool IsItemUseAllowed(int32_t itemId, int32_t cell, int32_t pocket);
bool IsItemUseRefused(int32_t itemId, int32_t cell, int32_t pocket);
void UseInventoryItem(int32_t itemId, int32_t cell, int32_t pocket);

// The receiving window in charge: the first open one in this order.
enum class ReceivingWindow : uint8_t {
  kNone,
  kItemRegister,  // dialog 800000, in its active mode
  kCombination,   // 70385
  kDialog70928,
  kDialog24000,
  kRefine,  // 71687
  kGrowth,  // 75041
};
ReceivingWindow FindReceivingWindow();

}  // namespace vaelmoor
