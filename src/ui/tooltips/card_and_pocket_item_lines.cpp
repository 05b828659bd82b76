/*
 * Fills in the sell price and text lines for items of sections 17, 15 and 13. Each function finds
 * the record by the call's item id, reads its fields by number, writes the name line and then the
 * details. An unknown id adds no lines, but the section 15 and 13 functions still turn the
 * comparison off.
 */
#include <string>

#include "field/server_text_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/ui_state.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

namespace {

// Fields by their number in the item file.
constexpr int kS17Price = 3;
constexpr int kS15FirstNumber = 4;  // three u16 numbers
constexpr int kS15Price = 7;
constexpr int kS15Text = 18;
constexpr int kS13SellValue = 4;
constexpr int kS13Description = 15;

// The product is truncated, so 999 gives 199 and 4 gives 0. The float 0.2f is slightly more than a
// fifth, which shows at large prices: 400,000,000 gives 80,000,001. Using a double constant would
// change such results.
int32_t PocketItemFifth(uint32_t price) {
  return static_cast<int32_t>(static_cast<double>(price) * static_cast<double>(0.2f));
}

// Font 5 is for the name alone; switching to 6 afterwards sets the font for the lines the caller
// adds next.
void PocketItemNameLine(ItemTooltipCall& call, const std::u16string& name) {
  call.SelectFont(5);
  call.Paragraph(name, 0x11000, 0.8f, 0xFF54B1FF);
  call.SelectFont(6);
}

}  // namespace

void AddCardItemLines(ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  const ItemRecord<17>* record = GetItemDatabase().FindSection<17>(id);
  if (record == nullptr) return;
  call.sellPrice =
      PocketItemFifth(static_cast<uint32_t>(ReadItemField(17, record->bytes, kS17Price)));
  PocketItemNameLine(call, TooltipFormat(u"%s", record->name));
  // The dictionary's name of the card's monster, at most 63 characters; empty when unknown.
  std::u16string entry = GetServerTextPort().MonsterDictionaryName(id);
  if (entry.size() > 63) entry.resize(63);
  // The tens digit of the id is the piece number: an id ending in 37 is piece 3. Piece 0 uses a
  // text without a number.
  const int32_t piece = (id / 10) % 10;
  if (piece == 0)
    call.Value(TooltipFormat(StringText(1031001), entry), kTipGreen);
  else
    call.Value(TooltipFormat(StringText(1031006), entry, piece), kTipGreen);
  if (GetMonsterDictionaryPort().HasPiece(id))
    call.Value(TooltipFormat(StringText(1073067)), kTipRed);
}

void AddPetPocketItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (const ItemRecord<15>* record = GetItemDatabase().FindSection<15>(call.itemId)) {
    const uint8_t* bytes = record->bytes;
    call.sellPrice = PocketItemFifth(static_cast<uint32_t>(ReadItemField(15, bytes, kS15Price)));
    PocketItemNameLine(call, TooltipFormat(u"%s", record->name));
    call.LineAlt(StringText(1015039), 0x10000, 1.0f, 0xFFB1A7FF);
    call.Value(TooltipFormat(u"%s", ItemRecordText(15, bytes, kS15Text)));
    static constexpr int32_t kLabels[3] = {1015003, 1015036, 1015076};
    // Reads fields 4, 5 and 6, each paired with the label at the same position. A zero drops its
    // label along with the number, so no empty heading remains.
    for (int i = 0; i < 3; ++i) {
      const int32_t number = static_cast<int32_t>(ReadItemField(15, bytes, kS15FirstNumber + i));
      if (number == 0) continue;
      call.LineAlt(StringText(kLabels[i]), 0x10000, 1.0f, 0xFFB1A7FF);
      call.Value(TooltipFormat(u"%d", number));
    }
  }
  // Outside the record test, so it applies to an unknown id as well.
  SetNoComparison(tooltip, call, 1);
}

void AddSpecialPocketItemLines(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const int32_t id = call.itemId;
  if (const ItemRecord<13>* record = GetItemDatabase().FindSection<13>(id)) {
    const uint8_t* bytes = record->bytes;
    // This section's sell value is used as stored, not cut to a fifth as in the other two, and
    // item 8990111 is always priced 0.
    call.sellPrice =
        id == 8990111 ? 0 : static_cast<int32_t>(ReadItemField(13, bytes, kS13SellValue));
    std::u16string name = TooltipFormat(u"%s", record->name);
    if (call.item.ExpireTime > 0) {
      name = TooltipFormat(u"%s%s", name, StringText(1130128));
      // Measured after the suffix is added, so the width covers the longer name. Without a text
      // renderer the width stays as it was.
      if (CTextRenderer* r = GetGuiServices().textRenderer) call.SetWidth(r->GetTextWidth(name));
    }
    PocketItemNameLine(call, name);
    call.Value(TooltipFormat(u"%s", ItemRecordText(13, bytes, kS13Description)), kTipGreen);
    if (id == 8980097)
      call.Value(TooltipFormat(StringText(1140345), GetUiState().NpcDialogueItemCount), kTipYellow);
  }
  // Set in the comparison pass too.
  tooltip.noComparison = 1;
}

}  // namespace vaelmoor
