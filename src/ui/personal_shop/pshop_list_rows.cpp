/*
 * Draws the rows of the two personal shop lists, one call per row. DrawPShopRow picks the drawing
 * by list id, and the row rectangle doubles as a cursor: moving it down by rowHeight places the
 * next row. The own shop's list has two forms, chosen by the shop window's gameValues[0]: mode 0
 * takes count and price from the row's value and price members, while mode 1 and the visited shop
 * read them from the item record's fields. Covers, marks and right-aligned numbers are shared by
 * all these forms.
 */
#include "ui/personal_shop/pshop_list_rows.h"

#include <algorithm>
#include <string>

#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "gui/tooltip_state.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "ui/inventory/inventory_actions.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kShopDialog = kPersonalShopDialogId;
constexpr uint32_t kOwnShopList = kPersonalShopSellList;
constexpr uint32_t kVisitedList = kPersonalShopBrowseList;
// Shared sprite slots: "rare_inven.spr", "Socket_Equip.spr", "PersonalShop_select.spr",
// "img_lookchange_mark.spr".
constexpr int32_t kRareSlot = 298;
constexpr int32_t kSocketSlot = 676;
constexpr int32_t kSelectSlot = 769;
constexpr int32_t kLookChangeSlot = 889;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kOutline = 0xFF000000;

// Null stands for a slot with no frames, so callers test the result and skip the draw. The slot is
// used directly as an index and must lie inside the table.
jSprite* SharedSprite(int32_t slot) {
  jSprite& sprite = GlobalSpriteTable()[static_cast<size_t>(slot)];
  return sprite.frameCount > 0 ? &sprite : nullptr;
}

// The text starts at `right` minus its measured width: with right 257 and a width of 30 it starts
// at 227. The width depends on the selected font, so the font slot must be set before the call.
void RightAligned(int32_t right, int32_t y, const std::u16string& text, uint32_t flags,
                  uint32_t colour) {
  if (CTextRenderer* renderer = GetGuiServices().textRenderer)
    renderer->DrawText(right - renderer->GetTextWidth(text), y, text, flags, 1.0f, colour, 255,
                       kOutline);
}

// The small count in the icon's corner.
void CornerCount(int32_t count, int32_t left, int32_t top) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (count <= 0 || renderer == nullptr) return;
  SelectGuiFontSlot(1);
  renderer->DrawText(left + 3, top + 3, FormatW(u"%d", count), 0x10001, 0.54f, kWhite, 255,
                     kOutline);
  // The font slot is shared state. Back to slot 0, which DrawPShopRow selected for the row, or the
  // larger numbers drawn next would be measured and drawn in slot 1.
  SelectGuiFontSlot(0);
}

void Cover(int32_t left, int32_t top, uint32_t rgb) {
  if (jSprite* white = GetGuiServices().fillSprite) {
    white->DrawFrameRegionCentered(0, left + 20, top + 21, 34, 34, 0, BlinkColour(rgb));
  }
}

// Red when the dictionary holds the item's piece; pink over a worn-out section-7 item.
void Covers(const PShopListItem& item, int32_t left, int32_t top) {
  const int32_t id = item.SummaryItemId();
  if (GetMonsterDictionaryPort().HasPiece(id)) Cover(left, top, 0xFF0000);
  // Both ends belong to the range: 8510000 can be tinted, 8610000 cannot. This test does not
  // depend on the red one, so an item that meets both gets pink drawn over red.
  if (id >= 8510000 && id <= 8609999 &&
      ProgressComplete(item.Field<int16_t>(ShopItemField::kDurability), MaxProgressOf(id)))
    Cover(left, top, 0xFF96FF);
}

