/*
 * Writes the tooltip rows for items of sections 21, 22, 23 and 25, which show a required level.
 * AddLevelEquipmentLines picks the section's field offsets, finds the record, sets the sell price
 * and title, then passes a Rows helper to the section's own function. Base values are read from
 * the raw record bytes, while bonuses come from the item copy in the call. Rows are written
 * straight into that call, so the order of the statements is the order on screen. A section
 * without a layout, or an id without a record, adds nothing.
 */
#include <algorithm>
#include <cstdint>

#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Where the four sections keep their common fields.
struct EquipmentLayout {
  int section;
  size_t level;
  size_t price;
};
// The level and price sit at different offsets per section, so a new section needs an entry here
// as well as a case in the record lookup and in the final switch.
constexpr EquipmentLayout kLayouts[] = {
    {21, 0x43, 0x48}, {22, 0x42, 0x58}, {23, 0x42, 0x48}, {25, 0x42, 0x50}};

const uint8_t* FindEquipmentRecord(int section, int32_t id, const char16_t** name) {
  const ItemDatabase& items = GetItemDatabase();
  // Generic because each section has its own record type. The name is written only when a record
  // is found, so callers must test the returned pointer before using it.
  auto take = [&](const auto* record) -> const uint8_t* {
    if (record == nullptr) return nullptr;
    *name = record->name;
    return record->bytes;
  };
  switch (section) {
    case 21:
      return take(items.FindSection21(id));
    case 22:
      return take(items.FindSection22(id));
    case 23:
      return take(items.FindSection23(id));
    case 25:
      return take(items.FindSection25(id));
    default:
      return nullptr;
  }
}

// Keeps a negative bonus byte from lowering a sum: -3 counts as 0, 3 as 3.
int32_t Positive(int8_t x) {
  return x > 0 ? x : 0;
}

// Bundles what each row needs. It holds a reference to the call and a bare pointer to the record,
// so it must not outlive either.
struct Rows {
  ItemTooltipCall& call;
  int section;
  const uint8_t* bytes;

  int32_t At(size_t offset) const {
    return static_cast<int32_t>(RecordValueAt(section, bytes, offset));
  }
  void LabelRow(int32_t label, const std::u16string& value, uint32_t colour = kTipWhite,
                uint32_t labelColour = 0xFFB1A7FF) {
    call.LineAlt(StringText(label), 0x10000, 1.0f, labelColour);
    call.Value(value, colour);
  }
  void Split(int32_t label, const std::u16string& first, const std::u16string& second) {
    call.Label(StringText(label));
    call.LineAlt(first, 0x10000, 1.0f, kTipWhite);
    call.Value(second, kTipRed);
  }
  // A row of the record's value when it is above 0.
  void IfPositive(int32_t label, size_t offset, const char16_t* format) {
    if (const int32_t r = At(offset); r > 0) LabelRow(label, TooltipFormat(format, r));
  }
  // Shows what is left of the record's maximum after the item's HeadValue: a field of 100 and a
  // HeadValue of 30 give 70. A maximum of 0 means no row.
  void Remaining(size_t offset) {
    if (const int32_t m = At(offset); m > 0)
      LabelRow(1080022, TooltipFormat(u" %d", m - call.item.HeadValue));
  }
};

void Section21Rows(Rows& rows) {
  const ItemData& item = rows.call.item;
  const int8_t* u = item.HeadValues;
  const int8_t* o = item.OptionBytes;
  // The rows take the option bytes in the order 0, 2, 1, 3, so each byte has to stay beside its
  // own label and offset.
  const struct {
    int32_t label;
    size_t offset;
    int8_t x;
  } stats[4] = {
      {1015096, 0x68, o[0]}, {1015094, 0x6a, o[2]}, {1015013, 0x6c, o[1]}, {1015070, 0x6e, o[3]}};
  for (const auto& stat : stats) {
    const int32_t r = rows.At(stat.offset);
    // Base and bonus merge into one white number here: 12 with a bonus of 3 shows 15, and a bonus
    // of 3 alone shows 3.
    if (r > 0 || stat.x > 0) rows.LabelRow(stat.label, TooltipFormat(u" %d", r + Positive(stat.x)));
  }
  // Unlike the merged rows above, this keeps the weighted bonus apart in red. With weight 28, a
  // base of 50 and x = 2 give "50" and " +56"; a base of 0 gives just 56, in red and without the
  // plus sign.
  auto bonusRow = [&](int32_t label, size_t offset, int8_t x, int32_t weight,
                      const char16_t* format) {
    const int32_t r = rows.At(offset);
    if (r > 0) {
      rows.LabelRow(label, TooltipFormat(format, r));
      if (x > 0) rows.call.Value(TooltipFormat(u" +%d", weight * x), kTipRed);
    } else if (x > 0) {
      rows.LabelRow(label, TooltipFormat(format, weight * x), kTipRed);
    }
  };
  bonusRow(220035, 0x44, u[9], 28, u"%d");
  bonusRow(1015095, 0x70, u[6], 4, u" %d");
  rows.IfPositive(1015077, 0x72, u" %d");
  rows.IfPositive(1015008, 0x74, u" %d");
  if (item.itemId == 7380001 || item.itemId == 7380002) {
    std::u16string closing = TooltipFormat(StringText(1015289));
    if (closing.size() > 255) closing.resize(255);
    if (!closing.empty()) rows.call.Value(closing, kTipGreen);
  }
}

