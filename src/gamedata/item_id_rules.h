#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The item name by the id bands of the item rules (which differ from ItemDatabase::GetItemName):
// the record's name on the global item database, or null.
const char16_t* GetItemName(int32_t id);

#pragma pack(push, 1)
struct BuiltinIdEntry {
  int32_t skillId = 0;  // 0 in empty entries
  int32_t iconFrame = -1;
  char16_t name[50] = {};
  uint8_t maxLevel = 20;
  uint8_t raiseLimit = 20;
};
#pragma pack(pop)
static_assert(sizeof(BuiltinIdEntry) == 110);

// The skill icon table: for each skill id with an icon, the frame of the skill-icon sprite that
// draws it, its name and two level caps. The system dialogs' build fills it once; everything
// that draws or describes a skill by id looks it up here. Main thread.
class BuiltinIdTable {
 public:
  static constexpr size_t kEntryCount = 900;
  // Every entry reset, then the built-in ids, frames and raise limits stored, then the name and
  // both caps taken from the skill file's record of each id that has one.
  void Fill();
  // Ids outside 0..99999 give the empty answer at once; the first entry with the id wins (id 0
  // finds the first empty entry).
  const jSpriteFrame* GetLinkedEntry(int32_t id) const;  // null without a frame for it
  const char16_t* FindName(int32_t id) const;            // null when not found
  int8_t GetMaxLevel(int32_t id) const;                  // 0 when not found
  int8_t GetRaiseLimit(int32_t id) const;
  // The index of the entry the id finds, -1 when none.
  int32_t EntryIndex(int32_t id) const;

  std::array<BuiltinIdEntry, kEntryCount> entries{};
  // The skill-icon sprite the frames index ("./Image/Icon/Icon_Skill.spr"); not owned, null
  // until the game dialogs' build loads it.
  jSprite* iconSprite = nullptr;

 private:
  const BuiltinIdEntry* Entry(int32_t id) const;
};
BuiltinIdTable& GetBuiltinIdTable();

// Tests of the current map (CurrentTheme / CurrentStage).
bool IsListedMapPair();
bool IsActionAllowedOnMap();
bool IsMapInSpecialRanges();

// Fixed id lists.
bool IsId3330003Band(int32_t id);
bool IsMonsterListA(int32_t id);
bool IsMonsterListB(int32_t id);
bool IsMonsterListC(int32_t id);
bool IsId3417Group(int32_t id);
bool IsId401(int32_t id);
bool IsId8000Band(int32_t id);
bool IsListedClassCode(int32_t code);
bool IsItemInGuiList8880(int32_t id);
bool IsItemIn7300141Band(int32_t id);
bool IsListedId(int32_t id);
bool IsSpecialItemA(int32_t id);
bool IsSpecialItemB(int32_t id);
bool IsSpecialItemC(int32_t id);
// 0 for 8899100-8899130, 1 for 8899501-8899510, else -1.
int32_t GetItem8899Group(int32_t id);
// Writes the paired item id into `out` for the nine mapped ids; `out` is left alone otherwise.
bool MapItemIdToOther(int32_t id, int32_t& out);

// Amounts per grade; grades without an amount leave `out` alone (or double it, by level).
void GetGradeAmount(int32_t grade, int32_t level, int32_t& out);
void GetGradeAmountLarge(int32_t grade, int32_t level, int32_t& out);
void GetGradeAmountByLevel(int32_t grade, int32_t level, int32_t& out);
// The ARGB colour an amount is drawn in.
uint32_t CodeByAmountThreshold(int64_t amount);

// A dragged item id the rules below read the last digit of. Main thread.
extern int32_t& DraggedItemId;

// Rules over the item records; the dragged item's last digit (DraggedItemId) takes part.
bool IsItemValueAtLeast30(int32_t id);
// The 18th field of the item's section-0 record, else of its section-1 record; 0 without either.
// The look-change list and the refine window group items by it.
int32_t GetItemField18(int32_t id);
int32_t GetItemByte5(int32_t id);
bool PassesItemIdRule(int32_t id);
int32_t GetItemIdRuleKind(int32_t id);
int32_t GetSlotItemFactor(int32_t id, int32_t classCode, int32_t slotIndex);
bool GetSection6Pair45(int32_t id, int32_t& count, int32_t& value);
// The summoning items' end kind: 0 for 8899100..8899130, 1 for 8899501..8899510, else -1.
int32_t GetSummonEndKind(int32_t id);
int32_t GetS16ByteDiff(const ItemData* item);
int32_t GetS2ValueSum(int32_t id, int32_t index);
bool HasUnflaggedItem8699();

}  // namespace vaelmoor