// The marks over the icon; `useValueTwo` picks frame 29, `enchantY` places the rare and enchant
// marks.
void Marks(int32_t index, const PShopListItem& item, int32_t left, int32_t top, bool useValueTwo,
           int32_t enchantY) {
  const int32_t id = item.SummaryItemId();
  if (item.Field<int8_t>(ShopItemField::kRareFlag) > 0)
    if (jSprite* rare = SharedSprite(kRareSlot))
      rare->DrawFrameCentered(0, left + 20, top + enchantY);
  const int8_t enchant = item.Field<int8_t>(ShopItemField::kEnchantLevel);
  // Needs both a level and its flag. Frames count from 0, so level 1 draws frame 0 and level 7
  // draws frame 6.
  if (enchant != 0 && item.Field<uint8_t>(ShopItemField::kEnchantFlag) != 0)
    if (jSprite* marks = GetGuiServices().enchantSprite)
      marks->DrawFrameCentered(enchant - 1, left + 20, top + enchantY);
  if (jSprite* marker = GetGuiServices().markerSprite) {
    if (item.Field<uint8_t>(ShopItemField::kMarkFlag) != 0)
      marker->DrawFrameCentered(16, left + 20, top + 21);
    const int32_t use = GetItemDatabase().CheckItemUse(id);
    // At most one use mark is drawn, and the order of the tests ranks them: a CheckItemUse result
    // of 2 wins over useValueTwo, which wins over a result of 1. For example, use 1 with
    // useValueTwo set gives frame 29, not 14; -1 draws nothing.
    const int32_t frame = use == 2 ? 28 : useValueTwo ? 29 : use == 1 ? 14 : -1;
    if (frame >= 0) marker->DrawFrame(frame, left + 25, top + 27);
  }
  const int32_t socket = item.Field<int32_t>(ShopItemField::kSocketItem);
  // The socket picture shows only while the tooltip target is this row. The target is matched by
  // row number and by the shop dialog's id, not by the list's id.
  if (ItemTooltipTarget.index.second >= 0 && ItemTooltipTarget.index.second == index &&
      ItemTooltipTarget.controlId == static_cast<int32_t>(kShopDialog) && socket > 0) {
    const int32_t frame = ClassifyItemIdRange(static_cast<uint32_t>(socket));
    if (jSprite* sockets = SharedSprite(kSocketSlot); sockets != nullptr && frame >= 0)
      sockets->DrawFrameCentered(frame, left + 20, top + 21);
  }
  if (item.Field<int32_t>(ShopItemField::kLookChange) > 0)
    if (jSprite* look = SharedSprite(kLookChangeSlot)) look->DrawFrame(0, left + 25, top + 27);
}

bool UseValueTwo(const PShopListItem& item) {
  return item.Field<uint16_t>(ShopItemField::kUseValue) == 2;
}

// The seller's own item behind a row: at its (pocket, slot), else the stored item of that id.
bool OwnItemUseValueTwo(const PShopListItem& item) {
  const MyInfoState* own = g_pMyInfoState;
  if (own == nullptr) return false;
  // Both records start zeroed, so a lookup that writes nothing leaves Restriction at 0 and counts
  // as no match.
  ItemData record{};
  own->GetItemRecord(record, item.slotA, item.slotB);
  if (record.Restriction == 2) return true;
  ItemData stored{};
  own->GetStoredItem(stored, item.SummaryItemId());
  return stored.Restriction == 2;
}

// Slots 0 to 5 are never dimmed. Slots 6 to 11 need an item of the 8950201 range, and slots from
// 12 up need that and one of the 8950231 range, since both tests apply to them. Slot 12 with only
// the second item is still dimmed. Without player state neither item counts, so everything past
// slot 5 is dimmed.
bool SlotDimmed(const PShopListItem& item) {
  const MyInfoState* own = g_pMyInfoState;
  const bool wideShop = own != nullptr && own->HasItemRange8950201();
  const bool widestShop = own != nullptr && own->HasItemRange8950231();
  return (item.slotB > 5 && !wideShop) || (item.slotB > 11 && !widestShop);
}

}  // namespace

void PShopListRows::DrawPShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                                 Rect& row) {
  SelectGuiFontSlot(0);
  if (list.id == kVisitedList) {
    DrawVisitedRow(list, index, item, row);
  } else if (list.id == kOwnShopList) {
    DrawOwnShopRow(list, index, item, row);
  } else {
    // A list with any other id draws nothing but still uses up the row's height.
    OffsetRect(row, 0, list.rowHeight);
  }
}

