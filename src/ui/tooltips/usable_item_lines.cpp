/*
 * Builds the tooltip of a section-6 item, whose middle part depends on the record's kind.
 * AddUsableItemLines reads the record, sets the price and name, and hands kind, value and duration
 * to UsableKindRows, which picks plain text rows, timed effect rows or a gauge with a counter. The
 * counter starts as the one in call.item and, for the gauge kinds, may be replaced by the live one
 * from the slot the call names. The level row, the description and the comparison setting come
 * after that.
 */
#include <bit>
#include <cmath>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/button_drawing.h"
#include "gui/cash_shop_port.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_control.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Fields of the section-6 record by their number in the item file.
constexpr int kS6Gender = 3;
constexpr int kS6Kind = 4;
constexpr int kS6Value = 5;
constexpr int kS6Duration = 6;  // f32
constexpr int kS6Price = 7;
constexpr int kS6BoxMark = 8;
constexpr int kS6Description = 19;

struct UsableIdPrice {
  int32_t id;
  int32_t price;
};
// Ids listed here take this price instead of a fifth of the record's price: 8880071 sells for 9
// whatever the record says. A listed 0 counts as a price too.
constexpr UsableIdPrice kFixedPrices[] = {
    {8880011, 0},   {8880021, 0},   {8880031, 0},   {8880311, 0},   {8880321, 0},   {8880041, 1},
    {8880331, 1},   {8880511, 1},   {8880051, 2},   {8880341, 2},   {8880061, 4},   {8880351, 4},
    {8880521, 6},   {8880361, 8},   {8880071, 9},   {8880371, 17},  {8880081, 18},  {8880201, 20},
    {8880231, 20},  {8880381, 24},  {8880091, 26},  {8880391, 33},  {8880101, 36},  {8880531, 38},
    {8880401, 47},  {8880111, 51},  {8880411, 65},  {8880121, 71},  {8880421, 92},  {8880131, 100},
    {8880541, 106}, {8880431, 128}, {8880141, 140}, {8880441, 180}, {8880151, 196}, {8880161, 274},
    {8880551, 297}, {8880171, 384}, {8880181, 538},
};

struct UsableKindText {
  int32_t key;
  int32_t text;
};
// Kinds 5-13 but 11: the effect text formatted with the value and the minutes.
constexpr UsableKindText kTimedKinds[] = {{5, 1022065},  {6, 1022066}, {7, 1090132},
                                          {8, 1090134},  {9, 1090131}, {10, 1090133},
                                          {12, 1090135}, {13, 1090141}};
// Indexed by the value itself, 0 to 5, while kKind15Texts below is indexed by value - 1 for values
// 1 to 11.
constexpr int32_t kKind4Texts[6] = {1090036, 1090097, 1090105, 1090063, 1022075, 1090010};
constexpr int32_t kKind15Texts[11] = {1074203, 1074160, 1074157, 1074104, 1074245, 1072011,
                                      1074347, 1074117, 1074196, 1074544, 1074193};

// The minutes of a duration, truncated; a duration that is no finite number counts 0.
int32_t UsableDurationMinutes(float duration) {
  const double minutes = static_cast<double>(duration) / 60.0;
  // Casting a NaN or a double outside the int32_t range to an integer is undefined, so this test
  // has to come before the cast. A duration of 90 gives 1.5 and returns 1.
  if (!std::isfinite(minutes) || std::fabs(minutes) >= 2147483647.0) return 0;
  return static_cast<int32_t>(minutes);
}

