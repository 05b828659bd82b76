/*
 * Sorts ids into bands and fixed lists, and works out names, rule kinds and amounts from those and
 * the item records. The item rules build on one another: a slot's factor goes through the class
 * list, the pass test, the rule kind and the record's byte 5. The pass test and the rule kind also
 * read the last digit of the shared dragged item id, so their answer for one id changes with it.
 * Map tests read the current theme and stage on each call. The skill icon table must be filled
 * before its lookups find skills, and filling it reads the skill table.
 */
#include "gamedata/item_id_rules.h"

#include <bit>
#include <initializer_list>
#include <iterator>

#include "core/id_bands.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "platform/numeric.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// The section number is a template argument because each section has its own record type. The
// result points into the database's record, so it is not the caller's to free.
template <int S>
const char16_t* NameIn(int32_t id) {
  const auto* record = GetItemDatabase().FindSection<S>(id);
  return record ? record->name : nullptr;
}

// Leaves out 17940000-17949999, which has its own test below, so each rule decides for itself
// whether that band counts.
bool InS0Bands(int32_t id) {
  return InAnyBand(id, {{8010000, 8099999},
                        {18010000, 18089999},
                        {7910000, 7929999},
                        {17950000, 17959999},
                        {7930000, 7949999},
                        {8000001, 8009999}});
}
bool InS1Bands(int32_t id) {
  return InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}});
}
bool InS0ExtraBand(int32_t id) {
  return InBand(id, 17940000, 17949999);
}
// The two 8090xxx bands lie inside the section-0 band 8010000-8099999. Callers must therefore test
// this before InS0Bands, or those ids would be taken for ruled items.
bool InUnruledBands(int32_t id) {
  return InAnyBand(id, {{7410000, 7419999}, {8090011, 8090020}, {8090111, 8090141}});
}

// Each refused id is a base plus one of seven offsets. For example 8030805 is base 8030000 plus
// 805, so it is refused, while 8030806 matches no offset and is not.
bool InRefusedList(int32_t id) {
  static constexpr int32_t kOffsets[] = {605, 661, 805, 811, 821, 1005, 1006};
  auto matches = [&](int32_t base) {
    for (int32_t offset : kOffsets) {
      if (id == base + offset) return true;
    }
    return false;
  };
  if (matches(7930000) || matches(7940000)) return true;
  // The bases run from 8010000 to 8080000 inclusive, so no id from 8090000 up is refused by this
  // loop.
  for (int32_t base = 8010000; base <= 8080000; base += 10000) {
    if (matches(base)) return true;
  }
  // These ids use only the offsets 605, 805 and 1005, so they are listed singly: adding their
  // bases to the loop would also refuse 17950661, for one.
  for (int32_t extra : {17950605, 17950805, 17951005, 18070605, 18070805, 18071005}) {
    if (id == extra) return true;
  }
  return false;
}
// There is no 815xxxx pair in this list, so it cannot be replaced by a loop over evenly spaced
// bases without refusing more ids.
bool InRefusedS1List(int32_t id) {
  for (int32_t refused :
       {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007, 8161006, 8161007}) {
    if (id == refused) return true;
  }
  return false;
}
// The digit comes from the dragged item, not from the id a rule is asked about. With 8011007 being
// dragged it is 7, whatever id is tested.
int32_t DraggedDigit() {
  return DraggedItemId % 10;
}

// Only the low byte of the field is kept, so the result is always 0 to 255.
uint8_t S0Byte5(const ItemRecord<0>& record) {
  return static_cast<uint8_t>(ReadItemField(0, record.bytes, 5));
}
uint8_t S1Byte5(const ItemRecord<1>& record) {
  return static_cast<uint8_t>(ReadItemField(1, record.bytes, 5));
}

}  // namespace

