/*
 * Each question is answered from a field shared by all items or from a map keyed by id. The
 * shared-field answers up to GetItemName also log a short word in calls; the map lookups and
 * IsItemKind6 do not. Find methods report a missing key by returning false and leave their output
 * arguments untouched, while the other lookups fall back to zero, null or an empty string. The
 * object is registered with SetItemRulesPort for its own lifetime.
 */
#pragma once

// Installed while it lives; answers from the item and skill tables below and the values the
// test sets, recording the list rules' calls.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/item_rules_port.h"

namespace vaelmoor::test {

class ItemRulesPortFake final : public ItemRulesPort {
 public:
  ItemRulesPortFake() { SetItemRulesPort(this); }
  ~ItemRulesPortFake() override { SetItemRulesPort(nullptr); }
  ItemRulesPortFake(const ItemRulesPortFake&) = delete;
  ItemRulesPortFake& operator=(const ItemRulesPortFake&) = delete;

  bool IsItemFlag2(int32_t itemId) override {
    calls.push_back("flag2");
    // Both conditions must hold: with flag2 false no item passes, and with flag2 true just the
    // listed ids fail. With 5 in notDroppable, item 5 gets false and item 6 gets true.
    return flag2 && !notDroppable.count(itemId);
  }
  bool CheckItemUse2(int32_t itemId) override {
    calls.push_back("use2");
    return use2;
  }
  bool IsItemKind7(int32_t itemId) override {
    calls.push_back("kind7");
    return kind7;
  }
  int32_t GetItemPocket(int32_t itemId) override {
    calls.push_back("pocket");
    return pocket;
  }
  std::u16string GetItemName(uint32_t itemId) override {
    calls.push_back("name");
    return name;
  }

  bool flag2 = true;
  bool use2 = false;
  bool kind7 = false;
  int32_t pocket = 1;
  std::u16string name = u"Item";
  std::vector<std::string> calls;

  int32_t CheckItemUse(int32_t itemId) override {
    auto it = useRules.find(itemId);
    // An id without a rule answers 0, the same as an id stored with 0, so a caller cannot tell the
    // two apart.
    return it == useRules.end() ? 0 : it->second;
  }
  bool FindSection6(int32_t itemId, int32_t* kind, int32_t* subkind) override {
    auto it = section6.find(itemId);
    // Returns before either output is written, so a caller that ignores the result keeps whatever
    // kind and subkind held before.
    if (it == section6.end()) return false;
    *kind = it->second.first;
    *subkind = it->second.second;
    return true;
  }
  bool FindSection25Grade(int32_t itemId, uint8_t* grade) override {
    auto it = section25.find(itemId);
    if (it == section25.end()) return false;
    *grade = it->second;
    return true;
  }
  jSpriteFrame* BuiltinIconFrame(int32_t id) override {
    auto it = icons.find(id);
    return it == icons.end() ? nullptr : it->second;
  }
  std::u16string HelpSayText(int32_t index) override {
    // Counted ahead of the lookup, so an index without text raises the count too; a test can use
    // this to see whether a caller asks again or keeps the text.
    ++helpSayLookups;
    auto it = helpSay.find(index);
    return it == helpSay.end() ? std::u16string() : it->second;
  }
  // The array parameter is really a pointer, so the caller must provide room for four bytes; on a
  // hit all four are written.
  bool FindPetRequirements(int32_t petItemId, int8_t requirements[4]) override {
    auto it = pets.find(petItemId);
    if (it == pets.end()) return false;
    for (int i = 0; i < 4; ++i) requirements[i] = it->second[i];
    return true;
  }
  bool FindSkillToggleFlag(int32_t skillId, uint8_t* toggle) override {
    auto it = skillToggles.find(skillId);
    if (it == skillToggles.end()) return false;
    *toggle = it->second;
    return true;
  }

  std::set<int32_t> notDroppable;  // every other item has the second flag
  std::map<int32_t, int32_t> useRules;
  std::map<int32_t, std::pair<int32_t, int32_t>> section6;  // kind, subkind
  std::map<int32_t, uint8_t> section25;
  std::map<int32_t, std::u16string> helpSay;
  int helpSayLookups = 0;
  std::map<int32_t, std::array<int8_t, 4>> pets;
  std::map<int32_t, uint8_t> skillToggles;
  // The fake does not own these frames; whoever fills the map keeps them alive as long as they may
  // be asked for.
  std::map<int32_t, jSpriteFrame*> icons;  // built-in icon frames by skill or card id

  int32_t GetItemValueC(int32_t itemId) override {
    auto it = valuesC.find(itemId);
    return it == valuesC.end() ? 0 : it->second;
  }
  bool IsItemKind6(int32_t) override { return kind6; }
  bool FindPetState(int32_t petItemId, uint8_t* state) override {
    auto it = petStates.find(petItemId);
    if (it == petStates.end()) return false;
    *state = it->second;
    return true;
  }
  bool EmoticonIdAt(int32_t category, int32_t index, int32_t* id) override {
    // Valid categories are 0 to 3, matching the four lists. Negative values must be turned away
    // here, because the casts to size_t below would make them huge indexes.
    if (category < 0 || category > 3 || index < 0) return false;
    const auto& list = emoticons[static_cast<size_t>(category)];
    // With list 1 holding {5, 9}, index 1 yields 9 and index 2 returns false with id unchanged.
    if (index >= static_cast<int32_t>(list.size())) return false;
    *id = list[static_cast<size_t>(index)];
    return true;
  }
  struct BuiltinSkill {
    std::u16string name;
    uint8_t maxLevel;
    uint8_t referenceLevel;
  };
  // All three outputs are written together on a hit, so a true result means name, maximum level
  // and reference level come from the same entry.
  bool FindBuiltinSkill(int32_t id, std::u16string* name, uint8_t* maxLevel,
                        uint8_t* referenceLevel) override {
    auto it = builtinSkills.find(id);
    if (it == builtinSkills.end()) return false;
    *name = it->second.name;
    *maxLevel = it->second.maxLevel;
    *referenceLevel = it->second.referenceLevel;
    return true;
  }
  std::map<int32_t, BuiltinSkill> builtinSkills;
  std::map<int32_t, int32_t> valuesC;
  bool kind6 = false;
  std::map<int32_t, uint8_t> petStates;
  std::array<std::vector<int32_t>, 4> emoticons;
  bool FindSection7Maximum(int32_t itemId, uint32_t* maximum) override {
    auto it = section7Maximums.find(itemId);
    if (it == section7Maximums.end()) return false;
    *maximum = it->second;
    return true;
  }
  std::map<int32_t, uint32_t> section7Maximums;  // section-7 records' maximums by item id
};

}  // namespace vaelmoor::test
