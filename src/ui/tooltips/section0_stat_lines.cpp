/*
 * Computes and queues the number rows of a section-0 item. AddSection0StatRows first lets
 * Section0BaseRows show the main values, then adds slots, the enhancement limit, the record's
 * fixed values and the item's own option values. A main value is a total of the record's base, an
 * upgrade part shown in red and a percentage part shown in orange. Which base, label and
 * percentage rule applies depends on the id range, and amount items get no rows here at all.
 */
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// The listed ids have a fixed upgrade part of 100; for others it is the item's weighted total.
int32_t Section0UpgradePart(const ItemData& item) {
  for (int32_t id : {8010255, 8020255, 8030255, 8040255, 8050255, 8060255, 8070255, 8080255,
                     7910255, 7930255, 7940255})
    if (item.itemId == id) return 100;
  return static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(item));
}

// Only the share above 100 counts, with the fraction cut off: base 250 at 115 percent gives 250 *
// 15 / 100 = 37. At 100 or below the part is 0.
int32_t Section0PercentPart(int32_t base, int32_t percent) {
  return percent > 100 ? base * (percent - 100) / 100 : 0;
}

void LabelWithBlankRow(ItemTooltipCall& call, int32_t text) {
  call.Label(TooltipFormat(u"%s ", StringText(text)));
}

// The total in white, the red part and the orange part after it.
void Section0BonusDisplay(ItemTooltipCall& call, const char16_t* totalFormat, int32_t total,
                          const char16_t* redFormat, int32_t red, int32_t orange) {
  // The total must already contain both parts, since they are only repeated after it. Whichever
  // piece comes last goes through Value and the ones before it through LineAlt, so the red part
  // changes its call when an orange one follows.
  if (red <= 0 && orange <= 0) {
    call.Value(TooltipFormat(totalFormat, total));
    return;
  }
  call.LineAlt(TooltipFormat(totalFormat, total), 0x10000, 1.0f, kTipWhite);
  if (red > 0) {
    if (orange > 0)
      call.LineAlt(TooltipFormat(redFormat, red), 0x10000, 1.0f, kTipRed);
    else
      call.Value(TooltipFormat(redFormat, red), kTipRed);
  }
  if (orange > 0) call.Value(TooltipFormat(u"+%d", orange), kTipOrange);
}

void Section0BaseRows(ItemTooltipCall& call, const ItemRecord<0>& record) {
  const ItemData& item = call.item;
  const int32_t id = item.itemId;
  const int32_t p = item.OptionWords[2];
  const int32_t u = Section0UpgradePart(item);
  const int32_t base1 = static_cast<int32_t>(Section0Field(record, s0::kBase1));
  const int32_t base2 = static_cast<int32_t>(Section0Field(record, s0::kBase2));
  const int32_t job = static_cast<int32_t>(Section0Field(record, s0::kJob));
  if (InBand(id, 8050000, 8069999) || InBand(id, 18050000, 18069999)) {
    const int32_t a = u;
    // The percentage part comes from base value 2 and serves both rows. With bases 100 and 200,
    // 110 percent and an upgrade of 30, b is 20, and item 8060000 with job 1 shows 150 and 250,
    // each followed by +30 and +20.
    const int32_t b = Section0PercentPart(base2, p);
    if (job != 3 && job != 8) {
      LabelWithBlankRow(call, 1015003);
      if (InBand(id, 8060000, 8069999))
        Section0BonusDisplay(call, u"%d", base1 + b + a, u" +%d", a, b);
      else
        call.Value(TooltipFormat(u"%d", base1));
    }
    LabelWithBlankRow(call, 1015026);
    if (job > 0)
      Section0BonusDisplay(call, u"%d", base2 + b + a, u" +%d", a, b);
    else
      call.Value(TooltipFormat(u"%d", base2));
    return;
  }
  // Stones leave here without main values but still get their slot row from the caller.
  if (IsAmountItem(id) || InBand(id, 8100000, 8109999)) return;
  if (InBand(id, 7920000, 7929999)) {
    int32_t a = 0;
    if (p > 100) {
      // If the percentage of base value 1 comes to 0, it is taken of the upgrade part instead.
      // With base 0, 120 percent and an upgrade of 50, t is 60 and a is 10, so the row shows 60
      // with +50 and +10.
      const int32_t t = p * u / 100;
      a = Section0PercentPart(base1, p) != 0 ? Section0PercentPart(base1, p) : (t != 0 ? t - u : 0);
    }
    LabelWithBlankRow(call, 1015003);
    Section0BonusDisplay(call, u"%d ", base1 + a + u, u"+%d", u, a);
    // The second row counts the upgrade twice and takes the percentage of that double, not of base
    // value 2: 120 percent of 2 * 50 is 120, so b is 20.
    const int32_t twice = p * 2 * u / 100;
    const int32_t b = p > 100 && twice != 0 ? twice - 2 * u : 0;
    LabelWithBlankRow(call, 1015036);
    Section0BonusDisplay(call, u"%d ", base2 + 2 * u + b, u"+%d", 2 * u, b);
    return;
  }
  if (InBand(id, 8000001, 8004999)) {
    const int32_t o1 = Section0PercentPart(base1, p);
    LabelWithBlankRow(call, 1015271);
    Section0BonusDisplay(call, u"%d ", base1 + o1 + u, u"+%d", u, o1);
    // When base value 2 yields no percentage part, the second row borrows the one from the first.
    const int32_t o2 = Section0PercentPart(base2, p) != 0 ? Section0PercentPart(base2, p) : o1;
    LabelWithBlankRow(call, 1015272);
    Section0BonusDisplay(call, u"%d ", base2 + o2 + u, u"+%d", u, o2);
    return;
  }
  // The general case: base 200 at 115 percent with an upgrade of 40 shows 270, then +40 and +30.
  const int32_t o = Section0PercentPart(base1, p);
  LabelWithBlankRow(call, InBand(id, 8005000, 8009999) ? 1015077 : 1015003);
  Section0BonusDisplay(call, u"%d ", base1 + o + u, u"+%d", u, o);
}

}  // namespace

