/*
 * Builds the tooltip of a section-12 item from its raw record bytes: name, stats, extra lines for
 * one special id and the description. Rows are appended to the call as they are computed, so the
 * order of the statements is the order seen in the box. An id without a record leaves the call as
 * it came in, sale price included.
 */
#include <cstdint>

#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

void AddSection12Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const ItemRecord<12>* record = GetItemDatabase().FindSection12(call.itemId);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  SetNoComparison(tooltip, call, 0);
  call.sellPrice = ItemSellPrice(static_cast<uint32_t>(RecordValueAt(12, bytes, 0x54)));

  const uint8_t gender = static_cast<uint8_t>(RecordValueAt(12, bytes, 0x42));
  const int8_t ownGender =
      g_pMyInfoState != nullptr ? static_cast<int8_t>(g_pMyInfoState->Character().sex) : 0;
  call.SelectFont(5);
  // Gender 0 in the record suits everybody. While no player state is loaded the own gender counts
  // as 0, so a gendered item then gets the red name.
  call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f,
                 gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
  call.SelectFont(6);

  static constexpr int32_t kLabels[7] = {1015096, 1015094, 1015013, 1015070,
                                         1015095, 1015077, 1015008};
  for (int i = 0; i < 7; ++i) {
    // The stats lie two bytes apart, from 0x44 for the first label to 0x50 for the seventh, so
    // kLabels must keep the record's order.
    const int64_t stat = RecordValueAt(12, bytes, 0x44 + 2 * static_cast<size_t>(i));
    if (stat <= 0) continue;
    call.Label(StringText(kLabels[i]));
    call.Value(TooltipFormat(u" %d", static_cast<int32_t>(stat)));
  }
  if (call.itemId == 9419003) {
    call.Value(TooltipFormat(StringText(1072030)), kTipGreen);
    for (int32_t text : {1010218, 1010219, 1010220})
      call.Value(TooltipFormat(StringText(text)), 0xFFFF96FF);
  }
  const std::u16string description = TooltipFormat(u"%s", RecordDescription(12, bytes));
  if (!description.empty()) call.Value(description, kTipGreen);
}

}  // namespace vaelmoor
