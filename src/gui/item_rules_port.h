#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class jSpriteFrame;

// The item and skill rules of the game data that the toolkit's rules and lists read. Implemented
// by the game data; main thread.
// Implemented by: gamedata/
class ItemRulesPort {
 public:
  virtual ~ItemRulesPort() = default;
  // The record's second flag is 1 (without it an item can be neither dropped nor traded).
  virtual bool IsItemFlag2(int32_t itemId) = 0;
  // The use rule value 0, 1 or 2.
  virtual int32_t CheckItemUse(int32_t itemId) = 0;
  // The item's second use check (true: bound to its owner).
  virtual bool CheckItemUse2(int32_t itemId) = 0;
  // Whether the item's database kind is 7.
  virtual bool IsItemKind7(int32_t itemId) = 0;
  // The inventory pocket an item id belongs in; 0 for none.
  virtual int32_t GetItemPocket(int32_t itemId) = 0;
  // The item's name; empty for an unknown item.
  virtual std::u16string GetItemName(uint32_t itemId) = 0;
  // The section-6 record (ids 8800000..8909999): false when there is none.
  virtual bool FindSection6(int32_t itemId, int32_t* kind, int32_t* subkind) = 0;
  // The section-25 record's grade byte: false when there is none.
  virtual bool FindSection25Grade(int32_t itemId, uint8_t* grade) = 0;
  // The built-in icon frame of a skill or card id; null when it has none.
  virtual jSpriteFrame* BuiltinIconFrame(int32_t id) = 0;
  // The help-say text with that index; empty for an index the texts do not have.
  virtual std::u16string HelpSayText(int32_t index) = 0;
  // The pet record's four requirement bytes (modes 0..3): false when there is none.
  virtual bool FindPetRequirements(int32_t petItemId, int8_t requirements[4]) = 0;
  // The skill information record's toggle flag: false when there is none.
  virtual bool FindSkillToggleFlag(int32_t skillId, uint8_t* toggle) = 0;
  // The item's third value (a shop buys more than one at once when it is above 1).
  virtual int32_t GetItemValueC(int32_t itemId) = 0;
  // Whether the item's database kind is 6.
  virtual bool IsItemKind6(int32_t itemId) = 0;
  // The pet record's state byte: false when there is no pet record.
  virtual bool FindPetState(int32_t petItemId, uint8_t* state) = 0;
  // The id of emoticon `index` of category 0..3 of the word filter's emoticon lists: false
  // when the category has no such entry.
  virtual bool EmoticonIdAt(int32_t category, int32_t index, int32_t* id) = 0;
  // The built-in skill entry: its name, its first kind byte (the maximum level) and its second
  // (a reference level); false when the table has no entry.
  virtual bool FindBuiltinSkill(int32_t id, std::u16string* name, uint8_t* maxLevel,
                                uint8_t* referenceLevel) = 0;
  // The section-7 record's maximum (ids 8510000..8609999): false when there is no record.
  virtual bool FindSection7Maximum(int32_t itemId, uint32_t* maximum) = 0;
};

// Installed until the game data installs its own: no item data (every item refused: not
// droppable or tradable, bound, of kind 6 and 7, nameless; no records, no texts, no emoticons).
class NullItemRulesPort final : public ItemRulesPort {
 public:
  bool IsItemFlag2(int32_t) override { return false; }
  int32_t CheckItemUse(int32_t) override { return 0; }
  bool CheckItemUse2(int32_t) override { return true; }
  bool IsItemKind7(int32_t) override { return true; }
  int32_t GetItemPocket(int32_t) override { return 0; }
  std::u16string GetItemName(uint32_t) override { return {}; }
  bool FindSection6(int32_t, int32_t*, int32_t*) override { return false; }
  bool FindSection25Grade(int32_t, uint8_t*) override { return false; }
  jSpriteFrame* BuiltinIconFrame(int32_t) override { return nullptr; }
  std::u16string HelpSayText(int32_t) override { return {}; }
  bool FindPetRequirements(int32_t, int8_t*) override { return false; }
  bool FindSkillToggleFlag(int32_t, uint8_t*) override { return false; }
  int32_t GetItemValueC(int32_t) override { return 0; }
  bool IsItemKind6(int32_t) override { return true; }
  bool FindPetState(int32_t, uint8_t*) override { return false; }
  bool EmoticonIdAt(int32_t, int32_t, int32_t*) override { return false; }
  bool FindBuiltinSkill(int32_t, std::u16string*, uint8_t*, uint8_t*) override { return false; }
  bool FindSection7Maximum(int32_t, uint32_t*) override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetItemRulesPort(ItemRulesPort* port);
ItemRulesPort& GetItemRulesPort();

}  // namespace vaelmoor