void Section22Rows(Rows& rows) {
  const ItemData& item = rows.call.item;
  const int8_t* u = item.HeadValues;
  const int32_t b = static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(item));
  // The record's own value wins, and the item's bytes are summed only when it is 0 or less and the
  // weighted total is positive. Bytes 1, 0, 0, 2, 0 then give 200 + 80 = 280.
  if (const int32_t r = rows.At(0x4e); r > 0) {
    rows.LabelRow(1015077, TooltipFormat(u"%d", r));
  } else if (b > 0) {
    const int32_t sum = 200 * Positive(u[0]) + 120 * Positive(u[1]) + 80 * Positive(u[2]) +
                        40 * Positive(u[3]) + 20 * Positive(u[4]);
    rows.LabelRow(1015077, TooltipFormat(u" %d", sum), kTipRed);
  }
  rows.IfPositive(1015008, 0x50, u"%d");
  rows.IfPositive(1015330, 0x52, u"+%d %%");
  // Here the bytes stay in index order and the labels are arranged to match, which gives the same
  // byte-to-label pairing as in section 21.
  const int8_t options[4] = {item.OptionBytes[0], item.OptionBytes[1], item.OptionBytes[2],
                             item.OptionBytes[3]};
  static constexpr int32_t kOptionLabels[4] = {1015096, 1015013, 1015094, 1015070};
  AddOptionPairRows(rows.call, options, kOptionLabels, u"%d");
  rows.Remaining(0x54);
}

void Section23Rows(Rows& rows) {
  const int8_t x = rows.call.item.HeadValues[9];
  if (const int32_t r = rows.At(0x44); r > 0) {
    // The first number already includes the bonus, and the red one repeats the bonus part: a base
    // of 100 and x = 2 show 156 and +56. Without a positive base there is no row, even if x is
    // set.
    if (x > 0)
      rows.Split(220035, TooltipFormat(u"%d", r + 28 * x), TooltipFormat(u" +%d", 28 * x));
    else
      rows.LabelRow(220035, TooltipFormat(u"%d", r + 28 * x));
  }
  const struct {
    int32_t label;
    size_t offset;
  } stats[8] = {{1015096, 0x60}, {1015094, 0x62}, {1015013, 0x64}, {1015070, 0x66},
                {1015077, 0x6a}, {1015008, 0x6c}, {1015095, 0x68}, {1015330, 0x6e}};
  for (const auto& stat : stats) rows.IfPositive(stat.label, stat.offset, u"%d");
  // These last two lines are written even when their fields are 0. Their wording comes from string
  // table formats that receive the number.
  rows.LabelRow(1015571, TooltipFormat(StringText(1015574), rows.At(0x5c)));
  rows.call.Value(TooltipFormat(StringText(1015572), rows.At(0x43)));
}

// The slot-22 row of text 1015575 waits for the own state to keep the number it shows.
void Section23Tail(Rows& rows) {
  rows.call.Value(StringText(1015573), kTipGreen);
}

