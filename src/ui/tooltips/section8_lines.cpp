/*
 * Builds the tooltip of a section-8 item: name, two base values merged with their option bytes,
 * the record's plain stats, option pairs, then green remarks chosen by id. BaseRow and ValueRow
 * decide for themselves whether a row appears, so the main function can pass every value without
 * testing it. The order of the calls is the order on screen.
 */
#include <cstdint>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// The ids that end with the closing text.
constexpr int32_t kClosingBands[][2] = {{8650001, 8650001}, {8650003, 8650037}, {8650039, 8650048},
                                        {8650065, 8650072}, {8650075, 8650227}, {8650229, 8650237},
                                        {8650239, 8650263}, {8650265, 8650330}};

// A positive option is added to the base and also repeated in red: base 10 with option 3 reads +13
// + 3. Without one, a base of 0 prints nothing and any other base prints alone.
void BaseRow(ItemTooltipCall& call, int8_t option, int64_t base, int32_t optionText,
             int32_t baseText) {
  if (option > 0)
    call.Value(TooltipFormat(u"%s +%d {0xFFFF0000}+ %d{END}", StringText(optionText),
                             static_cast<int32_t>(base) + option, static_cast<int32_t>(option)));
  else if (base != 0)
    call.Value(TooltipFormat(u"%s +%d", StringText(baseText), static_cast<int32_t>(base)));
}

// The caller's format supplies the sign or leading space, which lets one helper serve rows that
// differ in nothing else.
void ValueRow(ItemTooltipCall& call, int32_t label, int64_t value, const char16_t* format) {
  if (value <= 0) return;
  call.Label(StringText(label));
  call.Value(TooltipFormat(format, static_cast<int32_t>(value)));
}

}  // namespace

void AddSection8Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<8>* record = GetItemDatabase().FindSection8(id);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  const ItemData& item = call.item;
  SetNoComparison(tooltip, call, 0);

  const uint8_t gender = static_cast<uint8_t>(RecordValueAt(8, bytes, 0x42));
  const uint8_t ownGender = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  const bool rare = static_cast<uint8_t>(item.OptionBytes[19]) != 0;
  uint32_t colour = rare ? kTipYellow : 0xFF54B1FF;
  if (gender != 0 && gender != ownGender) {
    // A rare item stays yellow even when the gender is wrong, so for it the comparison flag is the
    // sole effect of the mismatch.
    colour = rare ? kTipYellow : kTipRed;
    SetNoComparison(tooltip, call, 1);
  }
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f, colour);
  call.SelectFont(6);

  // The first base value changes its text with the option, 151020 with one and 1015076 without,
  // while the second uses the same text for both.
  BaseRow(call, item.OptionBytes[4], RecordValueAt(8, bytes, 0x4e), 151020, 1015076);
  BaseRow(call, item.OptionBytes[5], RecordValueAt(8, bytes, 0x50), 1015005, 1015005);
  ValueRow(call, 1015096, RecordValueAt(8, bytes, 0x44), u" %d");
  ValueRow(call, 1015094, RecordValueAt(8, bytes, 0x46), u"%d");
  const bool plusBand = InBand(id, 8699001, 8699999);
  const int64_t c = RecordValueAt(8, bytes, 0x48);
  ValueRow(call, 1015013, c, plusBand ? u"+%d" : u"%d");
  // The green remark explains the row above and needs that row to exist, so a value of 0
  // suppresses it even for a listed id.
  if (c > 0 && plusBand) {
    // Ids of the band without a text of their own get no green row.
    if (id == 8699001) call.Value(TooltipFormat(StringText(1020027)), kTipGreen);
    if (InBand(id, 8699101, 8699124)) call.Value(TooltipFormat(StringText(1020029)), kTipGreen);
  }
  ValueRow(call, 1015070, RecordValueAt(8, bytes, 0x4a), u"%d");
  ValueRow(call, 1015095, RecordValueAt(8, bytes, 0x4c), u"%d");

  const int8_t options[4] = {item.OptionBytes[0], item.OptionBytes[1], item.OptionBytes[2],
                             item.OptionBytes[3]};
  static constexpr int32_t kOptionLabels[4] = {1015096, 1015013, 1015094, 1015070};
  AddOptionPairRows(call, options, kOptionLabels, u" %d  ");

  if (InBand(id, 8610661, 8610664)) call.Value(TooltipFormat(StringText(1140037)), kTipGreen);
  if (InBand(id, 8610665, 8610668)) call.Value(TooltipFormat(StringText(1140038)), kTipGreen);
  if (id == 8619001) call.Value(TooltipFormat(StringText(1120036)), kTipGreen);
  // The bands do not overlap, so an id matches at most one and the loop can stop there. Ids in the
  // gaps, such as 8650002 or 8650038, end without the closing text.
  for (const auto& band : kClosingBands) {
    if (!InBand(id, band[0], band[1])) continue;
    const std::u16string closing = TooltipFormat(StringText(1015289));
    if (!closing.empty()) call.Value(closing, kTipGreen);
    break;
  }
}

}  // namespace vaelmoor
