/*
 * Writes the price and title for look items of sections 9, 10 and 24, and one fixed line for item
 * 9800006. The title turns red when the record's gender does not match the character's.
 */
#include <cstdint>

#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {

namespace {

// Leaves the name unset when it returns null, so the name may be read only after the pointer test.
const uint8_t* FindLookRecord(int section, int32_t id, const char16_t** name) {
  const ItemDatabase& items = GetItemDatabase();
  auto take = [&](const auto* record) -> const uint8_t* {
    if (record == nullptr) return nullptr;
    *name = record->name;
    return record->bytes;
  };
  switch (section) {
    case 9:
      return take(items.FindSection9(id));
    case 10:
      return take(items.FindSection10(id));
    case 24:
      return take(items.FindSection24(id));
    default:
      return nullptr;
  }
}

}  // namespace

// The comparison flag is handled outside the record test, so sections other than 10 set it even
// when the id is not found.
void AddLookItemLines(CItemTooltip& tooltip, ItemTooltipCall& call, int section) {
  const char16_t* name = nullptr;
  if (const uint8_t* bytes = FindLookRecord(section, call.itemId, &name)) {
    call.sellPrice = ItemSellPrice(static_cast<uint32_t>(RecordValueAt(section, bytes, 0x44)));
    const uint8_t gender = static_cast<uint8_t>(RecordValueAt(section, bytes, 0x42));
    // Without an own state the sex counts as 0, so a title with a nonzero gender shows red. Gender
    // 0 never does.
    const uint8_t ownGender = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
    call.SelectFont(5);
    call.Paragraph(TooltipFormat(u"%s", name), 0x11000, 0.8f,
                   gender != 0 && gender != ownGender ? kTipRed : 0xFF54B1FF);
    call.SelectFont(6);
  }
  // Hair and skin are never compared; eyes leave the flag as it was.
  if (section != 10) SetNoComparison(tooltip, call, 1);
}

void AddItem9800006Lines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  call.SelectFont(6);
  call.Line(TooltipFormat(StringText(1046018)), 0x10000, 1.0f, kTipGreen);
  SetNoComparison(tooltip, call, 1);
}

}  // namespace vaelmoor