// The first band that holds the id picks the section, and that section's answer is final: when it
// has no record for the id the result is null and no later band is tried.
const char16_t* GetItemName(int32_t id) {
  if (InAnyBand(id, {{7510000, 7519999}})) return NameIn<18>(id);
  if (InAnyBand(id, {{8010000, 8099999},
                     {9300000, 9399999},
                     {7930001, 7939998},
                     {7940001, 7949998},
                     {7991011, 7992255},
                     {8000001, 8009999},
                     {8100000, 8109999},
                     {18010000, 18089999},
                     {17930000, 17959999},
                     {17991011, 17992255},
                     {7910000, 7929999}})) {
    return NameIn<0>(id);
  }
  if (InAnyBand(id, {{7410000, 7419999}})) return NameIn<16>(id);
  if (InAnyBand(id, {{6800000, 6999999}})) return NameIn<19>(id);
  if (InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}})) return NameIn<1>(id);
  if (InAnyBand(id, {{9510000, 9609999}})) return NameIn<2>(id);
  if (InAnyBand(id, {{8210000, 8309999}})) return NameIn<3>(id);
  if (InAnyBand(id, {{8310000, 8409999}})) return NameIn<4>(id);
  if (InAnyBand(id, {{8410000, 8509999}})) return NameIn<5>(id);
  if (InAnyBand(id, {{8510000, 8609999}})) return NameIn<7>(id);
  if (InAnyBand(id, {{8800000, 8909999}})) return NameIn<6>(id);
  if (InAnyBand(id, {{1200000, 1299999}})) return NameIn<20>(id);
  if (InAnyBand(id, {{1100000, 1199999}})) return NameIn<17>(id);
  if (InAnyBand(id, {{8610000, 8689999}, {8699001, 8699999}})) return NameIn<8>(id);
  if (InAnyBand(id, {{8910000, 8999999}})) return NameIn<13>(id);
  if (InAnyBand(id, {{8710000, 8799999}})) return NameIn<11>(id);
  if (InAnyBand(id, {{9410000, 9509999}})) return NameIn<12>(id);
  if (InAnyBand(id, {{9110000, 9209999}})) return NameIn<10>(id);
  if (InAnyBand(id, {{9010000, 9109999}})) return NameIn<9>(id);
  // This band lies inside the pet band tested next, so it has to come first. Swapped, 9220011
  // would be looked up as a pet.
  if (InAnyBand(id, {{9220011, 9229999}})) return NameIn<15>(id);
  if (InAnyBand(id, {{9210000, 9299999}})) {
    const PetRecord* pet = GetItemDatabase().FindPet(id);
    return pet ? pet->name : nullptr;
  }
  if (InAnyBand(id, {{7810000, 7909999}})) return NameIn<14>(id);
  if (InAnyBand(id, {{7300001, 7399999}})) return NameIn<21>(id);
  if (InAnyBand(id, {{7520000, 7529999}})) return NameIn<22>(id);
  if (InAnyBand(id, {{7200000, 7299999}})) return NameIn<23>(id);
  if (InAnyBand(id, {{7530001, 7530999}})) return NameIn<25>(id);
  return nullptr;
}

// --- built-in id table -----------------------------------------------------------------------

BuiltinIdTable& GetBuiltinIdTable() {
  return GetGameDataState().builtin_ids;
}

namespace {

// The built-in icons, one row per used entry: (entry, skill id, icon frame, raise limit or 0
// for none built in). Entries 34 to 39 stay empty, so id 0 finds entry 34.
struct BuiltinIcon {
  uint16_t entry;
  int32_t id;
  int32_t frame;
  uint8_t raiseLimit;
};

// The frame cannot be worked out from the entry: entry 1 draws frame 2 and entry 2 draws frame 1.
// A new row needs a rising entry below kEntryCount, or the build stops at the assertion below.
constexpr BuiltinIcon kBuiltinIcons[] = {
    {0, 1, 0, 5},        {1, 2, 2, 5},        {2, 3, 1, 6},        {3, 4, 3, 6},
    {4, 5, 189, 20},     {5, 10101, 4, 0},    {6, 10102, 5, 0},    {7, 10103, 6, 0},
    {8, 10104, 7, 0},    {9, 10105, 8, 0},    {10, 10106, 9, 0},   {11, 10107, 10, 0},
    {12, 10108, 11, 0},  {13, 10109, 12, 0},  {14, 10110, 13, 0},  {15, 10201, 14, 0},
    {16, 10202, 15, 0},  {17, 10203, 16, 0},  {18, 10204, 17, 0},  {19, 10205, 18, 0},
    {20, 10206, 19, 0},  {21, 10207, 20, 0},  {22, 10208, 21, 0},  {23, 10209, 22, 0},
    {24, 10210, 23, 0},  {25, 91001, 166, 1}, {26, 91002, 167, 1}, {27, 91003, 168, 1},
    {28, 91004, 169, 1}, {29, 91005, 170, 1}, {30, 91006, 171, 1}, {31, 91007, 172, 1},
    {32, 91008, 173, 1}, {33, 3047, 459, 8},  {40, 63401, 476, 0}, {41, 63402, 495, 0},
    {42, 63403, 539, 0}, {43, 63404, 479, 0}};
// Rows in rising entry order inside the table, so no two rows share an entry.
constexpr bool RowsFitTheTable() {
  // Starts at -1 so that entry 0 passes the rising-order test. It is signed for that reason.
  int32_t last = -1;
  for (const BuiltinIcon& icon : kBuiltinIcons) {
    if (icon.entry <= last || icon.entry >= BuiltinIdTable::kEntryCount) return false;
    last = icon.entry;
  }
  return true;
}
// Fill indexes the entries with these numbers and makes no bounds check of its own, so the build
// checks them here.
static_assert(RowsFitTheTable());

}  // namespace

