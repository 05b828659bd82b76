#pragma once

#include <cstdint>

namespace vaelmoor {

// The values the item slot windows' requests carry and the flags that let them go: the
// inventory stores the targets and the pocket when it places an item, the windows set their
// flags, the stage update lowers the repair countdown. Main thread.
struct ItemSlotDialogState {
  uint32_t InventoryTargetC = 0;
  uint8_t InventoryTargetCell = 0;
  uint32_t PendingItemPocket = 0;
  uint8_t CaptionSlotFlagC = 0;
  // While set the captions slot's request of the soul reset's second question holds back.
  uint8_t CaptionSlotBlock = 0;
  // Above 0 a repair request is refused.
  int32_t RepairCooldown = 0;
};

ItemSlotDialogState& GetItemSlotDialogState();

}  // namespace vaelmoor
