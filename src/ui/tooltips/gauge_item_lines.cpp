#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Fields of the section-7 record by their number in the item file.
constexpr int kS7Gender = 3;
constexpr int kS7Maximum = 4;
constexpr int kS7Price = 6;
constexpr int kS7Description = 17;

// The step of the two ten-id series: the id ending in 011 is step 10, the one ending in 101
// step 1; 0 for any other id.
int32_t GaugeSeriesStep(int32_t id) {
  for (int32_t last : {8510101, 8530101}) {
    const int32_t back = last - id;
    if (back >= 0 && back <= 90 && back % 10 == 0) return back / 10 + 1;
  }
  return 0;
}

}  // namespace

int32_t GaugeFillPercent(uint32_t maximum, int32_t counter) {
  if (maximum == 0 || counter <= 0) return 0;
  return static_cast<int32_t>(100.0 / (static_cast<double>(maximum) / counter));
}

void AddGaugeItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<7>* record = GetItemDatabase().FindSection<7>(id);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  const uint32_t price = static_cast<uint32_t>(ReadItemField(7, bytes, kS7Price));
  call.sellPrice = static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
  const uint8_t gender = static_cast<uint8_t>(ReadItemField(7, bytes, kS7Gender));
  const uint8_t ownGender = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f,
                 gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
  call.SelectFont(6);

  if (!InBand(id, 8520000, 8529999)) {
    // An id outside both series has no step: its row has no text of its own and is left out.
    if (const int32_t step = GaugeSeriesStep(id); step > 0) {
      call.Label(StringText(1015022));
      call.Value(TooltipFormat(u" %d", step));
    }
  }
  const uint32_t maximum = static_cast<uint32_t>(ReadItemField(7, bytes, kS7Maximum));
  // A negative counter counts as empty.
  const int32_t counter = call.item.Progress > 0 ? call.item.Progress : 0;
  if (maximum != 0) {
    const int32_t p = GaugeFillPercent(maximum, counter);
    call.Icon(9, p, true);
    call.Icon(10, p, false);
    call.Label(StringText(1015010));
    call.Value(TooltipFormat(
        u" %d%%", static_cast<int32_t>(static_cast<uint32_t>(counter) * 100u / maximum)));
  }
  const std::u16string description = ItemRecordText(7, bytes, kS7Description);
  if (!description.empty()) call.Value(TooltipFormat(u"%s", description), kTipGreen);
  if (InBand(id, 8520000, 8529999) || InBand(id, 8530011, 8530101)) {
    call.Line(TooltipFormat(StringText(1074272)), 0x11000, 1.0f, 0xFFFF3C3C);
    if (maximum != 0) call.Value(TooltipFormat(StringText(1015310)), 0xFF3CFF3C);
  }
  SetNoComparison(tooltip, call, 1);
}

}  // namespace vaelmoor