// Works in two passes, built-in values first and skill records second, because a record's caps
// must replace the built-in ones. It can be run again, since every entry is reset first;
// iconSprite is left as it was.
void BuiltinIdTable::Fill() {
  entries.fill(BuiltinIdEntry{});
  for (const BuiltinIcon& icon : kBuiltinIcons) {
    BuiltinIdEntry& e = entries[icon.entry];
    e.skillId = icon.id;
    e.iconFrame = icon.frame;
    // A 0 in the row keeps the entry's default limit of 20. Entry 5 (skill 10101) thus starts at
    // 20, while entry 0 (skill 1) starts at 5.
    if (icon.raiseLimit != 0) e.raiseLimit = icon.raiseLimit;
  }
  // The skill file's record, where it has one, gives the name and both caps; the built-in
  // raise limit only stands for skills it does not list.
  const SkillTable& skills = GetSkillTable();
  for (BuiltinIdEntry& e : entries) {
    // Empty entries carry id 0 and must not be looked up as if that were a skill.
    if (e.skillId == 0) continue;
    const SkillEntry* record = skills.Find(e.skillId);
    // A skill without a record keeps its blank name, its built-in or default raise limit and the
    // default level cap of 20.
    if (record == nullptr) continue;
    size_t n = 0;
    // The n + 1 bound leaves room for the closing zero, so a name keeps at most 49 characters and
    // a longer one is cut. The second bound covers a source name that fills its array with no zero
    // at the end.
    for (; n + 1 < std::size(e.name) && n < std::size(record->name) && record->name[n] != 0; ++n)
      e.name[n] = record->name[n];
    e.name[n] = 0;
    e.raiseLimit = record->value19;
    e.maxLevel = record->value20;
  }
}

const BuiltinIdEntry* BuiltinIdTable::Entry(int32_t id) const {
  const int32_t index = EntryIndex(id);
  return index < 0 ? nullptr : &entries[static_cast<size_t>(index)];
}

int32_t BuiltinIdTable::EntryIndex(int32_t id) const {
  if (id < 0 || id > 99999) return -1;
  // A plain scan from the front, which is why the first entry wins. After Fill, id 0 stops at
  // entry 34, an unused one: it gives caps of 20 but no icon, as its frame is -1.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].skillId == id) return static_cast<int32_t>(i);
  return -1;
}

const jSpriteFrame* BuiltinIdTable::GetLinkedEntry(int32_t id) const {
  const BuiltinIdEntry* entry = Entry(id);
  // The sprite may still be unset when a dialog asks, so a missing sprite or frame array counts as
  // no icon. The pointer handed out below refers to the sprite's own frames and is good only as
  // long as they are.
  if (entry == nullptr || iconSprite == nullptr || !iconSprite->frames) return nullptr;
  // A shorter icon file gives no icon rather than a wrong one.
  if (entry->iconFrame < 0 || entry->iconFrame >= iconSprite->frameCount) return nullptr;
  return &iconSprite->frames[static_cast<size_t>(entry->iconFrame)];
}

