/*
 * Turns the field tables of 26 item sections into packed record layouts and reads numbers out of
 * raw records through them. The layouts are built from kSpecs on the first GetItemSectionLayout
 * call and shared by the readers from then on. A role leads to a field number, the number to a
 * width and a packed offset, and the bytes there are loaded little-endian. ItemRecordWordAt goes
 * the other way: it finds which field starts at an offset of an aligned layout, then reads it from
 * the packed bytes. The number readers answer 0 for a section or field outside the tables.
 */
#include "gamedata/item_records.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "tables/byte_order.h"

namespace vaelmoor {

namespace {

using R = ItemRole;

// Field numbers in roles and memoryOrder count from 1 and mean positions in widths, so inserting a
// width shifts the later numbers in both other lists.
struct SectionSpec {
  // At most 40 entries, the array size in ItemSectionLayout; section 0 has the most with 31. The
  // sum must equal the section's entry in kItemRecordSizes, which sizes ItemRecord::bytes
  // separately (section 17 adds up to 97 in both).
  std::initializer_list<uint16_t> widths;  // file order
  // A role left out keeps field number 0, which the role readers take as absent. The id and name
  // roles are not listed because BuildLayouts sets them for each section.
  std::initializer_list<std::pair<R, uint8_t>> roles;
  // When given, it must name each field exactly once, since a field left out would keep offset 0
  // and read the id's bytes. Section 0 puts field 31 before field 30: the one-byte field lands at
  // offset 142 and the 20-byte block at 143, where file order would give 162 and 142.
  std::initializer_list<uint8_t> memoryOrder;  // empty: file order
};

constexpr uint16_t kName = 62;
// Must stay equal to kItemTextBytes, as kName must to kItemNameBytes: ItemRecordWordAt recognises
// text fields by these widths alone.
constexpr uint16_t kText = 512;

// Field widths per section as the item file stores them.
const SectionSpec kSpecs[kItemSectionCount] = {
    // S0
    {{4, kName, 1, 1, 1, 4, 2, 2, 2, 2, 1, 2, 2,  2,  2, 2,
      2, 2,     4, 4, 4, 4, 4, 1, 4, 1, 2, 2, 16, 20, 1},
     {{R::kByte3, 3},
      {R::kClass, 4},
      {R::kByte5, 5},
      {R::kWord6, 6},
      {R::kPrice, 19},
      {R::kValueB, 21},
      {R::kValueBOn, 22},
      {R::kValueC, 23},
      {R::kType, 25},
      {R::kKind, 27},
      {R::kKind2, 28},
      {R::kFlag, 31}},
     {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 30}},
    // S1
    {{4, kName, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 1, 2, 2, 16, 20, 1},
     {{R::kByte3, 3},
      {R::kByte5, 5},
      {R::kWord6, 6},
      {R::kPrice, 15},
      {R::kValueB, 17},
      {R::kValueBOn, 18},
      {R::kValueC, 19},
      {R::kType, 21},
      {R::kKind, 23},
      {R::kKind2, 24},
      {R::kFlag, 27}},
     {}},
    // S2
    {{4, kName, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 1, 3, 12, 1},
     {{R::kByte3, 3},
      {R::kByte5, 5},
      {R::kPrice, 14},
      {R::kValueB, 16},
      {R::kValueBOn, 17},
      {R::kValueC, 18},
      {R::kType, 22},
      {R::kSet, 23},
      {R::kKind, 24},
      {R::kKind2, 25},
      {R::kFlag, 29}},
     {}},
    // S3
    {{4, kName, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 2, 2, 1, 10, 5, 1, kText},
     {{R::kByte3, 3},
      {R::kByte5, 4},
      {R::kPrice, 15},
      {R::kValueB, 17},
      {R::kValueBOn, 18},
      {R::kValueC, 19},
      {R::kType, 21},
      {R::kKind, 22},
      {R::kKind2, 23},
      {R::kFlag, 27}},
     {}},
    // S4
    {{4, kName, 1, 1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 2, 2, 1, 10, 5, 1, kText},
     {{R::kByte3, 3},
      {R::kByte5, 4},
      {R::kPrice, 12},
      {R::kValueB, 14},
      {R::kValueBOn, 15},
      {R::kValueC, 16},
      {R::kType, 18},
      {R::kKind, 19},
      {R::kKind2, 20},
      {R::kFlag, 24}},
     {}},
    // S5
    {{4, kName, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 1, 3, 12, 1},
     {{R::kByte3, 3},
      {R::kByte5, 4},
      {R::kPrice, 14},
      {R::kValueB, 16},
      {R::kValueBOn, 17},
      {R::kValueC, 18},
      {R::kType, 20},
      {R::kSet, 21},
      {R::kKind, 22},
      {R::kKind2, 23},
      {R::kFlag, 27}},
     {}},
    // S6
    {{4, kName, 1, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, 1, kText},
     {{R::kByte3, 3},
      {R::kFill, 5},
      {R::kPrice, 7},
      {R::kValueB, 9},
      {R::kValueBOn, 10},
      {R::kValueC, 11},
      {R::kType, 13},
      {R::kKind, 14},
      {R::kKind2, 15},
      {R::kFlag, 18}},
     {}},
    // S7
    {{4, kName, 1, 4, 4, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 6},
      {R::kValueB, 8},
      {R::kValueBOn, 9},
      {R::kValueC, 10},
      {R::kType, 12},
      {R::kKind, 13},
      {R::kKind2, 14},
      {R::kFlag, 16}},
     {}},
    // S8
    {{4, kName, 1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 1, 3, 12, 1},
     {{R::kByte3, 3},
      {R::kPrice, 11},
      {R::kValueB, 13},
      {R::kValueBOn, 14},
      {R::kValueC, 15},
      {R::kType, 17},
      {R::kSet, 18},
      {R::kKind, 19},
      {R::kKind2, 20},
      {R::kFlag, 24}},
     {}},
    // S9
    {{4, kName, 1, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1},
     {{R::kByte3, 3},
      {R::kPrice, 4},
      {R::kValueB, 6},
      {R::kValueBOn, 7},
      {R::kValueC, 8},
      {R::kType, 10},
      {R::kKind, 11},
      {R::kKind2, 12}},
     {}},
    // S10
    {{4, kName, 1, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1},
     {{R::kByte3, 3},
      {R::kPrice, 4},
      {R::kValueB, 6},
      {R::kValueBOn, 7},
      {R::kValueC, 8},
      {R::kType, 10},
      {R::kKind, 11},
      {R::kKind2, 12}},
     {}},
    // S11
    {{4, kName, 1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 16, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 11},
      {R::kValueB, 13},
      {R::kValueBOn, 14},
      {R::kValueC, 15},
      {R::kType, 17},
      {R::kKind, 19},
      {R::kKind2, 20},
      {R::kFlag, 22}},
     {}},
    // S12
    {{4, kName, 1, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 16, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 11},
      {R::kValueB, 13},
      {R::kValueBOn, 14},
      {R::kValueC, 15},
      {R::kType, 17},
      {R::kKind, 19},
      {R::kKind2, 20},
      {R::kFlag, 22}},
     {}},
    // S13
    {{4, kName, 1, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 4},
      {R::kValueB, 6},
      {R::kValueBOn, 7},
      {R::kValueC, 8},
      {R::kType, 10},
      {R::kKind, 11},
      {R::kKind2, 12},
      {R::kFlag, 14}},
     {}},
    // S14
    {{4, kName, 1, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 7},
      {R::kValueB, 9},
      {R::kValueBOn, 10},
      {R::kValueC, 11},
      {R::kType, 13},
      {R::kKind, 14},
      {R::kKind2, 15},
      {R::kFlag, 18}},
     {}},
    // S15
    {{4, kName, 1, 2, 2, 2, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, kText},
     {{R::kPrice, 7},
      {R::kValueB, 9},
      {R::kValueBOn, 10},
      {R::kValueC, 11},
      {R::kType, 13},
      {R::kKind, 14},
      {R::kKind2, 15},
      {R::kFlag, 17}},
     {}},
    // S16
    {{4, kName, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 16, 6, 1},
     {{R::kPrice, 17},
      {R::kValueB, 19},
      {R::kValueBOn, 20},
      {R::kValueC, 21},
      {R::kType, 23},
      {R::kKind, 25},
      {R::kFlag, 29}},
     {}},
    // S17
    {{4, kName, 4, 4, 4, 4, 4, 1, 4, 2, 2, 1, 1},
     {{R::kPrice, 3},
      {R::kValueB, 5},
      {R::kValueBOn, 6},
      {R::kValueC, 7},
      {R::kType, 9},
      {R::kKind, 10},
      {R::kKind2, 11},
      {R::kFlag, 13}},
     {}},
    // S18
    {{4, kName, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 4, 4, 4, 4, 4, 1, 4, 2, 2, 1, 1, kText},
     {{R::kPrice, 15},
      {R::kValueB, 17},
      {R::kValueBOn, 18},
      {R::kValueC, 19},
      {R::kType, 21},
      {R::kKind, 22},
      {R::kKind2, 23},
      {R::kMultiplier, 24},
      {R::kFlag, 25}},
     {}},
    // S19
    {{4, kName, 1, 2, 4, 4, 4, 4, 1, 1, 4, 2, 1, 4, 4, 1, 4, 1, kText},
     {{R::kValueB, 6}, {R::kValueBOn, 7}, {R::kKind2, 12}, {R::kValueC, 15}},
     {1, 2, 3, 12, 19, 5, 6, 7, 8, 9, 10, 11, 13, 14, 4, 15, 16, 17, 18}},
    // S20
    {{4, kName, 1, 4, 4, 4, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1, 1, kText},
     {{R::kByte3, 3},
      {R::kPrice, 7},
      {R::kValueB, 9},
      {R::kValueBOn, 10},
      {R::kValueC, 11},
      {R::kType, 13},
      {R::kKind, 14},
      {R::kKind2, 15},
      {R::kFlag, 18}},
     {}},
    // S21
    {{4, kName, 1, 1, 2, 1, 4, 4, 4, 4, 4, 1, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, kText},
     {{R::kPrice, 7},
      {R::kValueB, 9},
      {R::kValueBOn, 10},
      {R::kValueC, 11},
      {R::kType, 13},
      {R::kKind, 22},
      {R::kFlag, 24}},
     {}},
    // S22
    {{4, kName, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 4, 4, 4, 4, 4, 4, 1, 1, 4, 1, kText},
     {{R::kPrice, 13},
      {R::kValueB, 15},
      {R::kValueBOn, 16},
      {R::kValueC, 17},
      {R::kType, 18},
      {R::kKind, 20},
      {R::kKind2, 21},
      {R::kFlag, 22}},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 20, 21, 22, 23}},
    // S23
    {{4, kName, 1, 1, 2, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 1, 4, 4, 4, 4, 1, 4, 1, kText},
     {{R::kPrice, 6},
      {R::kValueC, 7},
      {R::kValueB, 22},
      {R::kValueBOn, 23},
      {R::kType, 24},
      {R::kKind, 25},
      {R::kKind2, 26},
      {R::kFlag, 27}},
     {}},
    // S24: byte3, type, kind2 and valueB are not read for this section.
    {{4, kName, 1, 4, 4, 4, 4, 4, 1, 4, 2, 2, 16, 1},
     {{R::kPrice, 4}, {R::kValueC, 8}, {R::kKind, 11}},
     {}},
    // S25
    {{4, kName, 1, 4, 2, 2, 1, 1, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 1, 4, 4, 4, 4, 1, 4, 1, kText},
     {{R::kPrice, 9},
      {R::kValueC, 10},
      {R::kValueB, 21},
      {R::kValueBOn, 22},
      {R::kType, 23},
      {R::kKind, 24},
      {R::kKind2, 25},
      {R::kFlag, 26}},
     {}},
};

