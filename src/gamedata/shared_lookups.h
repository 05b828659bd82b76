#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/item_data.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/warp_point_port.h"
#include "platform/rect.h"

namespace vaelmoor {

// Small linear lookups over tables other subsystems load; kept here because many subsystems
// call them. Main thread. Nothing found gives null, -1, 0 or an empty text.

// Sprite-path lists (filled at start-up by the game data). "Grade" 6 or more picks the second
// record of an appearance pair; for pets only when the kind is not 2.
const SpritePathEntry* FindSeanceSpriteRecord(uint32_t id);
int32_t FindSeanceSpriteIndex(uint32_t id);
const SpritePathEntry* FindDollSpriteRecord(uint32_t id, int32_t grade);
int32_t FindJdollSpriteIndex(uint32_t id, int32_t grade);
const SpritePathEntry* FindPetSpriteRecord(uint32_t id, int32_t grade, int32_t kind);
int32_t FindPetSpriteIndex(uint32_t id, int32_t grade, int32_t kind);
const SpritePathEntry* FindShopNpcSpriteRecord(uint32_t id);

// Socket table (sockettable.etb): socket item id, kind 1-6, option 1-13, value, 11 fit flags.
// An absent id gives an empty text or 0.
std::u16string GetSocketKindText(uint32_t id);
int32_t GetSocketValue(uint32_t id);
int32_t GetSocketFitFlag(uint32_t id, int32_t index);
// The thirteen stat counters that kind-3 sockets add to, by option 1..13 (index 0 = option 1).
extern std::array<int32_t, 13>& SocketStatCounters;
void AddSocketBonuses(uint32_t id, int32_t amount);
void SumSocketBonuses(uint32_t id, int32_t amount, int32_t& first, int32_t& second);
// The names of the equipment kinds the socket fits, in flag order, joined by ", ".
std::u16string FormatSocketFitText(uint32_t id);
// The socket item's effect text by its kind and option, with "+" (kinds 1-4) or "%" (5, 6)
// after it when asked; "NonData" for an id the table lacks.
std::u16string FormatItemText(uint32_t id, bool unitSign);
std::u16string FormatSocketFitTextShort(uint32_t id);

// The name table: three texts per id, filled by the own character state before use.
struct NameTableRecord {
  uint32_t value = 0;
  uint32_t id = 0;
  std::u16string texts[3];  // at most 256 units each
};
extern std::vector<NameTableRecord>& NameTable;
// 0 while the table is not loaded.
extern int32_t& NameTableCount;

int32_t GetNameTableCount();
std::u16string GetItemNameById(int32_t id);
std::u16string GetItemNameById2(int32_t id);
std::u16string GetNameTableText3(int32_t id);
std::u16string GetNameTableTextByIndex(int32_t index);
std::u16string GetNameTableText2IfFirst(int32_t index, const std::u16string& first);
std::u16string GetNameTableText3IfFirst(int32_t index, const std::u16string& first);
// 1..4 for the four fixed string-table pairs, else the id of the name-table record whose first
// two texts match; 0 when either text is empty or nothing matches.
int32_t MatchStringTblText(const std::u16string& first, const std::u16string& second);

// The title of the first quest entry whose number + 1 equals the id, copied into `out`
// (cut to `outUnits`, always terminated); `out` is left alone when no entry matches.
void GetQuestTitle(int32_t questId, char16_t* out, size_t outUnits);

// Warp point i of WarpPointPort, or null when the array is missing or i is outside 0 .. count - 1.
const WarpPoint* GetWarpPoint(int32_t index);

// An object with a state word and the word after it (the stage's event object).
struct StateWords {
  int32_t state = 0;
  int32_t next = -1;
};
bool IsStateArmed(const StateWords& object);

// Both edges count as inside (unlike PtInRect).
bool PointInRectInclusive(int32_t x, int32_t y, const Rect& rect);

// A monster's possible drops: the monster key, the item id and four values that go with the item.
struct MonsterDropRecord {
  int32_t key = 0;
  int32_t itemId = 0;
  std::array<int32_t, 4> values{};
};
inline constexpr size_t kMonsterDropListSize = 21;
extern std::vector<MonsterDropRecord>& MonsterDropRecords;
// The scratch list the monster's drop view reads: the first MonsterDropCount records hold item
// ids above 0; their four values land in ValuesB.
extern std::array<ItemData, kMonsterDropListSize>& MonsterDropList;
extern int32_t& MonsterDropCount;
// Clears the scratch list and fills it with the key's drops in record order; at most 21.
// Returns the count.
int32_t FillMonsterDropList(int32_t key);

// Set by the inventory while it asks the server for an item action.
void SetItemRequestFlag(uint8_t value);
uint8_t GetItemRequestFlag();

}  // namespace vaelmoor