const char16_t* BuiltinIdTable::FindName(int32_t id) const {
  const BuiltinIdEntry* entry = Entry(id);
  return entry ? entry->name : nullptr;
}

int8_t BuiltinIdTable::GetMaxLevel(int32_t id) const {
  const BuiltinIdEntry* entry = Entry(id);
  return entry ? static_cast<int8_t>(entry->maxLevel) : 0;
}

int8_t BuiltinIdTable::GetRaiseLimit(int32_t id) const {
  const BuiltinIdEntry* entry = Entry(id);
  return entry ? static_cast<int8_t>(entry->raiseLimit) : 0;
}

// --- current map -----------------------------------------------------------------------------

bool IsListedMapPair() {
  // Works as a list of accepted pairs: a theme without a case is refused. Themes 35, 43, 44 and
  // 101 accept any stage, the others only the stages given.
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme < 1 || theme > 106) return false;
  switch (theme) {
    case 1:
    case 15:
    case 53:
      return InBand(stage, 1, 4);
    case 10:
    case 42:
      return InBand(stage, 1, 5);
    case 12:
    case 16:
      return stage == 1;
    case 25:
    case 46:
      return InBand(stage, 1, 2);
    case 26:
      return InBand(stage, 12, 14);
    case 27:
      return InBand(stage, 0, 2);
    case 35:
    case 43:
    case 44:
    case 101:
      return true;
    case 37:
      return stage == 0;
    case 50:
      return InBand(stage, 1, 3);
    case 100:
      return stage == 41;
    default:
      return false;
  }
}

bool IsActionAllowedOnMap() {
  // Works the other way round from IsListedMapPair: a map is allowed unless something here refuses
  // it. The two are independent; theme 35 is listed there at every stage and refused here at every
  // stage.
  if (IsFactionZoneEventMap(0)) return false;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme == 1 && InBand(stage, 50, 54)) return false;
  if (theme == 10 && (InBand(stage, 31, 38) || InBand(stage, 61, 68))) return false;
  if (theme == 110 && InBand(stage, 61, 68)) return false;
  if (theme == 23 && InBand(stage, 16, 18)) return false;
  if (theme == 66 && stage == 6) return false;
  if (theme == 35 || theme == 100) return false;
  return true;
}

bool IsMapInSpecialRanges() {
  // Only the theme counts; the stage is not looked at.
  return InAnyBand(CurrentTheme(), {{1101, 1110}, {1121, 1131}, {2001, 2010}});
}

// --- fixed id lists --------------------------------------------------------------------------

