/*
 * Fills the keyed tables held in the shared game data state and answers cooldown and slot
 * questions from them. Each loader empties its table before reading, so loading again replaces the
 * rows instead of adding to them. The questions also consult the item database, which must be
 * filled before they can give a useful answer. Rows are searched from front to back without an
 * index.
 */
#include "gamedata/keyed_tables.h"

#include <climits>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "tables/byte_order.h"
#include "tables/etb_table.h"

namespace vaelmoor {

// The accessors return the live vector, so refilling a table invalidates pointers and references
// to its rows.
std::vector<ItemCooldownRecord>& ItemCooldownTable() {
  return GetGameDataState().item_cooldowns;
}
std::vector<SocketRecord>& SocketTable() {
  return GetGameDataState().sockets;
}
std::vector<SelectBoxRecord>& SelectBoxTable() {
  return GetGameDataState().select_boxes;
}
std::vector<WeaponAccRecord>& WeaponAccList() {
  return GetGameDataState().weapon_accessories;
}

bool LoadItemCooldownTable(const char16_t* path) {
  auto& rows = ItemCooldownTable();
  rows.clear();
  CEtbTable table;
  // The rows are already cleared at this point, so a failed load also drops those of an earlier
  // one.
  if (path == nullptr || !table.Load(path)) return true;
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    // The name array starts zeroed, which supplies the terminator that the copy loop does not
    // write. A null cell leaves the name empty.
    ItemCooldownRecord row;
    const char16_t* name = table.GetString(r, 0, u"A");
    // The name field holds 127 units and its terminator; longer names are cut.
    for (size_t i = 0; name && name[i] && i < 127; ++i) row.name[i] = name[i];
    row.itemId = table.GetInt(r, 0, u"B");
    row.coolTime = table.GetInt(r, 0, u"C");
    row.coolGroup = table.GetInt(r, 0, u"D");
    rows.push_back(row);
  }
  return true;
}

bool LoadSocketTable(const char16_t* path) {
  auto& rows = SocketTable();
  rows.clear();
  CEtbTable table;
  if (path == nullptr || !table.Load(path)) return true;
  static const char16_t* const kFlags[11] = {u"E", u"F", u"G", u"H", u"I", u"J",
                                             u"K", u"L", u"M", u"N", u"O"};
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    SocketRecord row;
    row.a = table.GetInt(r, 0, u"A");
    row.b = table.GetInt(r, 0, u"B");
    row.c = table.GetInt(r, 0, u"C");
    row.d = table.GetInt(r, 0, u"D");
    // flags[0] comes from column E and flags[10] from column O; a nonzero number counts as set.
    for (int i = 0; i < 11; ++i) row.flags[i] = table.GetInt(r, 0, kFlags[i]) != 0;
    rows.push_back(row);
  }
  return true;
}

bool LoadSelectBoxTable(const char16_t* path) {
  auto& rows = SelectBoxTable();
  rows.clear();
  CEtbTable table;
  if (path == nullptr || !table.Load(path)) return true;
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    SelectBoxRecord row;
    row.a = table.GetInt(r, 0, u"A");
    row.b = table.GetInt(r, 0, u"B");
    row.c = table.GetInt(r, 0, u"C");
    row.e = table.GetInt(r, 0, u"E") != 0;
    row.f = table.GetInt(r, 0, u"F");
    row.h = table.GetInt(r, 0, u"H");
    row.j = table.GetInt(r, 0, u"J");
    row.k = table.GetInt(r, 0, u"K");
    rows.push_back(row);
  }
  return true;
}

bool BuildWeaponAccList(const std::vector<std::array<uint8_t, 20>>& records) {
  auto& rows = WeaponAccList();
  rows.clear();
  for (const auto& record : records) {
    WeaponAccRecord row;
    row.id = static_cast<int32_t>(LoadLe32(record.data()));
    // permissions[0] is byte 8 and permissions[11] is byte 19, the last of the record. Bytes 4 to
    // 7 are not kept.
    for (int i = 0; i < 12; ++i) row.permissions[i] = record[8 + static_cast<size_t>(i)] != 0;
    rows.push_back(row);
  }
  return true;
}

