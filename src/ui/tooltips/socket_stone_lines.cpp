/*
 * Builds the tooltip of a section-20 item, from the record lookup to the closing description.
 * AddSocketStoneLines sets the sell price on the call, then adds the name, the kind, the value,
 * the flag list and the green description through that same call. An id without a section-20
 * record returns early and changes neither the call nor the tooltip.
 */
#include <string>

#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/shared_lookups.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Fields of the section-20 record by their number in the item file.
constexpr int kS20Gender = 3;
constexpr int kS20Price = 7;
constexpr int kS20Description = 19;

// The texts of the entry's set flags joined by commas.
std::u16string GetSocketFlagList(uint32_t id) {
  static constexpr int32_t kTexts[11] = {1074521, 1074526, 1074522, 1074520, 1074525, 1074517,
                                         1074523, 1074524, 1074519, 1074518, 1016098};
  std::u16string list;
  for (int32_t k = 0; k < 11; ++k) {
    if (GetSocketFitFlag(id, k) == 0) continue;
    // Testing the list, not k, keeps out a leading comma when the first flags are unset: flags 2
    // and 5 give text 2, a comma, text 5.
    if (!list.empty()) list += u",";
    list += StringText(kTexts[k]);
  }
  return list;
}

}  // namespace

void AddSocketStoneLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<20>* found = GetItemDatabase().FindSection<20>(id);
  if (found == nullptr) return;
  const ItemRecord<20>& record = *found;
  const uint32_t price = static_cast<uint32_t>(ReadItemField(20, record.bytes, kS20Price));
  // The fraction is dropped, so a price of 9 gives 1.8 and sells for 1. The product fits int32_t
  // even for the largest uint32_t price.
  call.sellPrice = static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
  const uint8_t gender = static_cast<uint8_t>(ReadItemField(20, record.bytes, kS20Gender));
  // Without player state the own gender is 0, so a stone with a nonzero gender gets the red name.
  const uint8_t ownGender = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", record.name), 0x11000, 0.8f,
                 gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
  call.SelectFont(6);
  const uint32_t stone = static_cast<uint32_t>(id);
  // A stone without a kind label shows an empty label.
  call.Label(GetSocketKindText(stone));
  call.Value(TooltipFormat(u" %s", FormatItemText(stone, false)));
  call.Label(StringText(1015353));
  call.Value(TooltipFormat(u"%d", GetSocketValue(stone)));
  call.Label(StringText(1130147));
  call.Value(TooltipFormat(u"%s", GetSocketFlagList(stone)));
  call.Value(TooltipFormat(u"%s", ItemRecordText(20, record.bytes, kS20Description)), kTipGreen);
  if (id > 0) tooltip.noComparison = 1;
}

}  // namespace vaelmoor
