#include "features/minigame/pocket/pocket_item_table_adapter.h"

#include "features/minigame/pocket/pocket_item_table.h"

namespace vaelmoor {

std::optional<PocketTableEntry> PocketItemTableAdapter::Find(int32_t index) {
  const GPorketItemTable& table = GetPocketItemTable();
  if (index < 0 || index >= GPorketItemTable::kSlots || table.currentPocket < 0)
    return std::nullopt;
  const PocketRecord* record = table.Find(static_cast<uint32_t>(table.currentPocket));
  if (record == nullptr) return std::nullopt;
  const PocketSlot& s = record->slots[static_cast<size_t>(index)];
  return PocketTableEntry{s.flag, s.valueA, s.valueD, s.itemId, s.valueB, s.valueC};
}

bool PocketItemTableAdapter::ShowPocketOf(int32_t itemId) {
  GPorketItemTable& table = GetPocketItemTable();
  if (itemId <= 0 || table.Find(static_cast<uint32_t>(itemId)) == nullptr) return false;
  table.ShowPocket(static_cast<uint32_t>(itemId));
  return true;
}

CGUIDialog* GiftPocketAdapter::GiftPocketDialog() {
  return &GetPocketItemTable().window;
}

}  // namespace vaelmoor