void AddSection0StatRows(ItemTooltipCall& call, const ItemRecord<0>& record) {
  Section0BaseRows(call, record);
  const ItemData& item = call.item;
  const int32_t id = item.itemId;
  if (IsAmountItem(id)) return;

  const int32_t spent = item.HeadValue;
  const int8_t grade = item.OptionBytes[8];
  call.Label(TooltipFormat(u"%s", StringText(1015088)));
  // Stones show HeadValue itself. Other items show what is left: 7 slots with 3 spent and grade 1
  // give 5.
  const int32_t slots =
      InBand(id, 8100000, 8109999)
          ? spent
          : static_cast<int32_t>(Section0Field(record, s0::kSlots)) - spent + grade;
  call.Value(TooltipFormat(u"%d", slots));

  if (IsItemValueAtLeast30(id)) {
    const int32_t level = static_cast<int32_t>(Section0Field(record, s0::kLevel));
    // Level 160 gives 10, 170 gives 11 and 181 gives 12. A positive OptionWords[4] replaces this
    // with its distance from OptionWords[3], so 12 and 5 give 7.
    int32_t limit = level <= 160 ? 10 : level <= 180 ? 11 : 12;
    if (item.OptionWords[4] > 0) limit = item.OptionWords[4] - item.OptionWords[3];
    call.Value(TooltipFormat(StringText(1015044), limit), kTipOrange);
  }

  static constexpr int32_t kValueLabels[7] = {1015096, 1015094, 1015013, 1015070,
                                              1015095, 1015077, 1015008};
  // The seven record fields lie one after another from kFirstValue, so the labels must keep the
  // field order.
  for (int i = 0; i < 7; ++i) {
    const int32_t value = static_cast<int32_t>(Section0Field(record, s0::kFirstValue + i));
    if (value <= 0) continue;
    call.Label(StringText(kValueLabels[i]));
    call.Value(TooltipFormat(u" %d", value));
  }

  // Everything below needs a positive grade, including the row for option byte 13.
  if (grade <= 0) return;
  // The order follows the option bytes and differs from kValueLabels, so the two tables cannot be
  // shared.
  static constexpr int32_t kOptionLabels[6] = {1015096, 1015013, 1015094, 1015070, 151020, 1015005};
  for (int i = 0; i < 6; ++i) {
    const int8_t value = item.OptionBytes[i];
    if (value <= 0) continue;
    call.LineAlt(StringText(kOptionLabels[i]), 0x10000, 1.0f, kTipYellow);
    call.Value(TooltipFormat(i < 4 ? u" %d  " : u" %d ", value));
  }
  if (item.OptionBytes[13] > 0) {
    call.LineAlt(TooltipFormat(StringText(1015276)), 0x10000, 1.0f, kTipYellow);
    call.Value(TooltipFormat(u" %d", item.OptionBytes[13]), kTipRed);
  }
}

}  // namespace vaelmoor
