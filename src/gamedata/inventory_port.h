#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace vaelmoor {

struct ItemData;

// The own character's inventory as the item rules read it. The own character state implements
// it; until then every pocket is empty. Main thread; returned records stay valid until the
// inventory next changes.
// Implemented by: state/
class InventoryPort {
 public:
  virtual ~InventoryPort() = default;
  // The record at `index` of pocket `pocket` (0 = equipment, 1..9), or null.
  virtual const ItemData* InventoryItem(int32_t pocket, int32_t index) = 0;
  // The pocket's slot count as the inventory list box 11007 computes it.
  virtual int32_t PocketSlotCount(int32_t pocket) = 0;
  // The slot the inventory is handling, or -1.
  virtual int32_t HandledInventorySlot() = 0;
  // Entry 0..79 of the inventory and tooltip item table: its item id and flag byte.
  virtual std::optional<std::pair<int32_t, uint8_t>> SideItemEntry(int32_t index) = 0;
  // The signed byte of entry `index` of the table of 20-byte entries GetS2ValueSum reads.
  virtual int8_t ValueTableByte(int32_t index) = 0;
};

class NullInventoryPort final : public InventoryPort {
 public:
  const ItemData* InventoryItem(int32_t /*pocket*/, int32_t /*index*/) override { return nullptr; }
  int32_t PocketSlotCount(int32_t /*pocket*/) override { return 0; }
  int32_t HandledInventorySlot() override { return -1; }
  std::optional<std::pair<int32_t, uint8_t>> SideItemEntry(int32_t /*index*/) override {
    return std::nullopt;
  }
  int8_t ValueTableByte(int32_t /*index*/) override { return 0; }
};

// The installed port (main thread); null restores NullInventoryPort.
void SetInventoryPort(InventoryPort* port);
InventoryPort& GetInventoryPort();

// The installed port's record.
const ItemData* InventoryItem(int32_t pocket, int32_t index);

}  // namespace vaelmoor