void Section25Rows(Rows& rows) {
  const ItemData& item = rows.call.item;
  const int8_t* u = item.HeadValues;
  const int8_t* o = item.OptionBytes;
  rows.IfPositive(1015022, 0x4c, u" %d");
  rows.IfPositive(1015031, 0x48, u"%d");
  rows.IfPositive(1015026, 0x4a, u"%d");
  const struct {
    int32_t label;
    size_t offset;
    int8_t x;
  } stats[4] = {
      {1015096, 0x58, u[0]}, {1015094, 0x5a, u[1]}, {1015013, 0x5c, u[2]}, {1015070, 0x5e, u[3]}};
  for (const auto& stat : stats) {
    const int32_t r = rows.At(stat.offset);
    // The base stays white with the bonus in red beside it. When only the bonus exists, label and
    // value both turn red, so the row still shows that nothing comes from the record.
    if (r > 0 && stat.x > 0)
      rows.Split(stat.label, TooltipFormat(u"%d", r), TooltipFormat(u" +%d", stat.x));
    else if (r > 0)
      rows.LabelRow(stat.label, TooltipFormat(u"%d", r));
    else if (stat.x > 0)
      rows.LabelRow(stat.label, TooltipFormat(u"%d", stat.x), kTipRed, kTipRed);
  }
  // One bonus point counts as 10. With fieldOrOption set, the bonus alone is enough for a row, so
  // a base of 0 and x = 3 show 0 and +30. Without it, a positive record field is required.
  auto optionRow = [&](int32_t label, size_t offset, int8_t x, bool fieldOrOption) {
    const int32_t r = rows.At(offset);
    if (!(r > 0 || (fieldOrOption && x > 0))) return;
    if (x > 0)
      rows.Split(label, TooltipFormat(u"%d", r), TooltipFormat(u" +%d", 10 * x));
    else
      rows.LabelRow(label, TooltipFormat(u"%d", r));
  };
  optionRow(1015077, 0x62, o[4], true);
  optionRow(1015008, 0x64, o[5], false);
  rows.IfPositive(1015095, 0x60, u"%d");
  rows.IfPositive(1015330, 0x66, u"%d");
  rows.Remaining(0x4d);
}

}  // namespace

// Both early returns come before the first change to the tooltip or the call, so an unknown
// section or id leaves the price, the comparison flag and the lines untouched.
void AddLevelEquipmentLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section) {
  const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                   [&](const EquipmentLayout& l) { return l.section == section; });
  if (layout == std::end(kLayouts)) return;
  const char16_t* name = nullptr;
  const uint8_t* bytes = FindEquipmentRecord(section, call.itemId, &name);
  if (bytes == nullptr) return;
  SetNoComparison(tooltip, call, 0);
  call.sellPrice =
      ItemSellPrice(static_cast<uint32_t>(RecordValueAt(section, bytes, layout->price)));

  const MyInfoState* state = g_pMyInfoState;
  // Without an own state, sex and level count as 0: a level requirement above 0 shows red, and so
  // does a section 21 item with a nonzero gender.
  const uint8_t ownGender = state != nullptr ? state->Character().sex : 0;
  const uint8_t ownLevel = state != nullptr ? state->Character().level : 0;
  uint32_t colour = 0xFF54B1FF;
  if (section == 21) {
    const uint8_t gender = static_cast<uint8_t>(RecordValueAt(21, bytes, 0x42));
    // Gender 0 suits everyone. Only section 21 is tested; the other sections keep the normal title
    // colour.
    if (gender != 0 && gender != ownGender) colour = kTipRed;
  }
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", name), 0x11000, 0.8f, colour);
  call.SelectFont(6);

  Rows rows{call, section, bytes};
  // Passed as an argument to "%s", so a percent sign in the description is printed and not read as
  // a format.
  const std::u16string description = TooltipFormat(u"%s", RecordDescription(section, bytes));
  auto levelRow = [&] {
    const uint8_t level = static_cast<uint8_t>(rows.At(layout->level));
    // A level equal to the requirement is enough: 30 against 30 stays white, 29 turns red.
    rows.LabelRow(220006, TooltipFormat(u" %d", level), level <= ownLevel ? kTipWhite : kTipRed);
  };
  // Sections 21 and 22 put the description before the level row, 23 and 25 after the stat rows.
  // The default case can only be 25, since the layout search has already turned away other
  // sections.
  switch (section) {
    case 21:
      call.Value(description, kTipGreen);
      levelRow();
      Section21Rows(rows);
      break;
    case 22:
      call.Value(description, kTipGreen);
      levelRow();
      Section22Rows(rows);
      break;
    case 23:
      levelRow();
      Section23Rows(rows);
      call.Value(description, kTipGreen);
      Section23Tail(rows);
      break;
    default:
      levelRow();
      Section25Rows(rows);
      call.Value(description, kTipGreen);
      break;
  }
}

}  // namespace vaelmoor