namespace {
// Null unless the id lies in 8800000 to 8909999, exists in section 6 and has a row. With duplicate
// ids the first row wins.
const ItemCooldownRecord* CooldownRow(int32_t itemId) {
  if (itemId < 0 || itemId < 8800000 || itemId > 8909999) return nullptr;
  if (GetItemDatabase().FindSection6(itemId) == nullptr) return nullptr;
  for (const auto& row : ItemCooldownTable()) {
    if (row.itemId == itemId) return &row;
  }
  return nullptr;
}
}  // namespace

int32_t GetItemCooldownTime(int32_t itemId) {
  const ItemCooldownRecord* row = CooldownRow(itemId);
  // A missing row and a stored zero look the same to the caller.
  return row ? row->coolTime : 0;
}

int32_t GetItemCooldownGroup(int32_t itemId) {
  const ItemCooldownRecord* row = CooldownRow(itemId);
  return row ? row->coolGroup : 0;
}

// The item's class picks two id bands, and the band holding the id picks which permission of the
// accessory's row decides. A class 1 item 8020005 falls in the second band and is answered by
// permissions[1].
bool IsItemAllowedInSlot(int32_t itemId, int32_t accessoryId) {
  if (itemId < 1 || accessoryId < 0) return false;
  // The ids refused here and below lie outside the bands of classes 1 to 11, so these tests matter
  // for class 0, whose first band takes any id.
  if ((itemId >= 8090011 && itemId <= 8090020) || (itemId >= 8090111 && itemId <= 8090141)) {
    return false;
  }
  for (int32_t refused :
       {8090151, 8090161, 8090171, 8090172, 8090173, 8090181, 8090182, 8090183, 8090191, 8090192}) {
    if (itemId == refused) return false;
  }
  const auto* record = GetItemDatabase().FindSection0(itemId);
  if (record == nullptr) return false;
  // Read as an unsigned byte, so it cannot be negative and the upper bound alone protects the
  // kBands index.
  const int64_t c = ReadItemRole(0, record->bytes, ItemRole::kClass);
  if (c > 11) return false;
  struct Bands {
    int32_t lo1, hi1, p1, lo2, hi2, p2;
  };
  // permission -2: any id; -3: always true.
  static const Bands kBands[12] = {
      {INT32_MIN, INT32_MAX, 0, 1, 0, 0},
      {8010001, 8019999, 0, 8020001, 8029999, 1},
      {8030001, 8039999, 2, 8040000, 8049999, 3},
      {8050000, 8059999, 4, 8060000, 8069999, 5},
      {8070001, 8079999, 6, 8080001, 8089999, 7},
      {7940000, 7949999, 9, 7930000, 7939999, 8},
      {18020000, 18029999, 1, 18040000, 18049999, 3},
      {18030011, 18039605, 2, 18080101, 18089605, 7},
      {18050000, 18059999, 4, 18060000, 18069999, 5},
      {18070000, 18079999, 6, 17950000, 17959999, 11},
      {17940000, 17949999, 9, 18010000, 18019999, 0},
      {7910000, 7919999, 10, 7920000, 7929999, -3},
  };
  const Bands& bands = kBands[c];
  for (const auto& row : WeaponAccList()) {
    if (row.id != accessoryId) continue;
    if (itemId >= bands.lo1 && itemId <= bands.hi1) return row.permissions[bands.p1];
    if (itemId >= bands.lo2 && itemId <= bands.hi2) {
      // Even the -3 band needs a row for the accessory, because this point is reached only inside
      // a matching row.
      return bands.p2 == -3 ? true : row.permissions[bands.p2];
    }
  }
  return false;
}

}  // namespace vaelmoor
