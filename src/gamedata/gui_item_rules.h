#pragma once

#include "gui/item_rules_port.h"

namespace vaelmoor {

// The toolkit's item rules answered by the item database, the inventory pocket ranges and the
// help-say table. Main thread.
class GuiItemRules final : public ItemRulesPort {
 public:
  bool IsItemFlag2(int32_t itemId) override;
  int32_t CheckItemUse(int32_t itemId) override;
  bool CheckItemUse2(int32_t itemId) override;
  bool IsItemKind7(int32_t itemId) override;
  int32_t GetItemPocket(int32_t itemId) override;
  std::u16string GetItemName(uint32_t itemId) override;
  std::u16string HelpSayText(int32_t index) override;
  // The section-6 kind pair and the built-in icons come from the item file and the icon table;
  // the section-25 grade, the pet requirements and the skill toggle flags answer "none" until
  // their records are read.
  bool FindSection6(int32_t itemId, int32_t* kind, int32_t* subkind) override;
  bool FindSection25Grade(int32_t itemId, uint8_t* grade) override;
  jSpriteFrame* BuiltinIconFrame(int32_t id) override;
  bool FindPetRequirements(int32_t petItemId, int8_t requirements[4]) override;
  bool FindSkillToggleFlag(int32_t skillId, uint8_t* toggle) override;
  int32_t GetItemValueC(int32_t itemId) override;
  bool IsItemKind6(int32_t itemId) override;
  // The pet record's state byte, the word filter's emoticon lists and the built-in skill entries.
  bool FindPetState(int32_t petItemId, uint8_t* state) override;
  bool EmoticonIdAt(int32_t category, int32_t index, int32_t* id) override;
  bool FindBuiltinSkill(int32_t id, std::u16string* name, uint8_t* maxLevel,
                        uint8_t* referenceLevel) override;
  bool FindSection7Maximum(int32_t itemId, uint32_t* maximum) override;
};

}  // namespace vaelmoor