// Makes two passes per section. The first copies the widths and sums the record size, and the
// second hands out offsets by adding up the widths in memory order, with no padding.
std::array<ItemSectionLayout, kItemSectionCount> BuildLayouts() {
  std::array<ItemSectionLayout, kItemSectionCount> layouts{};
  for (int s = 0; s < kItemSectionCount; ++s) {
    const SectionSpec& section = kSpecs[s];
    ItemSectionLayout& layout = layouts[s];
    layout.fieldCount = static_cast<uint8_t>(section.widths.size());
    int n = 0;
    uint16_t total = 0;
    for (uint16_t w : section.widths) {
      layout.width[n++] = w;
      total = static_cast<uint16_t>(total + w);
    }
    layout.recordSize = total;
    uint16_t offset = 0;
    if (section.memoryOrder.size() == 0) {
      for (int f = 0; f < n; ++f) {
        layout.memoryOffset[f] = offset;
        offset = static_cast<uint16_t>(offset + layout.width[f]);
      }
    } else {
      // Offsets are stored under the field's own number, not its place in memory. In section 19
      // the order starts 1, 2, 3, 12, 19, 5, so field 12 gets offset 67, field 19 gets 69 and
      // field 5 gets 69 + 512 = 581.
      for (uint8_t field : section.memoryOrder) {
        layout.memoryOffset[field - 1] = offset;
        offset = static_cast<uint16_t>(offset + layout.width[field - 1]);
      }
    }
    // Fields 1 and 2 are the id and the name in each section's widths, so these two roles need no
    // entry in kSpecs.
    layout.roleField[static_cast<size_t>(R::kId)] = 1;
    layout.roleField[static_cast<size_t>(R::kName)] = 2;
    for (const auto& [role, field] : section.roles)
      layout.roleField[static_cast<size_t>(role)] = field;
  }
  return layouts;
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep it.
const ItemSectionLayout& GetItemSectionLayout(int section) {
  static const std::array<ItemSectionLayout, kItemSectionCount> layouts = BuildLayouts();
  // The remainder keeps the index inside the array but maps a wrong section onto another one (26
  // gives section 0). Callers that must reject such a number check the range first, as the readers
  // below do.
  return layouts[static_cast<size_t>(section) % kItemSectionCount];
}

// The record must hold the whole packed record of that same section; only a null pointer can be
// detected here. With signedValue a one-byte 0xFF gives -1, without it 255.
int64_t ReadItemField(int section, const uint8_t* record, int field, bool signedValue) {
  if (record == nullptr || section < 0 || section >= kItemSectionCount) return 0;
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  // Field numbers start at 1, and fieldCount itself is the last valid one.
  if (field < 1 || field > layout.fieldCount) return 0;
  const uint8_t* p = record + layout.memoryOffset[field - 1];
  switch (layout.width[field - 1]) {
    case 1:
      return signedValue ? static_cast<int64_t>(static_cast<int8_t>(p[0])) : p[0];
    case 2:
      return signedValue ? static_cast<int64_t>(static_cast<int16_t>(LoadLe16(p))) : LoadLe16(p);
    case 4:
      return signedValue ? static_cast<int64_t>(static_cast<int32_t>(LoadLe32(p))) : LoadLe32(p);
    // Text fields and blocks have no single number, so asking for the name (width 62) gives 0.
    default:
      return 0;
  }
}

// A result of 0 can mean a stored zero or a role the section lacks, such as kFlag in section 9;
// ItemSectionHasRole tells the two apart. The role must be below kCount, the size of roleField.
int64_t ReadItemRole(int section, const uint8_t* record, ItemRole role, bool signedValue) {
  if (section < 0 || section >= kItemSectionCount) return 0;
  const int field = GetItemSectionLayout(section).roleField[static_cast<size_t>(role)];
  return field == 0 ? 0 : ReadItemField(section, record, field, signedValue);
}

// Looks only at the layout, so it needs no record and says nothing about the stored value.
bool ItemSectionHasRole(int section, ItemRole role) {
  if (section < 0 || section >= kItemSectionCount) return false;
  return GetItemSectionLayout(section).roleField[static_cast<size_t>(role)] != 0;
}

// The widths of the item file's two text fields (the name and the description).
constexpr size_t kItemNameBytes = 62;
constexpr size_t kItemTextBytes = 512;

// The offset counts in a layout with alignment gaps, while the record bytes are packed. The walk
// therefore keeps its own aligned position and uses memoryOffset only for ordering and for the
// final read.
uint32_t ItemRecordWordAt(int section, const uint8_t* record, size_t offset) {
  if (record == nullptr || section < 0 || section >= kItemSectionCount) return 0;
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  // Walk the fields in memory order, placing each at the offset its width aligns to.
  std::array<int, 40> order{};
  const int count = layout.fieldCount;
  for (int f = 0; f < count; ++f) order[static_cast<size_t>(f)] = f;
  // Sorting by packed offset recovers the memory order for sections that rearrange their fields.
  // No two offsets are equal because each width is above zero. Only the first count entries are in
  // use.
  std::sort(order.begin(), order.begin() + count, [&layout](int a, int b) {
    return layout.memoryOffset[static_cast<size_t>(a)] <
           layout.memoryOffset[static_cast<size_t>(b)];
  });
  size_t at = 0;
  for (int k = 0; k < count; ++k) {
    const size_t f = static_cast<size_t>(order[static_cast<size_t>(k)]);
    const size_t width = layout.width[f];
    // Numbers align to their width, the two text fields to a character, blocks of words to 4.
    size_t align = 1;
    // The text widths are tested before the multiple-of-4 rule because 512 also divides by 4 and
    // would get the wrong alignment. Blocks of 16, 20 or 12 bytes align to 4, and odd sizes such
    // as 10, 5 or 3 keep alignment 1.
    if (width == 1 || width == 2 || width == 4)
      align = width;
    else if (width == kItemNameBytes || width == kItemTextBytes)
      align = 2;
    else if (width % 4 == 0)
      align = 4;
    // Rounds up to the next multiple of align: position 67 with align 4 becomes 70 / 4 * 4 = 68,
    // while 68 stays as it is.
    at = (at + align - 1) / align * align;
    if (at == offset) {
      // A number field reads as the field it is; a block gives its first word.
      if (width == 1 || width == 2 || width == 4)
        return static_cast<uint32_t>(
            ReadItemField(section, record, static_cast<int>(f) + 1, false));
      // A three-byte block gives 0, as a four-byte load would run into the field after it.
      return width > 4 ? LoadLe32(record + layout.memoryOffset[f]) : 0;
    }
    // The position only grows, so once it has passed the offset no later field can start there.
    // Offsets inside a field or in a gap end here: in section 7, offset 67 is a gap before the
    // field at 68.
    if (at > offset) return 0;
    at += width;
  }
  return 0;
}

// A null record gives 0 through the check in ItemRecordWordAt.
uint32_t ProgressMaximumOf(const uint8_t* section7Record) {
  // In section 7 the id takes 0 to 3, the name 4 to 65 and a one-byte field 66; the next four-byte
  // field aligns from 67 to 68. So this is field 4, which sits at byte 67 of the packed record.
  constexpr size_t kMaximumAt = 68;
  return ItemRecordWordAt(7, section7Record, kMaximumAt);
}

}  // namespace vaelmoor
