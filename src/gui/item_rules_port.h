#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The item database's rules that the lists apply to a held item. Main thread.
class ItemRulesPort {
 public:
  virtual ~ItemRulesPort() = default;
  // The item database's second flag (the item may be traded).
  virtual bool IsItemFlag2(int32_t itemId) = 0;
  // The item's second use check (true: bound to its owner).
  virtual bool CheckItemUse2(int32_t itemId) = 0;
  // Whether the item's database kind is 7.
  virtual bool IsItemKind7(int32_t itemId) = 0;
  // The inventory pocket an item id belongs in; 0 for none.
  virtual int32_t GetItemPocket(int32_t itemId) = 0;
  // The item's name; empty for an unknown item.
  virtual std::u16string GetItemName(uint32_t itemId) = 0;
};

// Installed until the game data installs its own: every item refused (not tradable, bound,
// of kind 7) and nameless.
class NullItemRulesPort final : public ItemRulesPort {
 public:
  bool IsItemFlag2(int32_t) override { return false; }
  bool CheckItemUse2(int32_t) override { return true; }
  bool IsItemKind7(int32_t) override { return true; }
  int32_t GetItemPocket(int32_t) override { return 0; }
  std::u16string GetItemName(uint32_t) override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetItemRulesPort(ItemRulesPort* port);
ItemRulesPort& GetItemRulesPort();

}  // namespace vaelmoor