bool IsId3330003Band(int32_t id) {
  return InAnyBand(id, {{3330003, 3330036}});
}
// The lists are not exclusive. 1018511, 1018512 and 1018521 are in both A and B, and
// 1000031-1000037 in both B and C, so code that tests several of them depends on the order of its
// tests.
bool IsMonsterListA(int32_t id) {
  return InAnyBand(id, {{1000501, 1000501},
                        {1003501, 1003501},
                        {1006003, 1006012},
                        {1014503, 1014503},
                        {1015012, 1015013},
                        {1018504, 1018504},
                        {1018511, 1018512},
                        {1018521, 1018521}});
}
bool IsMonsterListB(int32_t id) {
  return InAnyBand(id, {{1000031, 1000037},
                        {1015007, 1015008},
                        {1018505, 1018505},
                        {1018511, 1018512},
                        {1018517, 1018518},
                        {1018521, 1018523},
                        {1060061, 1060061}});
}
bool IsMonsterListC(int32_t id) {
  return InAnyBand(
      id, {{1000021, 1000024}, {1000031, 1000037}, {1010002, 1010002}, {1060051, 1060055}});
}
bool IsId3417Group(int32_t id) {
  return id == 3417 || id == 3421 || id == 3429;
}
bool IsId401(int32_t id) {
  return id == 401;
}
bool IsId8000Band(int32_t id) {
  return InAnyBand(id, {{8000, 8999}});
}
// Accepts 1 to 5, 12 and 13. GetSlotItemFactor gives 0 for any other code, so a change here
// changes which classes get a factor.
bool IsListedClassCode(int32_t code) {
  return InAnyBand(code, {{1, 5}, {12, 13}});
}
bool IsItemInGuiList8880(int32_t id) {
  return InAnyBand(id, {{8880011, 8880201},
                        {8880311, 8880441},
                        {8880511, 8880551},
                        {8890102, 8890102},
                        {8980060, 8980060}});
}
bool IsItemIn7300141Band(int32_t id) {
  return InAnyBand(id, {{7300141, 7300163}});
}
bool IsListedId(int32_t id) {
  return InAnyBand(id, {{171, 174},
                        {2106, 2106},
                        {2108, 2108},
                        {2110, 2112},
                        {2615, 2615},
                        {2909, 2909},
                        {2912, 2913}});
}
bool IsSpecialItemA(int32_t id) {
  return InAnyBand(id, {{7519007, 7519012},
                        {7519014, 7519015},
                        {7520908, 7520913},
                        {7520915, 7520916},
                        {8219027, 8219032},
                        {8219034, 8219035},
                        {8390008, 8390013},
                        {8390015, 8390016}});
}
// Every id here is also in IsSpecialItemA, so a caller that tells the two apart must test this one
// first. IsSpecialItemC shares no id with either.
bool IsSpecialItemB(int32_t id) {
  for (int32_t listed : {7519007, 7519009, 7519011, 7519014, 7520908, 7520910, 7520912, 7520915,
                         8219027, 8219029, 8219031, 8219034, 8390008, 8390010, 8390012, 8390015}) {
    if (id == listed) return true;
  }
  return false;
}
bool IsSpecialItemC(int32_t id) {
  return id == 7519019 || id == 7520920 || id == 8219040 || id == 8390023;
}

// GetSummonEndKind has the same two bands written out again, so a band changed here must be
// changed there too for the two to agree.
int32_t GetItem8899Group(int32_t id) {
  if (InAnyBand(id, {{8899100, 8899130}})) return 0;
  if (InAnyBand(id, {{8899501, 8899510}})) return 1;
  return -1;
}

// Several ids share a target, as 4391011, 4391031 and 4391041 all give 8991011, so the mapping
// cannot be turned back.
bool MapItemIdToOther(int32_t id, int32_t& out) {
  static constexpr struct {
    int32_t from, to;
  } kPairs[] = {{4391011, 8991011}, {4391031, 8991011}, {4391041, 8991011},
                {4391911, 8991012}, {4300003, 8991013}, {4391114, 8991014},
                {4391021, 8520021}, {4391051, 8520051}, {4391061, 8520061}};
  for (const auto& pair : kPairs) {
    if (pair.from == id) {
      out = pair.to;
      return true;
    }
  }
  return false;
}

// --- amounts ---------------------------------------------------------------------------------

void GetGradeAmount(int32_t grade, int32_t /*level*/, int32_t& out) {
  static constexpr int32_t kAmounts[] = {5000, 20000, 40000, 70000, 150000, 300000};
  // Any other grade leaves `out` untouched, so the caller has to set it beforehand to have a
  // defined value.
  if (grade >= 0 && grade <= 5) out = kAmounts[grade];
}
void GetGradeAmountLarge(int32_t grade, int32_t /*level*/, int32_t& out) {
  static constexpr int32_t kAmounts[] = {50000, 100000, 200000, 500000, 1000000, 2000000};
  if (grade >= 0 && grade <= 5) out = kAmounts[grade];
}
void GetGradeAmountByLevel(int32_t grade, int32_t level, int32_t& out) {
  static constexpr uint32_t kFactors[] = {100, 200, 300, 500, 1000};
  // 32-bit arithmetic that wraps, as the amounts always did.
  const uint32_t squared = static_cast<uint32_t>(level) * static_cast<uint32_t>(level);
  if (grade >= 0 && grade <= 4) {
    out = static_cast<int32_t>(kFactors[grade] * squared);
  } else {
    // Here `out` is an input as well: a grade outside 0-4 doubles what the caller passed in, so
    // 1000 becomes 2000 and the level has no effect.
    out = static_cast<int32_t>(static_cast<uint32_t>(out) * 2u);
  }
}

