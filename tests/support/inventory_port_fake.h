/*
 * Lookups try a test's callback first where one exists, then the map, then a default: null item,
 * zero slots, no side entry or byte zero. Slot counts and items are independent, so filling a
 * pocket does not raise its count.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "gamedata/inventory_port.h"
#include "gamedata/item_data.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its maps (absent entries: the null answers),
// or from `item_source` when a test keeps its pockets elsewhere.
class InventoryPortFake final : public InventoryPort {
 public:
  InventoryPortFake() { SetInventoryPort(this); }
  ~InventoryPortFake() override { SetInventoryPort(nullptr); }
  InventoryPortFake(const InventoryPortFake&) = delete;
  InventoryPortFake& operator=(const InventoryPortFake&) = delete;

  const ItemData* InventoryItem(int32_t pocket, int32_t index) override {
    // A set callback replaces the map completely: when it returns null, that null is the answer
    // and items is not consulted.
    if (item_source) return item_source(pocket, index);
    const auto it = items.find({pocket, index});
    // The pointer refers into the map's own node, so adding other items leaves it valid, but
    // erasing this entry makes it dangle.
    return it == items.end() ? nullptr : &it->second;
  }
  int32_t PocketSlotCount(int32_t pocket) override {
    if (slot_count_source) return slot_count_source(pocket);
    const auto it = slot_counts.find(pocket);
    return it == slot_counts.end() ? 0 : it->second;
  }
  int32_t HandledInventorySlot() override { return handled_slot; }
  std::optional<std::pair<int32_t, uint8_t>> SideItemEntry(int32_t index) override {
    const auto it = side_items.find(index);
    // An empty optional marks a missing entry, which stays distinct from a stored pair of zeros.
    if (it == side_items.end()) return std::nullopt;
    return it->second;
  }
  int8_t ValueTableByte(int32_t index) override {
    const auto it = value_bytes.find(index);
    return it == value_bytes.end() ? int8_t{0} : it->second;
  }

  std::map<std::pair<int32_t, int32_t>, ItemData> items;
  std::function<const ItemData*(int32_t pocket, int32_t index)> item_source;
  std::map<int32_t, int32_t> slot_counts;
  std::function<int32_t(int32_t pocket)> slot_count_source;
  int32_t handled_slot = -1;
  std::map<int32_t, std::pair<int32_t, uint8_t>> side_items;
  std::map<int32_t, int8_t> value_bytes;
};

}  // namespace vaelmoor::test