// The counter re-read from where the item lies, when the slot passes the row's test.
int32_t UsableLiveCounter(const ItemTooltipCall& call, int32_t counter, bool slotAboveZero) {
  const int32_t k = call.containerKind;
  const int32_t s = call.slotIndex;
  // With no container, or a slot that fails the test, the passed counter stands. Slot 0 passes
  // when slotAboveZero is false and fails for kind 29, which passes true.
  if (k <= 0 || (slotAboveZero ? s <= 0 : s < 0)) return counter;
  // Containers 10 and 11 keep the passed counter as well; neither the cash shop nor the player
  // state is asked.
  if (k == 10 || k == 11) return counter;
  if (k == 23 || k == 24) {
    // The listed count is used only when the port reports success; otherwise the passed counter is
    // returned.
    int32_t listed = counter;
    return GetCashShopPort().ListedItemCount(k, call.itemId, s, listed) ? listed : counter;
  }
  // Unlike the cases above, missing player state gives 0 and not the passed counter.
  if (g_pMyInfoState == nullptr) return 0;
  // Zeroed first, so ValueA is 0 if GetItemRecord writes nothing.
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, k, s);
  return record.ValueA;
}

void UsableGauge(ItemTooltipCall& call, int32_t frame, int32_t maximum, int32_t count) {
  // A maximum of 0 or below gives 0 percent without the call, since the cast would turn a negative
  // maximum into a huge unsigned one.
  const int32_t p = maximum > 0 ? GaugeFillPercent(static_cast<uint32_t>(maximum), count) : 0;
  call.Icon(9, p, true);
  call.Icon(frame, p, false);
}

void UsableCounterRows(ItemTooltipCall& call, int32_t frame, int32_t label, int32_t maximum,
                       int32_t count) {
  UsableGauge(call, frame, maximum, count);
  call.LineAlt(TooltipFormat(u"%s ", StringText(label)), 0x10000, 1.0f, 0xFFB1A7FF);
  call.Value(FormatNumberWithCommas(count));
}

bool UsableOrbCellHovered() {
  const CGUIControl* hover = GUIHoverControl;
  return hover != nullptr && hover->id == kOrbSlotCell;
}

void UsableKindRows(ItemTooltipCall& call, int32_t kind, int32_t value, float duration) {
  const int32_t id = call.itemId;
  const int32_t minutes = UsableDurationMinutes(duration);
  int32_t counter = call.item.ValueA;
  switch (kind) {
    case 4:
      // A value without a text of its own has no row.
      if (InBand(value, 0, 5)) call.Value(TooltipFormat(StringText(kKind4Texts[value]), value));
      return;
    case 11:
      if (id == 8890102) return;
      // NaN fails the comparison, so it is tested by itself; it takes the timed text, with 0
      // minutes from UsableDurationMinutes.
      if (duration > 0.0f || std::isnan(duration))
        call.Value(TooltipFormat(StringText(1090139), value, minutes));
      else
        call.Value(TooltipFormat(StringText(1090138), value));
      return;
    case 15:
      // The bounds protect the index below: value 1 reads entry 0 and value 11 reads entry 10,
      // while other values add no row.
      if (!InBand(value, 1, 11)) return;
      // Item 8860111 shows its kind text after the label (of the two texts built, the shown one).
      if (id == 8860111) call.Label(StringText(1015040));
      call.Value(TooltipFormat(StringText(kKind15Texts[value - 1])));
      return;
    case 16:
      // Outside cash shop mode and container 23 this item shows the counter of its own copy.
      // Otherwise it takes the value row like the rest of the kind, which is left out for a value
      // of 0.
      if (id == 8860111 && call.cashShopMode == 0 && call.containerKind != 23)
        call.Value(TooltipFormat(StringText(1015041), counter));
      else if (value != 0)
        call.Value(TooltipFormat(StringText(1074064), value));
      return;
    case 17:
      if (id != 8892011) return;
      call.LineAlt(StringText(1015313), 0x10000, 1.0f, kTipYellow);
      call.Value(TooltipFormat(StringText(1015314)));
      call.LineAlt(StringText(1015316), 0x10000, 1.0f, kTipYellow);
      call.Value(u" +2% ");
      return;
    case 21:
      UsableCounterRows(call, 12, 1015018, value, UsableLiveCounter(call, counter, false));
      return;
    case 22:
      UsableCounterRows(call, 11, 1015016, value, UsableLiveCounter(call, counter, false));
      return;
    case 29:
      counter = UsableLiveCounter(call, counter, true);
      // These two ids show neither gauge nor counter.
      if (id == 8843027 || id == 8843254) return;
      // For a marked listing these two items count as full: the counter is set to the value, which
      // is also the gauge's maximum.
      if (call.listedItemMark != 0 && (id == 8843021 || id == 8843022)) counter = value;
      UsableCounterRows(call, 10, 1015017, value, counter);
      return;
    case 59: {
      counter = UsableLiveCounter(call, counter, false);
      // While the orb cell is the hovered control, the charge is the timed value of the player's
      // stats; otherwise it is the counter from the slot.
      const int32_t charge = UsableOrbCellHovered() && g_pMyInfoState != nullptr
                                 ? g_pMyInfoState->Stats().timedValue
                                 : counter;
      UsableGauge(call, 11, value, charge);
      // The same percentage that UsableGauge works out for its icons, needed again here as text.
      const int32_t p = value > 0 ? GaugeFillPercent(static_cast<uint32_t>(value), charge) : 0;
      call.LineAlt(TooltipFormat(u"%s ", StringText(1073135)), 0x10000, 1.0f, 0xFFB1A7FF);
      call.Value(TooltipFormat(u"%d%% ", p));
      call.LineAlt(TooltipFormat(u"%s ", StringText(1073136)), 0x10000, 1.0f, 0xFFB1A7FF);
      call.Value(FormatNumberWithCommas(value));
      return;
    }
    default:
      // A kind missing from the table, such as 14 or 30, adds no row. Kind 6 with value 20 and a
      // duration of 1800 passes 20 and 30 to text 1022066.
      for (const UsableKindText& row : kTimedKinds)
        if (row.key == kind) call.Value(TooltipFormat(StringText(row.text), value, minutes));
      return;
  }
}

}  // namespace

void AddUsableItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  if (const ItemRecord<6>* record = GetItemDatabase().FindSection6(id)) {
    const uint8_t* bytes = record->bytes;
    const uint32_t price = static_cast<uint32_t>(ReadItemField(6, bytes, kS6Price));
    call.sellPrice = static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
    for (const UsableIdPrice& fixed : kFixedPrices)
      if (fixed.id == id) call.sellPrice = fixed.price;

    const MyInfoState* own = g_pMyInfoState;
    const uint8_t ownGender = own != nullptr ? own->Character().sex : 0;
    const int32_t ownLevel = own != nullptr ? own->Character().level : 0;
    const uint8_t gender = static_cast<uint8_t>(ReadItemField(6, bytes, kS6Gender));
    call.SelectFont(5);
    call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f,
                   gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
    call.SelectFont(6);

    const int32_t kind = static_cast<int32_t>(ReadItemField(6, bytes, kS6Kind));
    // Read as signed so that a negative value stays negative and fails the range and maximum tests
    // in UsableKindRows.
    const int32_t value = static_cast<int32_t>(ReadItemField(6, bytes, kS6Value, true));
    // The field holds the bits of a float, so the integer read is reinterpreted, not converted:
    // 0x42700000 becomes 60.0.
    const float duration =
        std::bit_cast<float>(static_cast<uint32_t>(ReadItemField(6, bytes, kS6Duration)));
    if (InBand(kind, 4, 59)) UsableKindRows(call, kind, value, duration);

    // For these ids the value doubles as a level limit: with value 50, a level 50 player gets text
    // 1015319 and a level 49 player gets 1015320.
    if (InBand(id, 8846701, 8846705)) {
      if (ownLevel >= value)
        call.Value(TooltipFormat(StringText(1015319)), 0xFFFFFF64);
      else
        call.Value(TooltipFormat(StringText(1015320)), 0xFFFF6464);
    }
    call.Value(TooltipFormat(u"%s", ItemRecordText(6, bytes, kS6Description)), kTipGreen);
    if (ReadItemField(6, bytes, kS6BoxMark) == 17009) call.giftPocketMark = 1;
  }
  // Stands outside the record test, so it runs for an id without a section-6 record too.
  SetNoComparison(tooltip, call, 1);
}

}  // namespace vaelmoor
