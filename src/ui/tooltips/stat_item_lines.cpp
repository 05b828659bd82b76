/*
 * Builds the tooltip of a section-11 item by reading its record at byte offsets and skipping
 * bonuses that are zero. The record supplies the price, name, seven bonuses and description, while
 * call.item supplies the upgrade and the option word of this one copy. An id without a section-11
 * record adds no rows.
 */
#include <cstdint>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "stage/stage_item_rules.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

void AddStatItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<11>* record = GetItemDatabase().FindSection11(id);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  SetNoComparison(tooltip, call, 0);
  call.sellPrice = ItemSellPrice(static_cast<uint32_t>(RecordValueAt(11, bytes, 0x54)));

  const uint8_t gender = static_cast<uint8_t>(RecordValueAt(11, bytes, 0x42));
  const uint8_t ownGender = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f,
                 gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
  call.SelectFont(6);

  static constexpr int32_t kLabels[7] = {1015096, 1015094, 1015013, 1015070,
                                         1015095, 1015077, 1015008};
  for (int i = 0; i < 7; ++i) {
    // The bonuses lie two bytes apart from 0x44 to 0x50, in the order of kLabels: i = 2 reads 0x48
    // and takes label 1015013.
    const int64_t bonus = RecordValueAt(11, bytes, 0x44 + 2 * static_cast<size_t>(i));
    if (bonus == 0) continue;
    call.Label(StringText(kLabels[i]));
    call.Value(TooltipFormat(u" %d", static_cast<int32_t>(bonus)));
  }
  const int8_t upgrade = call.item.HeadValues[0];
  if (upgrade > 0) {
    call.Label(StringText(1015077));
    // The upgrade gets rows of its own beside the record's bonuses, under two of the same labels:
    // an upgrade of 3 adds 300 here and 3 below.
    call.Value(TooltipFormat(u" %d", upgrade * 100));
    call.Label(StringText(1015094));
    call.Value(TooltipFormat(u" %d", static_cast<int32_t>(upgrade)));
  }
  if (!IsItemNotExcepted(id)) {
    call.Value(StringText(1080030), 0xFFFF3C3C);
    // Tested only for items that got the row above; a word of exactly 100 does not set the
    // highlight.
    if (call.item.OptionWords[2] > 100) call.boxHighlight = 1;
  }
  const std::u16string description = RecordDescription(11, bytes);
  if (!description.empty()) call.Value(TooltipFormat(u"%s", description), kTipGreen);
  if (InBand(id, 8718001, 8718003)) {
    const std::u16string closing = TooltipFormat(StringText(1015289));
    if (!closing.empty()) call.Value(closing, kTipGreen);
  }
}

}  // namespace vaelmoor
