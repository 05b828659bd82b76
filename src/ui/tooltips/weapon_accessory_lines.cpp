/*
 * Builds the tooltip of a section-16 item, coloured and extended by its options. Option bytes come
 * from call.item and, in cash shop mode, also from a block the port fills; a labelled byte above 0
 * turns the name yellow and opens the option rows at the end. Between them come the level, one
 * value that depends on the player's job, and the permitted kinds. Without player state the level,
 * job and weapon count as 0.
 */
#include <cstdint>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gui/cash_shop_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

struct OptionLabel {
  int index;
  int32_t text;
};
constexpr OptionLabel kOptionLabels[] = {{0, 1130152}, {1, 1130153}, {2, 1130154},  {3, 1130155},
                                         {4, 151000},  {5, 151001},  {13, 1130156}, {14, 1130157}};

bool AnyOptionAbove0(const int8_t* bytes) {
  for (const OptionLabel& label : kOptionLabels)
    if (bytes[label.index] > 0) return true;
  return false;
}

}  // namespace

void AddWeaponAccessoryLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<16>* record = GetItemDatabase().FindSection16(id);
  if (record == nullptr) return;
  const uint8_t* bytes = record->bytes;
  SetNoComparison(tooltip, call, 0);

  const bool inCashShop = call.cashShopMode != 0;
  // Zero-filled, so it holds no option outside the cash shop; its 20 bytes cover the highest
  // labelled index, 14.
  int8_t block[20] = {};
  if (inCashShop) GetCashShopPort().OptionBlock(block);
  const bool optionTest =
      AnyOptionAbove0(call.item.OptionBytes) || (inCashShop && AnyOptionAbove0(block));

  const MyInfoState* state = g_pMyInfoState;
  const int32_t weapon = state != nullptr ? state->Pockets().equipment[0].itemId : 0;
  uint32_t colour = 0xFF54B1FF;
  // Options win over the slot test: an item with one gets a yellow name even if it does not go
  // with the weapon in equipment entry 0.
  if (optionTest)
    colour = kTipYellow;
  else if (!IsItemAllowedInSlot(weapon, id))
    colour = kTipRed;
  call.SelectFont(5);
  call.Paragraph(TooltipFormat(u"%s", record->name), 0x11000, 0.8f, colour);
  call.SelectFont(6);

  const uint8_t level = static_cast<uint8_t>(RecordValueAt(16, bytes, 0x44));
  const uint8_t ownLevel = state != nullptr ? state->Character().level : 0;
  call.Label(StringText(220006));
  call.Value(TooltipFormat(u" %d", level), level <= ownLevel ? kTipWhite : kTipRed);

  const int32_t b = static_cast<int32_t>(GetItemDatabase().GetWeightedTotal(call.item));
  const uint8_t job = state != nullptr ? state->Character().job1 : 0;
  const bool alternative = job == 3 || job == 8;
  const int32_t r = static_cast<int32_t>(RecordValueAt(16, bytes, alternative ? 0x50 : 0x4e));
  // A record value of 0 hides the row altogether, even when b is above 0.
  if (r > 0) {
    call.Label(StringText(alternative ? 1015026 : 1015003));
    if (b > 0) {
      // The sum comes first and the bonus after it: r = 120 and b = 15 show 135, then +15 in red.
      call.LineAlt(TooltipFormat(u" %d", r + b), 0x10000, 1.0f, kTipWhite);
      call.Value(TooltipFormat(alternative ? u"+%d" : u" +%d", b), kTipRed);
    } else {
      call.Value(TooltipFormat(u" %d", r + b));
    }
  }

  call.LineAlt(TooltipFormat(u"%s ", StringText(1130151)), 0x10000, 1.0f, 0xFFB1A7FF);
  call.Value(TooltipFormat(u"%s", BuildUsableKindList(id)));
  call.Value(TooltipFormat(StringText(1074281)), kTipGreen);
  if (InBand(id, 7419001, 7419184)) {
    std::u16string extra = TooltipFormat(StringText(1015289));
    // Caps the text at 255 UTF-16 units; a text of 300 loses its last 45.
    if (extra.size() > 255) extra.resize(255);
    if (!extra.empty()) call.Value(extra, kTipGreen);
  }
  if (!optionTest) return;
  for (const OptionLabel& label : kOptionLabels) {
    // In the cash shop the number shown comes from the block, elsewhere from the item; 0 and
    // negative values get no row.
    const int8_t v = inCashShop ? block[label.index] : call.item.OptionBytes[label.index];
    if (v <= 0) continue;
    call.LineAlt(StringText(label.text), 0x10000, 1.0f, kTipYellow);
    call.Value(TooltipFormat(u" : %d", static_cast<int32_t>(v)));
  }
}

}  // namespace vaelmoor
