/*
 * Builds the tooltip of a section-2 item. One option byte, read as ownBytes, decides whether the
 * item's own additions enter the printed main value and slot count, and it also turns the name
 * yellow. Red figures beside the totals show how much comes from bonuses. In cash-shop mode the
 * job row is left out, and a marked entry takes its bonus from the cash-shop port instead of the
 * item.
 */
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/cash_shop_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Fields of the section-2 record by their number in the item file.
constexpr int kS2Gender = 3;
constexpr int kS2Job = 4;
constexpr int kS2Level = 5;
constexpr int kS2Main = 6;
constexpr int kS2Price = 14;
constexpr int kS2MainReference = 19;
constexpr int kS2SlotReference = 20;
constexpr int kS2Slots = 26;

int64_t S2Field(const ItemRecord<2>& record, int field) {
  return ReadItemField(2, record.bytes, field);
}

// The bands leave out 9518073 to 9518080 and 9518103 to 9518110, so they cannot be merged into one
// range.
bool HasOfferRow(int32_t id) {
  return InAnyBand(id, {{9518001, 9518072}, {9518081, 9518102}, {9518111, 9518360}});
}

}  // namespace

void AddSection2Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const ItemRecord<2>* found = GetItemDatabase().FindSection2(call.itemId);
  if (found == nullptr) return;
  const ItemRecord<2>& record = *found;
  const ItemData& item = call.item;
  const uint32_t price = static_cast<uint32_t>(S2Field(record, kS2Price));
  call.sellPrice = static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));

  const MyInfoState* own = g_pMyInfoState;
  const bool ownBytes = static_cast<uint8_t>(item.OptionBytes[19]) != 0;
  const uint8_t gender = static_cast<uint8_t>(S2Field(record, kS2Gender));
  const bool genderFails = gender != 0 && gender != (own != nullptr ? own->Character().sex : 0);
  call.SelectFont(5);
  // Yellow outranks the red of a wrong gender. The comparison flag below still follows the gender,
  // so a yellow item can be excluded from comparison without its name showing why.
  const uint32_t colour = ownBytes ? kTipYellow : genderFails ? kTipRed : 0xFF54B1FF;
  call.Paragraph(TooltipFormat(u"%s", record.name), 0x11000, 0.8f, colour);
  SetNoComparison(tooltip, call, genderFails ? 1 : 0);
  call.SelectFont(6);

  if (call.cashShopMode == 0) {
    const uint8_t job = static_cast<uint8_t>(S2Field(record, kS2Job));
    // A wrong job colours this row but leaves the comparison flag as the gender check set it.
    const bool wrongJob = job != 0 && job != (own != nullptr ? own->Character().job1 : 0);
    call.Label(StringText(1015071));
    const char16_t* jobName = g_pJobBaseTbl != nullptr ? g_pJobBaseTbl->GetName(job) : u"NonData";
    call.Value(TooltipFormat(u" %s", jobName), wrongJob ? kTipRed : kTipWhite);
  }
  const uint8_t level = static_cast<uint8_t>(S2Field(record, kS2Level));
  call.Label(StringText(220006));
  call.Value(TooltipFormat(u" %d", level),
             level > (own != nullptr ? own->Character().level : 0) ? kTipRed : kTipWhite);

  // A cash-shop entry weighs its own level bytes; its option bytes are already the copy's.
  const int32_t main = static_cast<int32_t>(S2Field(record, kS2Main));
  const int32_t u = call.cashShopMode != 0 && call.cashShopItemMark != 0
                        ? GetCashShopPort().StorageItemBonus()
                        : static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(item));
  const int32_t s = item.OptionBytes[14];
  // The reference may exceed the main value, and that gap is taken off the addition first. Main
  // 100, reference 110 and s at 15 leave an excess of 15 - 10 = 5.
  const int32_t excess = s - (static_cast<int32_t>(S2Field(record, kS2MainReference)) - main);
  call.Label(StringText(220035));
  // The white total already contains the bonuses, and the red figure merely repeats their share.
  // With main 100, s at 15, u at 3 and an excess of 5, the row reads 118 +8.
  const std::u16string total = TooltipFormat(u" %d", ownBytes ? main + s + u : main + u);
  if (ownBytes && excess > 0) {
    call.LineAlt(total, 0x10000, 1.0f, kTipWhite);
    call.Value(TooltipFormat(u" +%d", excess + u), kTipRed);
  } else if (u > 0) {
    call.LineAlt(total, 0x10000, 1.0f, kTipWhite);
    call.Value(TooltipFormat(u" +%d", u), kTipRed);
  } else {
    call.Value(total);
  }

  const int32_t g = item.OptionBytes[8];
  const int32_t k = item.HeadValue;
  const int32_t slots = static_cast<int32_t>(S2Field(record, kS2Slots));
  // The same gap rule applies to the slots, with the used ones taken off as well. Slots 7,
  // reference 8, g at 3 and k at 1 give 3 - 1 - 1 = 1; with ownBytes set the white number is 7 - 1
  // + 3 = 9.
  const int32_t extra = g - (static_cast<int32_t>(S2Field(record, kS2SlotReference)) - slots) - k;
  call.Label(StringText(1015088));
  const std::u16string slotText = TooltipFormat(u" %d", slots - k + (ownBytes ? g : 0));
  if ((k > 0 || g > 0) && extra > 0) {
    call.LineAlt(slotText, 0x10000, 1.0f, kTipWhite);
    call.Value(TooltipFormat(u" +%d", extra), kTipRed);
  } else {
    call.Value(slotText);
  }

  const int8_t options[4] = {item.OptionBytes[0], item.OptionBytes[1], item.OptionBytes[2],
                             item.OptionBytes[3]};
  static constexpr int32_t kLabels[4] = {1015096, 1015013, 1015094, 1015070};
  AddOptionPairRows(call, options, kLabels, u" %d ");

  if (HasOfferRow(call.itemId)) {
    const std::u16string offer = TooltipFormat(StringText(1015289));
    // An empty text is skipped so that it does not leave a blank row at the end of the box.
    if (!offer.empty()) call.Value(offer, kTipGreen);
  }
}

}  // namespace vaelmoor
