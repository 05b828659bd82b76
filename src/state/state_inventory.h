#pragma once

#include "gamedata/inventory_port.h"

namespace vaelmoor {

// The game-data rules' view of the inventory: the pockets of g_pMyInfoState (none while it
// does not exist or is not loaded). The handled slot and the side tables belong to the
// inventory windows and keep their empty answers until those exist.
class StateInventory final : public InventoryPort {
 public:
  const ItemData* InventoryItem(int32_t pocket, int32_t index) override;
  int32_t PocketSlotCount(int32_t pocket) override;
  // Waits for: which slot "the slot the inventory is handling" is (nothing names its keeper).
  int32_t HandledInventorySlot() override { return -1; }
  std::optional<std::pair<int32_t, uint8_t>> SideItemEntry(int32_t /*index*/) override {
    return std::nullopt;
  }
  // Waits for: the table of 20-byte entries the section-2 value sum reads (nothing gives it).
  int8_t ValueTableByte(int32_t /*index*/) override { return 0; }
};

}  // namespace vaelmoor
