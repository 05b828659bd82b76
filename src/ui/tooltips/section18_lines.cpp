/*
 * Builds the tooltip of a section-18 item: name, description, required level, stats with their
 * upgrade bonuses, remaining count and option pairs. The record gives the base values, the item's
 * HeadValues and weighted total give the bonuses, and the record's kind decides which row receives
 * the weighted total. Ids listed in kWeightedRows take a layout of their own with larger upgrade
 * steps. Both layouts end in the same option rows.
 */
#include <cstdint>

#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

struct Section18Values {
  const uint8_t* bytes;
  int64_t Stat(size_t offset) const { return RecordValueAt(18, bytes, offset); }
};

// The label, the record's value in white when it is not 0, then the bonus in red when due.
void StatRow(ItemTooltipCall& call, int32_t label, int64_t r, bool bonusDue,
             const std::u16string& bonus) {
  call.Label(StringText(label));
  if (r != 0) call.Value(TooltipFormat(u" %d", static_cast<int32_t>(r)));
  if (bonusDue) call.Value(bonus, kTipRed);
}

// A due bonus opens the row even when the record's value is 0. StatRow then leaves the white
// number out, so the label is followed by the red bonus alone.
void StatRowIf(ItemTooltipCall& call, int32_t label, int64_t r, bool bonusDue,
               const std::u16string& bonus) {
  if (r > 0 || bonusDue) StatRow(call, label, r, bonusDue, bonus);
}

void RemainingRow(ItemTooltipCall& call, const Section18Values& record) {
  // The record holds the maximum and HeadValue what has been taken off it: 10 with a HeadValue of
  // 3 prints 7. A maximum of 0 or less means the item has no such row.
  const int64_t maximum = record.Stat(0x58);
  if (maximum <= 0) return;
  call.Label(StringText(1080022));
  call.Value(TooltipFormat(u" %d", static_cast<int32_t>(maximum) - call.item.HeadValue));
}

// The factor multiplies the weighted sum of the first five HeadValues. Label 0 marks an id that
// uses the special layout but shows no product row.
struct WeightedRow {
  int32_t id;
  int32_t label;
  int32_t factor;
};
constexpr WeightedRow kWeightedRows[] = {
    {7511051, 1074496, 200}, {7511065, 1074496, 200}, {7511052, 1015032, 15},
    {7511062, 1015032, 15},  {7511071, 1015032, 15},  {7511053, 1015027, 15},
    {7511063, 1015027, 15},  {7511072, 1015027, 15},  {7511054, 1065126, 240},
    {7511066, 1065126, 240}, {7511061, 0, 0},         {7511064, 0, 0},
    {7511108, 0, 0},
};

// Null selects the ordinary layout. A hit points into the static table, so it stays valid after
// the return.
const WeightedRow* SpecialRow(int32_t id) {
  for (const WeightedRow& row : kWeightedRows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

void AddSection18Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemDatabase& items = GetItemDatabase();
  const ItemRecord<18>* found = items.FindSection18(id);
  if (found == nullptr) return;
  const Section18Values record{found->bytes};
  const ItemData& item = call.item;
  // This points into the call's own item and is read with indexes 0 to 4 for the product row and 6
  // to 9 for the four upgrades.
  const int8_t* u = item.HeadValues;
  SetNoComparison(tooltip, call, 0);
  call.sellPrice = ItemSellPrice(static_cast<uint32_t>(record.Stat(0x5c)));

  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", found->name), 0x11000, 0.8f, 0xFF54B1FF);
  call.SelectFont(6);
  call.Value(TooltipFormat(u"%s", RecordDescription(18, found->bytes)), kTipGreen);
  const uint8_t level = static_cast<uint8_t>(record.Stat(0x42));
  const uint8_t ownLevel =
      g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : uint8_t{0};
  call.Label(StringText(220006));
  call.Value(TooltipFormat(u" %d", level), level > ownLevel ? kTipRed : kTipWhite);

  const int64_t kind = record.Stat(0x7c);
  const int32_t b = static_cast<int32_t>(items.GetWeightedTotal(item));
  auto plus = [](int32_t v) { return TooltipFormat(u" +%d", v); };
  // The rows that use this text count half a point for each point of the total: a total of 3
  // prints +1.5, where plus() would print +3.
  const std::u16string half = TooltipFormat(u" +%.1f", b * 0.5);
  const int64_t g = record.Stat(0x50);
  const int64_t h = record.Stat(0x52);

  if (const WeightedRow* special = SpecialRow(id)) {
    // The weights fall from 5 to 1. HeadValues of 1, 0, 2, 0, 3 give 5 + 6 + 3 = 14, and a factor
    // of 15 turns that into 210.
    const int32_t s = 5 * u[0] + 4 * u[1] + 3 * u[2] + 2 * u[3] + u[4];
    const int32_t value = special->factor * s;
    if (special->label != 0 && value > 0) {
      call.Label(TooltipFormat(StringText(special->label)));
      call.Value(TooltipFormat(u" %d", value));
    }
    const int32_t upgradeLabels[4] = {1015096, 1015094, 1015013, 1015070};
    for (int i = 0; i < 4; ++i) {
      if (u[6 + i] <= 0) continue;
      call.Label(StringText(upgradeLabels[i]));
      // Each upgrade step is worth 5 here but 3 in the ordinary layout, so two steps read +10 here
      // and +6 there.
      call.Value(plus(5 * u[6 + i]), kTipRed);
    }
    StatRowIf(call, 1015077, record.Stat(0x54), false, {});
    StatRowIf(call, 1015008, record.Stat(0x56), false, {});
    RemainingRow(call, record);
    StatRowIf(call, 220035, g, kind == 1 && b > 0, plus(b));
    StatRowIf(call, 220035, g, kind == 9 && b > 0, plus(b));
    StatRowIf(call, 1015095, h, kind == 10 && b > 0, half);
  } else {
    const int32_t labels[4] = {1015096, 1015094, 1015013, 1015070};
    for (int i = 0; i < 4; ++i)
      StatRowIf(call, labels[i], record.Stat(0x44 + 2 * static_cast<size_t>(i)), u[6 + i] > 0,
                plus(3 * u[6 + i]));
    StatRowIf(call, 220035, g, kind == 1 && b > 0, plus(b));
    StatRowIf(call, 1015031, record.Stat(0x4c), kind == 2 && b > 0, plus(b));
    StatRowIf(call, 1015026, record.Stat(0x4e), kind == 3 && b > 0, plus(b));
    StatRowIf(call, 1015095, h, kind == 4 && b > 0, half);
    StatRowIf(call, 1015077, record.Stat(0x54), false, {});
    StatRowIf(call, 1015008, record.Stat(0x56), false, {});
    RemainingRow(call, record);
  }

  const int8_t options[4] = {item.OptionBytes[0], item.OptionBytes[1], item.OptionBytes[2],
                             item.OptionBytes[3]};
  // The option bytes take the second and third labels in the opposite order to the stat rows
  // above. The two label arrays are therefore not interchangeable.
  static constexpr int32_t kOptionLabels[4] = {1015096, 1015013, 1015094, 1015070};
  AddOptionPairRows(call, options, kOptionLabels, u"%d");
}

}  // namespace vaelmoor
