/*
 * Answers small questions about game data by walking or indexing shared tables that must have been
 * filled beforehand. Sprite lookups pass straight on to the sprite-path lists, while the socket,
 * name, quest, warp-point and monster-drop lookups read their tables here. Socket and name
 * functions share private finders, and socket texts are resolved from string ids through GateText.
 * Three operations change shared state: adding socket bonuses, rebuilding the monster drop list
 * and setting the item request flag.
 */
#include "gamedata/shared_lookups.h"

#include <utility>

#include "gamedata/item_gates.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/shared_records.h"

namespace vaelmoor {

const SpritePathEntry* FindSeanceSpriteRecord(uint32_t id) {
  return FindSeancePath(id);
}
int32_t FindSeanceSpriteIndex(uint32_t id) {
  return FindSeancePathIndex(id);
}
const SpritePathEntry* FindDollSpriteRecord(uint32_t id, int32_t grade) {
  return FindRecord32ById(id, grade);
}
int32_t FindJdollSpriteIndex(uint32_t id, int32_t grade) {
  return FindDollPathIndex(id, grade);
}
const SpritePathEntry* FindPetSpriteRecord(uint32_t id, int32_t grade, int32_t kind) {
  return FindRecord32ByIdKind(id, grade, kind);
}
int32_t FindPetSpriteIndex(uint32_t id, int32_t grade, int32_t kind) {
  return FindPetPathIndex(id, grade, kind);
}
const SpritePathEntry* FindShopNpcSpriteRecord(uint32_t id) {
  return FindRecord32ById2(id);
}

namespace {

const SocketRecord* FindSocket(uint32_t id) {
  for (const SocketRecord& r : SocketTable())
    if (static_cast<uint32_t>(r.a) == id) return &r;
  return nullptr;
}

// textIds runs parallel to the record's flags, so count must not exceed the length of either. With
// flags 0 and 2 set, the result is text 0, a comma and space, then text 2.
std::u16string JoinFitNames(uint32_t id, const int32_t* textIds, int32_t count) {
  const SocketRecord* r = FindSocket(id);
  if (r == nullptr) return {};
  std::u16string joined;
  for (int32_t i = 0; i < count; ++i) {
    if (!r->flags[i]) continue;
    if (!joined.empty()) joined += u", ";
    joined += GateText(textIds[i]);
  }
  return joined;
}

const NameTableRecord* NameRecordById(int32_t id) {
  // Refusing ids below 1 keeps a negative id from becoming a large unsigned one in the comparison.
  // A count of 0 hides the table even if the vector holds records.
  if (id < 1 || NameTableCount <= 0) return nullptr;
  for (const NameTableRecord& r : NameTable)
    if (r.id == static_cast<uint32_t>(id)) return &r;
  return nullptr;
}

const NameTableRecord* NameRecordAt(int32_t index) {
  // The count and the vector are separate objects, so the index has to fit both before the element
  // is taken.
  if (NameTableCount <= 0 || index < 0 || index >= NameTableCount ||
      static_cast<size_t>(index) >= NameTable.size())
    return nullptr;
  return &NameTable[static_cast<size_t>(index)];
}

uint8_t ItemRequestFlag = 0;

}  // namespace

std::u16string GetSocketKindText(uint32_t id) {
  static constexpr int32_t kKindTexts[6] = {1074493, 1074493, 1074491, 1074490, 1074494, 1074492};
  const SocketRecord* r = FindSocket(id);
  // The range check protects the array, which is indexed by kind - 1: kind 3 takes the third
  // entry. Kinds 1 and 2 share one text.
  if (r == nullptr || r->b < 1 || r->b > 6) return {};
  return GateText(kKindTexts[r->b - 1]);
}

int32_t GetSocketValue(uint32_t id) {
  const SocketRecord* r = FindSocket(id);
  return r ? r->d : 0;
}

int32_t GetSocketFitFlag(uint32_t id, int32_t index) {
  const SocketRecord* r = FindSocket(id);
  if (r == nullptr || index < 0 || index > 10) return 0;
  return r->flags[index] ? 1 : 0;
}

void AddSocketBonuses(uint32_t id, int32_t amount) {
  // The loop runs on after a match, so several kind-3 records with the same id each add the
  // amount. Option 5 with amount 10 raises SocketStatCounters[4] by 10; earlier totals are kept,
  // and the record's own value plays no part.
  for (const SocketRecord& r : SocketTable()) {
    if (static_cast<uint32_t>(r.a) != id || r.b != 3) continue;
    if (r.c >= 1 && r.c <= 13) SocketStatCounters[static_cast<size_t>(r.c - 1)] += amount;
  }
}

// Adds to first and second without clearing them, so the caller must set their starting values and
// can total several sockets by calling again. Kinds other than 1 and 2 are passed over.
void SumSocketBonuses(uint32_t id, int32_t amount, int32_t& first, int32_t& second) {
  for (const SocketRecord& r : SocketTable()) {
    if (static_cast<uint32_t>(r.a) != id || (r.b != 1 && r.b != 2)) continue;
    if (r.c == 9) first += amount;
    if (r.c == 10) second += amount;
  }
}

std::u16string FormatSocketFitText(uint32_t id) {
  static constexpr int32_t kTexts[11] = {1074521, 1074526, 1074522, 1074520, 1074525, 1074517,
                                         1074523, 1074524, 1074519, 1074518, 1016098};
  return JoinFitNames(id, kTexts, 11);
}

std::u16string FormatItemText(uint32_t id, bool unitSign) {
  static constexpr int32_t kWeaponTexts[10] = {1130152, 1130154, 1130153, 1130155, 1074497,
                                               1130157, 151000,  151001,  1074496, 1074495};
  static constexpr int32_t kStatTexts[13] = {1074501, 1074506, 1074502, 1074499, 1074505,
                                             1074500, 1074503, 1074504, 1074498, 1074626,
                                             1074627, 1074628, 1074629};
  static constexpr int32_t kGuardTexts[10] = {1074513, 1074516, 1074511, 1074514, 1074508,
                                              1074507, 1074509, 1074510, 1074512, 1074515};
  const SocketRecord* r = FindSocket(id);
  if (r == nullptr) return u"NonData";
  const int32_t kind = r->b;
  const int32_t option = r->c;
  std::u16string text;
  // The option range depends on the kind: option 11 of kind 3 takes kStatTexts[10], while option
  // 11 of kind 4 leaves the text empty. Kinds 5 and 6 have no text array, so only the sign can
  // appear for them.
  if ((kind == 1 || kind == 2) && option >= 1 && option <= 10)
    text = GateText(kWeaponTexts[option - 1]);
  else if (kind == 3 && option >= 1 && option <= 13)
    text = GateText(kStatTexts[option - 1]);
  else if (kind == 4 && option >= 1 && option <= 10)
    text = GateText(kGuardTexts[option - 1]);
  if (!unitSign) return text;
  if (kind >= 1 && kind <= 4) return text + u"+";
  if (kind == 5 || kind == 6) return text + u"%";
  return text;
}

std::u16string FormatSocketFitTextShort(uint32_t id) {
  static constexpr int32_t kTexts[10] = {101002, 101003, 101005, 1074371, 101008,
                                         101009, 101011, 101012, 101014,  101015};
  return JoinFitNames(id, kTexts, 10);
}

int32_t GetNameTableCount() {
  return NameTableCount > 0 ? NameTableCount : 0;
}

std::u16string GetItemNameById(int32_t id) {
  const NameTableRecord* r = NameRecordById(id);
  return r ? r->texts[0] : std::u16string();
}
std::u16string GetItemNameById2(int32_t id) {
  const NameTableRecord* r = NameRecordById(id);
  return r ? r->texts[1] : std::u16string();
}
std::u16string GetNameTableText3(int32_t id) {
  const NameTableRecord* r = NameRecordById(id);
  return r ? r->texts[2] : std::u16string();
}

std::u16string GetNameTableTextByIndex(int32_t index) {
  const NameTableRecord* r = NameRecordAt(index);
  return r ? r->texts[0] : std::u16string();
}

std::u16string GetNameTableText2IfFirst(int32_t index, const std::u16string& first) {
  // An empty first is refused because it would equal a blank first text. Otherwise the comparison
  // guards against an index that points at a different record than the caller expects.
  const NameTableRecord* r = first.empty() ? nullptr : NameRecordAt(index);
  return r && r->texts[0] == first ? r->texts[1] : std::u16string();
}
std::u16string GetNameTableText3IfFirst(int32_t index, const std::u16string& first) {
  const NameTableRecord* r = first.empty() ? nullptr : NameRecordAt(index);
  return r && r->texts[0] == first ? r->texts[2] : std::u16string();
}

int32_t MatchStringTblText(const std::u16string& first, const std::u16string& second) {
  if (first.empty() || second.empty()) return 0;
  static constexpr int32_t kFirstTexts[4] = {1050948, 1050949, 1050950, 1050951};
  // The fixed pairs share this second text and are tried before the name table, so they work even
  // while that table is not loaded.
  if (second == GateText(1050901)) {
    for (int32_t i = 0; i < 4; ++i)
      if (first == GateText(kFirstTexts[i])) return i + 1;
  }
  if (NameTableCount <= 0) return 0;
  for (const NameTableRecord& r : NameTable)
    if (r.texts[0] == first && r.texts[1] == second) return static_cast<int32_t>(r.id);
  return 0;
}

void GetQuestTitle(int32_t questId, char16_t* out, size_t outUnits) {
  if (out == nullptr || outUnits == 0) return;
  const uint32_t count = QuestTable.count < 4000 ? QuestTable.count : 4000;
  for (uint32_t i = 0; i < count; ++i) {
    const QuestTableEntry& entry = std::as_const(QuestTable).entries[static_cast<int32_t>(i)];
    // The 16-bit number is widened to int before the addition, so the empty value 0xFFFF gives
    // 65536 and not 0. A questId of 0 therefore matches nothing.
    if (entry.questNumber + 1 != questId) continue;
    // The title may fill its block without a terminator.
    size_t n = 0;
    // One unit stays free for the terminator: with outUnits 8 at most 7 units are copied, and with
    // 1 only the terminator is written.
    while (n + 1 < outUnits && n < sizeof(entry.title) / sizeof(entry.title[0]) &&
           entry.title[n] != 0) {
      out[n] = entry.title[n];
      ++n;
    }
    out[n] = 0;
    return;
  }
}

const WarpPoint* GetWarpPoint(int32_t index) {
  WarpPointPort& port = GetWarpPointPort();
  const WarpPoint* points = port.WarpPoints();
  const int32_t count = port.WarpPointCount();
  if (points == nullptr || index < 0 || index >= count) return nullptr;
  return &points[index];
}

bool IsStateArmed(const StateWords& object) {
  return object.state == 1 && object.next != -1;
}

bool PointInRectInclusive(int32_t x, int32_t y, const Rect& rect) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

int32_t FillMonsterDropList(int32_t key) {
  // Wiping the list first leaves default items in the slots beyond the count. Each call replaces
  // the result of the one before.
  MonsterDropList.fill(ItemData{});
  MonsterDropCount = 0;
  for (const MonsterDropRecord& r : MonsterDropRecords) {
    if (MonsterDropCount >= static_cast<int32_t>(kMonsterDropListSize)) break;
    if (r.key != key || r.itemId <= 0) continue;
    ItemData& out = MonsterDropList[static_cast<size_t>(MonsterDropCount++)];
    out.itemId = r.itemId;
    for (size_t i = 0; i < r.values.size(); ++i) out.ValuesB[i] = r.values[i];
  }
  return MonsterDropCount;
}

void SetItemRequestFlag(uint8_t value) {
  ItemRequestFlag = value;
}
uint8_t GetItemRequestFlag() {
  return ItemRequestFlag;
}

}  // namespace vaelmoor
