#pragma once

#include "gamedata/inventory_port.h"

namespace vaelmoor {

// The game-data rules' view of the inventory: the pockets of g_pMyInfoState (none while it
// does not exist or is not loaded). The handled slot is the cell of the bag's pending unlock
// question; the side tables keep their empty answers (nothing fills them).
class StateInventory final : public InventoryPort {
 public:
  const ItemData* InventoryItem(int32_t pocket, int32_t index) override;
  int32_t PocketSlotCount(int32_t pocket) override;
  int32_t HandledInventorySlot() override;
  std::optional<std::pair<int32_t, uint8_t>> SideItemEntry(int32_t /*index*/) override {
    return std::nullopt;
  }
  // Waits for: the table of 20-byte entries the section-2 value sum reads (nothing gives it).
  int8_t ValueTableByte(int32_t /*index*/) override { return 0; }
};

}  // namespace vaelmoor