uint32_t CodeByAmountThreshold(int64_t amount) {
  // The bounds rise and each is exclusive, so their order matters: 9999 gets this colour and 10000
  // the next. Negative amounts also end here.
  if (amount < 10000) return 0xFFFFFFFFu;
  if (amount < 100000) return 0xFF1EF6FFu;
  if (amount < 1000000) return 0xFFFFEA1Eu;
  if (amount < 10000000) return 0xFF30FF1Eu;
  if (amount < 100000000) return 0xFFFF8686u;
  // This step spans two powers of ten, from 100000000 up to 9999999999. Its bound is beyond 32
  // bits, which is why the amount is 64-bit.
  if (amount < 10000000000LL) return 0xFFFA3232u;
  return 0xFFFF00FFu;
}

// --- item record rules -----------------------------------------------------------------------

bool IsItemValueAtLeast30(int32_t id) {
  if (id < 1) return false;
  const ItemDatabase& items = GetItemDatabase();
  // The extra band counts here but not in GetItemByte5, so an id such as 17940001 can pass this
  // test although GetItemByte5 gives 0 for it.
  if (InS0Bands(id) || InS0ExtraBand(id)) {
    if (const auto* record = items.FindSection0(id)) return S0Byte5(*record) >= 30;
  }
  if (InS1Bands(id)) {
    if (const auto* record = items.FindSection1(id)) return S1Byte5(*record) >= 30;
  }
  return false;
}

// No band test is made, so any id with a record in section 0 or 1 gets an answer, and section 0
// wins if both have one.
int32_t GetItemField18(int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  if (const auto* record = items.FindSection0(id))
    return static_cast<int32_t>(ReadItemField(0, record->bytes, 18));
  if (const auto* record = items.FindSection1(id))
    return static_cast<int32_t>(ReadItemField(1, record->bytes, 18));
  return 0;
}

// A 0 can mean an id outside the bands, a missing record or a stored 0; callers cannot tell these
// apart.
int32_t GetItemByte5(int32_t id) {
  if (id < 1) return 0;
  const ItemDatabase& items = GetItemDatabase();
  if (InS0Bands(id)) {
    const auto* record = items.FindSection0(id);
    return record ? S0Byte5(*record) : 0;
  }
  if (InS1Bands(id)) {
    const auto* record = items.FindSection1(id);
    return record ? S1Byte5(*record) : 0;
  }
  return 0;
}

// DraggedItemId must be set to the item meant before this is called. With a last digit of 7, an
// unrefused section-0 id passes while every section-1 id fails, since section 0 bars only 6 and 8
// and section 1 bars 6 to 9.
bool PassesItemIdRule(int32_t id) {
  if (id < 1 || InUnruledBands(id)) return false;
  const int32_t d = DraggedDigit();
  if (InS0Bands(id) || InS0ExtraBand(id)) {
    if (InRefusedList(id)) return false;
    return d != 6 && d != 8;
  }
  if (InS1Bands(id)) {
    if (d >= 6 && d <= 9) return false;
    return !InRefusedS1List(id);
  }
  return false;
}

int32_t GetItemIdRuleKind(int32_t id) {
  if (id < 1) return -1;
  // This band is also part of InS0Bands, so it must be answered first; further down, these ids
  // would come out as kind 1 or -1. The dragged digit plays no part in kind 2.
  if (id >= 8000001 && id <= 8009999) return 2;
  if (InUnruledBands(id)) return -1;
  const int32_t d = DraggedDigit();
  // The extra band 17940000-17949999 is left out, so its ids get -1 here even when
  // PassesItemIdRule accepts them, and their slot factor ends up 0.
  if (InS0Bands(id)) {
    if (InRefusedList(id) || d == 6 || d == 8) return -1;
    return 1;
  }
  if (InS1Bands(id)) {
    if ((d >= 6 && d <= 9) || InRefusedS1List(id)) return -1;
    return 1;
  }
  return -1;
}

