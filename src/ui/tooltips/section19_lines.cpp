/*
 * Builds the tooltip of a section-19 item: name, required level, an optional timed block with
 * time, rank and two counters, then the description. Fields are read by their number in the item
 * file instead of by byte offset. The comparison flag is set at the very end, outside the record
 * test, so it also applies to an id without a record.
 */
#include <cstdint>

#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

struct RankText {
  int32_t text;
  uint32_t colour;
};
// Entry 0 belongs to rank 1, so the reader must subtract one after checking that the rank lies in
// 1 to 6.
constexpr RankText kRanks[6] = {{101031, 0xFFFF0000}, {101032, 0xFF00AAFF}, {101033, 0xFFFFFF00},
                                {101034, 0xFFFFFFFF}, {101035, 0xFFC832C8}, {101036, 0xFF00FF00}};

// The record's fields by their number in the item file: the level, the timed mark, the rank and
// the time.
constexpr int kS19Level = 3;
constexpr int kS19Timed = 9;
constexpr int kS19Rank = 10;
constexpr int kS19Time = 11;

}  // namespace

void AddSection19Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (const ItemRecord<19>* record = GetItemDatabase().FindSection19(call.itemId)) {
    const uint8_t* bytes = record->bytes;
    call.SelectFont(5);
    call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f, 0xFF54B1FF);
    call.SelectFont(6);
    const uint8_t level = static_cast<uint8_t>(ReadItemField(19, bytes, kS19Level));
    const uint8_t ownLevel =
        g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : uint8_t{0};
    call.Label(StringText(1015282));
    call.Value(TooltipFormat(u"%d", level), ownLevel < level ? kTipRed : kTipWhite);
    // A mark other than 1 drops the whole block, rank and counters included, not just the time.
    if (ReadItemField(19, bytes, kS19Timed) == 1) {
      const int32_t time = static_cast<int32_t>(ReadItemField(19, bytes, kS19Time, true));
      call.Label(StringText(1015283));
      // The time is split by 60 with the second part padded to two digits: 125 reads 2:05.
      call.Value(TooltipFormat(u"%3d:%02d", time / 60, time % 60));
      const int64_t rank = ReadItemField(19, bytes, kS19Rank);
      // A rank without a text of its own has no row.
      if (rank >= 1 && rank <= 6) {
        const RankText& shown = kRanks[rank - 1];
        call.Label(StringText(101030));
        call.Value(TooltipFormat(StringText(shown.text)), shown.colour);
      }
      const std::u16string step = StringText(1015472);
      call.Label(StringText(1015285));
      // The item stores both counters from 0 and the player sees them from 1, so a stored 0 prints
      // as 1.
      call.Value(TooltipFormat(u"%d %s", call.item.HeadValues[0] + 1, step));
      call.Label(StringText(1015286));
      call.Value(TooltipFormat(u"%d %s", call.item.HeadValues[1] + 1, step));
    }
    call.Value(TooltipFormat(u"%s", RecordDescription(19, bytes)), kTipGreen);
    // This closing line disappears while the NPC shop window is open.
    if (!IsDialogVisible(kNpcShopDialogId))
      call.Line(StringText(1015287), 0x11000, 1.0f, 0xFFFFFF3C);
  }
  SetNoComparison(tooltip, call, 1);
}

}  // namespace vaelmoor
