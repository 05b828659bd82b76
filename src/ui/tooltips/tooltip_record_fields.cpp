/*
 * Helpers shared by tooltip builders: the sell price, record access by byte offset, the search for
 * the description and the list of permitted kinds. The offset readers first turn the offset into a
 * field number and then read by that number, so the section passed must be the one the bytes
 * belong to.
 */
#include <string>

#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "tables/string_tbl.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

int32_t ItemSellPrice(uint32_t price) {
  return static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
}

int64_t RecordValueAt(int section, const uint8_t* bytes, size_t offset, bool signedValue) {
  const int field = FieldAtRecordOffset(section, offset);
  // Field number 0 stands for no field at this offset, so a caller gets 0 both for that and for a
  // stored zero.
  return field == 0 ? 0 : ReadItemField(section, bytes, field, signedValue);
}

std::u16string RecordTextAt(int section, const uint8_t* bytes, size_t offset) {
  const int field = FieldAtRecordOffset(section, offset);
  return field == 0 ? std::u16string() : ItemRecordText(section, bytes, field);
}

std::u16string RecordDescription(int section, const uint8_t* bytes) {
  // Fields count from 1 and widths from 0, hence f - 1 below; the first width of 128 or more from
  // field 3 on wins.
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  // The one long text field of a record; the name is the short one.
  for (int f = 3; f <= layout.fieldCount; ++f)
    if (layout.width[static_cast<size_t>(f - 1)] >= 128) return ItemRecordText(section, bytes, f);
  return {};
}

std::u16string BuildUsableKindList(int32_t itemId) {
  static constexpr int32_t kKindTexts[11] = {101002, 101003, 101005, 1074371, 101008, 101009,
                                             101011, 101012, 101014, 101015,  101037};
  for (const WeaponAccRecord& row : WeaponAccList()) {
    if (row.id != itemId) continue;
    std::u16string joined;
    for (int k = 0; k < 11; ++k) {
      if (!row.permissions[k]) continue;
      if (!joined.empty()) joined += u",";
      joined += StringText(kKindTexts[k]);
    }
    // The first row with the id decides, even if it permits nothing and the list is empty.
    return joined;
  }
  return {};
}

}  // namespace vaelmoor
