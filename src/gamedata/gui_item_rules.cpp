#include "gamedata/gui_item_rules.h"

#include <vector>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"

namespace vaelmoor {

namespace {
// The pocket lookup without a container: the held item stays as it is.
constexpr int32_t kNoContainer = -1;
}  // namespace

bool GuiItemRules::IsItemFlag2(int32_t itemId) {
  return GetItemDatabase().IsItemFlag2(itemId);
}

int32_t GuiItemRules::CheckItemUse(int32_t itemId) {
  return GetItemDatabase().CheckItemUse(itemId);
}

bool GuiItemRules::CheckItemUse2(int32_t itemId) {
  return GetItemDatabase().CheckItemUse2(itemId);
}

bool GuiItemRules::IsItemKind7(int32_t itemId) {
  return GetItemDatabase().IsItemKind7(itemId);
}

int32_t GuiItemRules::GetItemPocket(int32_t itemId) {
  const int32_t pocket = vaelmoor::GetItemPocket(itemId, kNoContainer);
  return pocket > 0 ? pocket : 0;
}

std::u16string GuiItemRules::GetItemName(uint32_t itemId) {
  const char16_t* name = GetItemDatabase().GetItemName(static_cast<int32_t>(itemId));
  return name != nullptr ? std::u16string(name) : std::u16string();
}

std::u16string GuiItemRules::HelpSayText(int32_t index) {
  if (index < 0 || index >= kHelpSayEntries) return {};
  return HelpSayTable[static_cast<size_t>(index)].text;
}

// The section-6 record's kind and its second kind field (the grade of the buff items).
bool GuiItemRules::FindSection6(int32_t itemId, int32_t* kind, int32_t* subkind) {
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(itemId);
  if (record == nullptr) return false;
  if (kind != nullptr)
    *kind = static_cast<int32_t>(ReadItemRole(6, record->bytes, ItemRole::kKind, true));
  if (subkind != nullptr)
    *subkind = static_cast<int32_t>(ReadItemRole(6, record->bytes, ItemRole::kKind2, true));
  return true;
}

bool GuiItemRules::FindSection7Maximum(int32_t itemId, uint32_t* maximum) {
  if (itemId < 8510000 || itemId > 8609999) return false;
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, itemId);
  if (record == nullptr) return false;
  if (maximum != nullptr) *maximum = ProgressMaximumOf(record);
  return true;
}

// Waits for: the grade byte's place in the section-25 record (its layout names no grade).
bool GuiItemRules::FindSection25Grade(int32_t, uint8_t*) {
  return false;
}

jSpriteFrame* GuiItemRules::BuiltinIconFrame(int32_t id) {
  // The table hands out its sprite's frames read-only; drawing a frame does not change it.
  return const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(id));
}

// Waits for: the pet record's four mode requirement bytes (the Pet.etb columns of the pet record
// hold none).
bool GuiItemRules::FindPetRequirements(int32_t, int8_t*) {
  return false;
}

// Waits for: the skill information records with their toggle flag (no folder loads them and
// no table file for them is given).
bool GuiItemRules::FindSkillToggleFlag(int32_t, uint8_t*) {
  return false;
}

int32_t GuiItemRules::GetItemValueC(int32_t itemId) {
  return GetItemDatabase().GetItemValueC(itemId);
}

bool GuiItemRules::IsItemKind6(int32_t itemId) {
  return GetItemDatabase().IsItemKind6(itemId);
}

// The pet record's byte 448, its column D.
bool GuiItemRules::FindPetState(int32_t petItemId, uint8_t* state) {
  const PetRecord* pet = GetItemDatabase().FindPet(petItemId);
  if (pet == nullptr) return false;
  if (state != nullptr) *state = pet->byteD;
  return true;
}

// The emoticon lists are the word filter's four lists of 76-byte records, the id first.
bool GuiItemRules::EmoticonIdAt(int32_t category, int32_t index, int32_t* id) {
  if (category < 0 || category >= WordFilter::kListCount || index < 0) return false;
  const std::vector<WordFilterEntry>& list = GetWordFilter().list(category);
  if (static_cast<size_t>(index) >= list.size()) return false;
  if (id != nullptr) *id = list[static_cast<size_t>(index)].id;
  return true;
}

bool GuiItemRules::FindBuiltinSkill(int32_t id, std::u16string* name, uint8_t* maxLevel,
                                    uint8_t* referenceLevel) {
  const BuiltinIdTable& table = GetBuiltinIdTable();
  const int32_t index = table.EntryIndex(id);
  if (index < 0) return false;
  const BuiltinIdEntry& entry = table.entries[static_cast<size_t>(index)];
  if (name != nullptr) *name = entry.name;
  if (maxLevel != nullptr) *maxLevel = entry.maxLevel;
  if (referenceLevel != nullptr) *referenceLevel = entry.raiseLimit;
  return true;
}

}  // namespace vaelmoor
