/*
 * Queues the lower rows of a section-0 item's tooltip: element lines, description texts, an expiry
 * date, stone values or an amount. AddSection0DetailRows is the entry point and splits the work by
 * id. Amount items take a path of their own and get none of the other rows, while other ids get
 * the element lines first, then a description, then the stone rows if they fall in the stone
 * range. Most texts come from small tables that pair an item id with a string id, and an id
 * missing from its table simply adds no text.
 */
#include <ctime>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_records.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_element_lines_port.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// One table row: an item id and the number that belongs to it. The number is a string id in the
// text tables, but in Section0CashShopAmount it is the amount itself.
struct S0IdText {
  int32_t id;
  int32_t text;
};

// The description of 8000001-8004998: a text of its own, or text 1015278 with a name.
void Section0LowIdDescription(ItemTooltipCall& call, int32_t id) {
  static constexpr S0IdText kOwn[] = {{8000011, 1074131}, {8001601, 1015601}, {8001701, 1015602}};
  // These strings are names put into the shared sentence 1015278, so 8000101 shows 1015278
  // formatted with 1062007.
  static constexpr S0IdText kNamed[] = {{8000101, 1062007}, {8000201, 1062008}, {8000301, 1112025},
                                        {8000401, 1112017}, {8000501, 1112020}, {8000601, 1112018},
                                        {8000701, 1112015}, {8000801, 1112019}, {8000901, 1112016},
                                        {8001001, 1112029}, {8001101, 1112023}, {8001201, 1112014},
                                        {8001301, 1112021}, {8001401, 1112024}, {8001501, 1112022}};
  for (const S0IdText& row : kOwn)
    if (row.id == id) return call.Value(TooltipFormat(StringText(row.text)), kTipGreen);
  if (id == 8001801 || id == 8001901 || id == 8002001) return call.Value(u"", kTipGreen);
  for (const S0IdText& row : kNamed)
    if (row.id == id)
      return call.Value(TooltipFormat(StringText(1015278), StringText(row.text)), kTipGreen);
  // Other ids have no text of their own: no row is queued for them.
}

void Section0DescriptionRows(ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  if (InBand(id, 9300000, 9399998)) {
    static constexpr S0IdText kTexts[] = {
        {9300011, 1074137}, {9300021, 1140076}, {9300031, 1140032}};
    for (const S0IdText& row : kTexts)
      if (row.id == id) call.Value(TooltipFormat(StringText(row.text)), kTipGreen);
    // Only a positive ExpireTime is read as a point in time; zero and negative values get no date
    // row.
    if (call.item.ExpireTime > 0) {
      const std::time_t t = call.item.ExpireTime;
      std::tm local{};
      // The result goes into the local buffer, so no shared static time structure is used. The
      // month is counted from 0, hence the + 1 below.
      localtime_r(&t, &local);
      call.Value(TooltipFormat(StringText(1074014), local.tm_mon + 1, local.tm_mday, local.tm_hour),
                 0xFFFFFF00);
    }
  } else if (InBand(id, 8000001, 8004998)) {
    Section0LowIdDescription(call, id);
  }
}

// Stones 8100001-8100006: eight rows of a label and one multiplier per stone.
void Section0StoneRows(CItemTooltip& tooltip, ItemTooltipCall& call) {
  static constexpr int32_t kLabels[8] = {151001,  151000,  1130157, 1130153,
                                         1130155, 1130152, 1130154, 1180004};
  // Rows follow kLabels and HeadValues, columns follow the stone id. Stone 8100003 uses column 2,
  // so a head value of 4 gives 4 * 30 = 120 in the first row, 4 * 3 = 12 in the fourth and 4 * 15
  // = 60 in the last.
  static constexpr int32_t kMultipliers[8][6] = {{10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60},
                                                 {10, 20, 30, 40, 50, 60}, {2, 2, 3, 4, 5, 6},
                                                 {2, 2, 3, 4, 5, 6},       {2, 2, 3, 4, 5, 6},
                                                 {2, 2, 3, 4, 5, 6},       {5, 10, 15, 20, 25, 30}};
  const int32_t id = call.itemId;
  // Only the six stones have a multiplier column; other ids of the range get no stone rows.
  if (InBand(id, 8100001, 8100006)) {
    const int32_t c = id - 8100001;
    for (int i = 0; i < 8; ++i) {
      // The value is signed: only zero is skipped, and a negative one is shown as a negative
      // product.
      const int8_t b = call.item.HeadValues[i];
      if (b == 0) continue;
      call.Value(TooltipFormat(u"%s: %d", StringText(kLabels[i]), b * kMultipliers[i][c]),
                 0xFFFFF200);
    }
  }
  // This holds for the whole range the caller lets through, not just the six stones, but leaves
  // the flag alone while the call is itself a comparison.
  if (!call.comparison) tooltip.noComparison = 1;
}

// Returns 0 for an id without a listed amount, which the caller takes as the sign to fall back to
// the record.
int32_t Section0CashShopAmount(int32_t id) {
  static constexpr S0IdText kAmounts[] = {
      {8090013, 500},  {8090014, 500},  {8090183, 500},  {8090141, 1000}, {8090171, 1000},
      {8090173, 1000}, {8090181, 1000}, {8090151, 2000}, {8090182, 2000}, {8090161, 4000},
      {8090172, 888},  {8090191, 400},  {8090192, 800}};
  for (const S0IdText& row : kAmounts)
    if (row.id == id) return row.text;
  return 0;
}

void Section0AmountRows(ItemTooltipCall& call, const ItemRecord<0>& record) {
  const int32_t id = call.itemId;
  // The first source that is not 0 wins: the item's own Progress, then the shop table while a cash
  // shop mode is set, then the record's base value 1. Item 8090172 with Progress 0 shows 888 in
  // the shop and the record's value elsewhere.
  int32_t amount = call.item.Progress;
  if (amount == 0 && call.cashShopMode != 0) amount = Section0CashShopAmount(id);
  if (amount == 0) amount = static_cast<int32_t>(Section0Field(record, s0::kBase1));
  call.Label(StringText(1015040));
  call.Value(TooltipFormat(u"%d", amount));
  static constexpr S0IdText kTexts[] = {{8090011, 1074256}, {8090012, 1074304}, {8090013, 1120001},
                                        {8090014, 1074350}, {8090111, 1074155}, {8090121, 1074307},
                                        {8090131, 1074279}, {8090141, 1074125}, {8090151, 1074152},
                                        {8090161, 1074124}, {8090171, 1015058}, {8090172, 1074153},
                                        {8090173, 1074615}, {8090181, 1074228}, {8090182, 1074228},
                                        {8090183, 1074228}, {8090191, 1015273}, {8090192, 1015273}};
  // Amount items without a text of their own get no description row.
  for (const S0IdText& row : kTexts)
    if (row.id == id) call.Value(TooltipFormat(StringText(row.text)), kTipGreen);
}

}  // namespace

void AddSection0DetailRows(CItemTooltip& tooltip, ItemTooltipCall& call,
                           const ItemRecord<0>& record) {
  // The early return keeps element, description and stone rows away from amount items.
  if (IsAmountItem(call.itemId)) return Section0AmountRows(call, record);
  GetItemElementLinesPort().AddElementLines(call, 1);
  Section0DescriptionRows(call);
  if (InBand(call.itemId, 8100000, 8109999)) Section0StoneRows(tooltip, call);
}

}  // namespace vaelmoor
