/*
 * Queues the tooltip rows of a pet item of the second place. The pet record found by item id gives
 * the heading and the per-level columns, GatherPetValues gives the name, level and value 2 for the
 * place the pet is shown in, and PetPackedWord gives the word behind the bonus rows. A record
 * whose byteD is not 3 gets its heading and sell price but no value rows.
 */
#include <cstdint>
#include <string>

#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/pet_item_values.h"

namespace vaelmoor {

namespace {

constexpr int32_t kNamedPetItem = 9232112;
constexpr int32_t kBonusShownPetItem = 9232065;

// The name read as a decimal number: leading blanks and a sign, then digits up to the first
// other character; 0 without digits.
int64_t LeadingNumber(const std::u16string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Stopping here also keeps a long run of digits from overflowing the 64-bit value.
    if (value > 0xFFFFFFFFll) break;  // past any id; the comparison below fails anyway
  }
  return negative ? -value : value;
}

// In cash shop mode 1 the record's name is shown. Otherwise a name that starts with the number
// 1015322 is taken as a string id, so "1015322" and " +1015322x" both show that string, and other
// names are shown as they are.
std::u16string ShownPetName(const ItemTooltipCall& call, const PetRecord& record,
                            const PetValues& values) {
  if (call.cashShopMode == 1) return record.name;
  if (LeadingNumber(values.name) == 1015322) return StringText(1015322);
  return values.name;
}

void PairRow(ItemTooltipCall& call, int32_t label1, const std::u16string& value1, int32_t label2,
             const std::u16string& value2) {
  call.Label(StringText(label1));
  call.LineAlt(value1, 0x10000, 1.0f, kTipWhite);
  call.Label(StringText(label2));
  call.Value(value2);
}

}  // namespace

void AddSecondPetPlaceLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  ItemDatabase& items = GetItemDatabase();
  const int32_t id = call.itemId;
  if (const PetRecord* record = items.FindPet(id)) {
    call.sellPrice = ItemSellPrice(static_cast<uint32_t>(record->price));
    call.SelectFont(5);
    if (call.cashShopMode == 0 && id == kNamedPetItem)
      call.Paragraph(TooltipFormat(StringText(1015322)), 0x11000, 0.8f, 0xFF54B1FF);
    else
      call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f, 0xFF54B1FF);
    call.SelectFont(6);

    const PetValues values = GatherPetValues(call, *record, PetPlace::kSecond);
    if (record->byteD == 3) {
      const int32_t n = values.level;
      // Without an own state the level counts as 0, so a required level above 0 is shown in red.
      const uint8_t ownLevel =
          g_pMyInfoState != nullptr ? static_cast<uint8_t>(g_pMyInfoState->Character().level) : 0;
      call.Label(StringText(1015063));
      call.Value(TooltipFormat(u" %s", ShownPetName(call, *record, values)));
      call.Label(StringText(220006));
      call.Value(TooltipFormat(u" %d", record->byteC),
                 ownLevel < record->byteC ? kTipRed : kTipWhite);
      call.Label(StringText(1015022));
      call.Value(TooltipFormat(u" %d", n));
      // Value 2 is shown as a share of column L at the pet's level: 100 of 400 gives 25.0%.
      call.Label(StringText(151021));
      call.Value(TooltipFormat(u" %.1f%%",
                               PetValuePercent(values.value2, PetLevelValue(record->levelL, n))));
      // Labels and values are paired by index, so both arrays must keep the same order. A level
      // outside 1-10 gives +0 in all five rows.
      const int32_t plusLabels[5] = {151020, 1015005, 1130148, 1130149, 1015036};
      const uint32_t plusValues[5] = {
          PetLevelValue(record->levelK, n), PetLevelValue(record->levelM, n),
          PetLevelValue(record->levelNtoU[0], n), PetLevelValue(record->levelNtoU[1], n),
          PetLevelValue(record->levelNtoU[2], n)};
      for (int i = 0; i < 5; ++i) {
        call.Label(StringText(plusLabels[i]));
        call.Value(TooltipFormat(u" +%d", plusValues[i]));
      }
      // The states 1, 2 and 3 select the strings 1015323, 1015324 and 1015325.
      const uint32_t state709 = TooltipValue709;
      if (id == kNamedPetItem && state709 >= 1 && state709 <= 3)
        call.Value(StringText(static_cast<int32_t>(1015322 + state709)), kTipYellow);

      // The unpacking must come before the bonus rows, which read their five numbers from
      // record->unpacked.
      items.UnpackPetValue(static_cast<int32_t>(PetPackedWord(call, values)), id);
      // Bonus rows need a negative ExpireTime together with a failed CheckItemUse2. Item 9232065
      // shows them regardless of both, except in container kind 23.
      const bool shown = (call.item.ExpireTime < 0 && !items.CheckItemUse2(id)) ||
                         (id == kBonusShownPetItem && call.containerKind != 23);
      if (shown) {
        const int32_t* bonus = record->unpacked;
        PairRow(call, 1022084, TooltipFormat(u" +%d \t\t\t", bonus[0]), 1022080,
                TooltipFormat(u" +%d", bonus[1]));
        PairRow(call, 1130150, TooltipFormat(u" +%d\t", bonus[2]), 1022060,
                TooltipFormat(u" +%d", bonus[3]));
        call.Label(StringText(1022082));
        call.Value(TooltipFormat(u" +%d", bonus[4]));
      }
    }
  }
  tooltip.noComparison = 1;
}

}  // namespace vaelmoor