void PShopListRows::DrawVisitedRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                                   Rect& row) {
  const int32_t id = item.SummaryItemId();
  const int32_t left = row.left;
  const int32_t top = row.top;
  if (id <= 0) {
    OffsetRect(row, 0, list.rowHeight);
    return;
  }
  // Drawn before the icon and the numbers so that the highlight lies beneath them.
  if (index == list.selected)
    if (jSprite* select = SharedSprite(kSelectSlot)) select->DrawFrame(0, left, top);
  jSprite* icon = GetItemIconSprite(id);
  if (icon == nullptr) return;
  icon->DrawFrameCentered(0, left + 20, top + 21);
  Covers(item, left, top);
  RightAligned(left + 157, top + 6,
               FormatW(u"%d", static_cast<int32_t>(item.Field<int16_t>(ShopItemField::kCount))),
               0x10001, kWhite);
  const auto price = item.Field<int64_t>(ShopItemField::kPrice);
  RightAligned(left + 169, top + 24, FormatNumberWithCommas(price), 0x10001,
               CodeByAmountThreshold(price));
  Marks(index, item, left, top, UseValueTwo(item), 20);
  OffsetRect(row, 0, list.rowHeight);
}

void PShopListRows::DrawOwnShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                                   Rect& row) {
  const int32_t id = item.SummaryItemId();
  const int32_t left = row.left;
  const int32_t top = row.top;
  CGUIDialog* shop = FindDialog(kShopDialog);
  // -1 stands for a missing or hidden shop window; such rows take their height and draw nothing.
  const int32_t mode = shop != nullptr && shop->visible ? shop->gameValues[0] : -1;
  if (id < 0 || (mode != 0 && mode != 1)) {
    OffsetRect(row, 0, list.rowHeight);
    return;
  }
  // Id 0 passes the check above, so mode 1 can still draw a slot that holds no item, dimmed if
  // need be; only its icon is left out.
  jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
  if (mode == 0) {
    if (icon == nullptr) return;
    icon->DrawFrameCentered(0, left + 20, top + 21);
    CornerCount(item.value, left, top);
    Covers(item, left, top);
    RightAligned(left + 159, top + 6, FormatW(u"%d", item.value), 0x1, kWhite);
    RightAligned(left + 169, top + 24, FormatNumberWithCommas(item.price), 0x1,
                 CodeByAmountThreshold(item.price));
    // A count of 0 darkens part of the row. The fill comes after the icon and covers but before
    // the marks, which therefore keep their full brightness.
    if (item.value == 0)
      if (jSprite* white = GetGuiServices().fillSprite)
        white->DrawFrameStretched(0, left + 2, top + 2, 139, 35, 0, 0x96323232);
    // Unlike the other forms, this one looks up the seller's own item through the row's pocket and
    // slot instead of reading kUseValue from the row.
    Marks(index, item, left, top, OwnItemUseValueTwo(item), 20);
    OffsetRect(row, 0, list.rowHeight);
    return;
  }
  if (SlotDimmed(item)) {
    if (jSprite* white = GetGuiServices().fillSprite)
      white->DrawFrameStretched(0, left + 2, top + 2, 35, 35, 0, 0x7FFFFFFF);
    // The alpha byte 0x7F is 127 of 255, so the icon is drawn at about half strength over the pale
    // square.
    if (icon != nullptr)
      icon->DrawFrameEx2(0, left + 20, top + 20, 0, 1.0f, 0.0f, 0x7FFFFFFF, 0.0f, 0.0f);
  } else if (icon != nullptr) {
    icon->DrawFrameCentered(0, left + 20, top + 20);
  }
  const int16_t count = item.Field<int16_t>(ShopItemField::kCount);
  CornerCount(count, left, top);
  Covers(item, left, top);
  RightAligned(left + 159, top + 6, FormatW(u"%d", static_cast<int32_t>(count)), 0x1, kWhite);
  const auto price = item.Field<int64_t>(ShopItemField::kPrice);
  RightAligned(left + 168, top + 24, FormatNumberWithCommas(price), 0x1,
               CodeByAmountThreshold(price));
  const ItemDragRef& marked = MarkedItemRef;
  // Draws the icon a second time, 1.35 times as large and slightly transparent, on the row whose
  // index equals the marked cell. The casts read the low byte as signed, so a container or cell of
  // 255 becomes -1 and marks no row.
  if (marked.itemId > 0 && GetItemIconSprite(marked.itemId) != nullptr &&
      static_cast<int8_t>(marked.container) >= 0 && static_cast<int8_t>(marked.cell) >= 0 &&
      marked.cell == index && icon != nullptr)
    icon->DrawFrameEx2(0, left + 17, top + 17, 0, 1.35f, 0.0f, 0xC8FFFFFF, 0.0f, 0.0f);
  Marks(index, item, left, top, UseValueTwo(item), 21);
  OffsetRect(row, 0, list.rowHeight);
}

}  // namespace vaelmoor