int32_t GetSlotItemFactor(int32_t id, int32_t classCode, int32_t slotIndex) {
  constexpr int32_t kFirstPocketRecords = 72;
  if (id < 1 || classCode < 0 || slotIndex < 0 || slotIndex >= kFirstPocketRecords) return 0;
  if (!IsListedClassCode(classCode) || !PassesItemIdRule(id)) return 0;
  const ItemData* record = InventoryItem(0, slotIndex);
  // The slot must still hold the very item asked about, as the option word read below belongs to
  // the slot and not to the id.
  if (record == nullptr || record->itemId != id) return 0;
  const int32_t kind = GetItemIdRuleKind(id);
  const double v = GetItemByte5(id);
  // The added 1 makes an option word of 0 count once instead of wiping out the product.
  const double r = static_cast<uint32_t>(record->OptionWords[3] + 1u);
  // FloatToInt runs before the last factor of 10, so the result is a multiple of ten. With byte 5
  // at 10 and an option word of 0, the value it makes whole is 10 * 10 * 1.05 * 1 * 1.1 = 115.5;
  // kind 2 doubles that to 231.
  if (kind == 1) return 10 * FloatToInt(v * 10 * 1.05 * r * 1.1);
  if (kind == 2) return 10 * FloatToInt(v * 20 * 1.05 * r * 1.1);
  return 0;
}

bool GetSection6Pair45(int32_t id, int32_t& count, int32_t& value) {
  const auto* record = GetItemDatabase().FindSection6(id);
  if (record == nullptr) return false;
  const int64_t field4 = ReadItemField(6, record->bytes, 4);
  const auto fill = static_cast<int32_t>(ReadItemField(6, record->bytes, 5));
  // Both outputs are written only past this point, so on false the caller's values stand.
  if (field4 != 45 || fill < 1) return false;
  count = fill;
  value =
      FloatToInt(std::bit_cast<float>(static_cast<uint32_t>(ReadItemField(6, record->bytes, 6))));
  return true;
}

int32_t GetSummonEndKind(int32_t id) {
  if (id >= 8899100 && id <= 8899130) return 0;
  if (id >= 8899501 && id <= 8899510) return 1;
  return -1;
}

int32_t GetS16ByteDiff(const ItemData* item) {
  if (item == nullptr) return 0;
  const auto* record = GetItemDatabase().FindSection16(item->itemId);
  if (record == nullptr) return 0;
  // The result is signed: an option byte of 3 against a field of 5 gives -2. A 0 can mean equal
  // values, a null item or no record.
  return item->OptionBytes[14] - static_cast<int32_t>(ReadItemField(16, record->bytes, 12));
}

int32_t GetS2ValueSum(int32_t id, int32_t index) {
  const auto* record = GetItemDatabase().FindSection2(id);
  if (record == nullptr) return 0;
  const int32_t base = GetInventoryPort().ValueTableByte(index);
  const auto field19 = static_cast<int32_t>(ReadItemField(2, record->bytes, 19));
  const auto field6 = static_cast<int32_t>(ReadItemField(2, record->bytes, 6));
  // With a table byte of 40, field 19 at 10 and field 6 at 3 the result is 33. It can fall below
  // 0, and nothing here clamps it.
  return base - field19 + field6;
}

// Looks in three places in turn, pocket 2, slot 18 of pocket 0 and the 80 side entries, and stops
// at the first match.
bool HasUnflaggedItem8699() {
  InventoryPort& inventory = GetInventoryPort();
  const int32_t slots = inventory.PocketSlotCount(2);
  const int32_t handled = inventory.HandledInventorySlot();
  for (int32_t slot = 0; slot < slots; ++slot) {
    // The slot being handled does not count, so the question is whether another such item exists
    // besides that one.
    if (slot == handled) continue;
    const ItemData* item = InventoryItem(2, slot);
    if (item != nullptr && InBand(item->itemId, 8699001, 8699999) && item->Locked == 0) return true;
  }
  const ItemData* equipped = InventoryItem(0, 18);
  // Unlike the pocket items above, this one counts whether or not it is locked.
  if (equipped != nullptr && InBand(equipped->itemId, 8699001, 8699999)) return true;
  for (int32_t i = 0; i < 80; ++i) {
    const auto entry = inventory.SideItemEntry(i);
    // An entry may be absent, so it is tested before its pair is read. The first value is the item
    // id, and the second must be 0 for the entry to count.
    if (entry && InBand(entry->first, 8699001, 8699999) && entry->second == 0) return true;
  }
  return false;
}

}  // namespace vaelmoor
