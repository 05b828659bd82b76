/*
 * Keeps the slot rows of the personal shop dialog, turns a press on a slot into placing the held
 * item or choosing a row to buy, and leaves row drawing to a port. Rows enter through AddItem,
 * which copies a finished record, or InsertRecordItem, which rearranges an own-shop record into
 * the same layout. HandleMouse passes a press to PressOnShopSlot, where the dialog's mode value
 * leads on to PlaceHeldItem or ChooseForBuying. Results travel through shared GUI state:
 * HeldItemRef, HoverItemPos and ShopChoice. Placing ends with the price dialog open; no slot is
 * filled here.
 */
#include "gui/gui_list_box_pshop.h"

#include <array>
#include <cstring>
#include <new>

#include "device/sound_front_ends.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_rules_port.h"
#include "gui/list_rows.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "gui/personal_shop_ids.h"
#include "gui/pshop_row_port.h"
#include "gui/tooltip_state.h"
#include "platform/format.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

// References into g_GuiState, so a write through these names changes the one shared copy.
int32_t& PrivateShopState = g_GuiState.privateShopState;
int32_t& PrivateShopSecondState = g_GuiState.privateShopSecondState;
ShopChoiceRecord& ShopChoice = g_GuiState.shopChoice;

namespace {

constexpr uint32_t kShopDialogId = kPersonalShopDialogId;
constexpr uint32_t kShopListId = kPersonalShopSellList;
constexpr uint32_t kPriceDialogId = kPersonalShopPriceDialogId;
// The shop-item record's text: at most 19 characters and its terminator.
constexpr size_t kSummaryTextOffset = 96;
constexpr size_t kSummaryTextBytes = 20;

// Copies bytewise because a field may lie at an unaligned address. Nothing checks the range, so
// the caller must keep offset plus size inside the record.
template <typename T>
T Read(const uint8_t* p, size_t offset) {
  T v;
  std::memcpy(&v, p + offset, sizeof(T));
  return v;
}

// The far edges are outside: with cell.left 100 and w 34, px 100 to 133 hits and 134 misses.
bool InSquare(int32_t px, int32_t py, const Rect& cell, int32_t w, int32_t h) {
  return px >= cell.left && px < cell.left + w && py >= cell.top && py < cell.top + h;
}

bool ShopPocket(uint8_t pocket) {
  return (pocket >= 1 && pocket <= 5) || pocket == 12 || pocket == 13;
}

// Also drops the held item, so a caller must be done with HeldItemRef before refusing.
void Refuse(int32_t textId) {
  MainNoticeLines.AddLine(StringText(textId), 255, 50, 50, 1600);
  PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
  HeldItemRef.Clear();
}

}  // namespace

// The member initializer has already zeroed summary; only these two fields need -1. A record
// copied in later overwrites both.
PShopListItem::PShopListItem() {
  const int32_t minusOne = -1;
  const int16_t minusOneShort = -1;
  std::memcpy(summary + 36, &minusOne, 4);
  std::memcpy(summary + 64, &minusOneShort, 2);
}

int32_t PShopListItem::SummaryItemId() const {
  return Read<int32_t>(summary, 0);
}

// Looks at the members, not at summary. A row from InsertRecordItem has slotA 0 and so never
// counts as free here.
bool PShopListItem::IsFree() const {
  return slotA == -1 && slotB == -1 && value <= 0 && price <= 0;
}

CGUIListBoxPShop::CGUIListBoxPShop(CGUIDialog* owner)
    : CGUIListBoxBase(owner, kGuiListBoxPShop, false) {}

CGUIListBoxPShop::~CGUIListBoxPShop() {
  RemoveAllItems();
}

HRESULT CGUIListBoxPShop::AddItem(int16_t a, int16_t b, uint32_t priceLow, uint32_t priceHigh,
                                  uint32_t value, const uint8_t* record) {
  auto* item = new (std::nothrow) PShopListItem();
  if (item == nullptr) return E_OUTOFMEMORY;
  item->slotA = a;
  item->slotB = b;
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // High 1 and low 5 give 4294967301.
  item->price = static_cast<int64_t>((static_cast<uint64_t>(priceHigh) << 32) | priceLow);
  item->value = static_cast<int32_t>(value);
  if (record != nullptr) {
    std::memcpy(item->summary, record, kShopItemRecordSize);
    // The record's name is cut to its field: a record without a terminator ends there.
    item->summary[kSummaryTextOffset + kSummaryTextBytes - 1] = 0;
  }
  return AppendOwnedRow(items, item, scrollBar);
}

// Moves each field from its place in the 128-byte source to its ShopItemField place. The price
// ends up in summary only; the price and value members stay 0.
HRESULT CGUIListBoxPShop::InsertRecordItem(int32_t at, const uint8_t* r) {
  if (r == nullptr) return E_INVALIDARG;
  auto* item = new (std::nothrow) PShopListItem();
  if (item == nullptr) return E_OUTOFMEMORY;
  item->slotB = static_cast<int16_t>(at);
  item->slotA = 0;
  uint8_t* s = item->summary;
  std::memcpy(s + 0, r + 0, 4);
  // Source byte 4 goes to 18 and the ten bytes from 5 go to 8 to 17, so the two neighbours swap
  // order.
  s[18] = r[4];
  std::memcpy(s + 8, r + 5, 10);
  std::memcpy(s + 4, r + 16, 2);
  std::memcpy(s + 6, r + 20, 2);
  std::memcpy(s + 20, r + 24, 8);
  s[19] = r[32];
  std::memcpy(s + 28, r + 36, 16);
  std::memcpy(s + 44, r + 52, 20);
  std::memcpy(s + 64, r + 72, 2);
  std::memcpy(s + 68, r + 76, 28);
  // Stops at the terminator or after 19 characters, which keeps the last byte of the field zero
  // even when the source has no terminator.
  size_t len = 0;
  while (len + 1 < kSummaryTextBytes && r[104 + len] != 0) ++len;
  std::memset(s + kSummaryTextOffset, 0, kSummaryTextBytes);
  std::memcpy(s + kSummaryTextOffset, r + 104, len);
  std::memcpy(s + 116, r + 124, 4);
  return InsertOwnedRow(items, at, item, scrollBar);
}

void CGUIListBoxPShop::RemoveItem(int32_t at) {
  RemoveOwnedRow(items, at, scrollBar, selected);
}

// Deletes the rows before dropping the pointers; any pointer obtained from GetItem is dead
// afterwards. The indexes return to -1 because they would name rows that are gone.
void CGUIListBoxPShop::RemoveAllItems() {
  for (int32_t i = 0; i < items.GetSize(); ++i) delete items.GetAt(i);
  items.RemoveAll();
  selected = -1;
  hover = -1;
  scrollBar.SetTrackRange(0, 1);
}

// Clamps to the list: with 5 rows, -3 selects 0 and 9 selects 4. An empty list keeps the old
// selection.
void CGUIListBoxPShop::SelectItem(int32_t at) {
  const int32_t n = items.GetSize();
  if (n == 0) return;
  selected = at < 0 ? 0 : (at >= n ? n - 1 : at);
}

// The item id must be stored before the pocket is looked up from it. The row is kept in one byte,
// so it has to stay below 256.
void CGUIListBoxPShop::ChooseForBuying(int32_t row) {
  ShopChoice.row = static_cast<uint8_t>(row);
  const PShopListItem* item = items.GetAt(row);
  ShopChoice.itemId = item != nullptr ? item->SummaryItemId() : -1;
  ShopChoice.pocket = static_cast<uint8_t>(GetItemRulesPort().GetItemPocket(ShopChoice.itemId));
  PlaySound2D(403, "sound/Ui_Effect/UI_itemselect.wav", 0, 0);
}

// Tests whether the held item may be offered, then opens the price dialog with the count filled
// in. It answers true on every path, refusals included, and HeldItemRef stays set while the price
// is being entered.
bool CGUIListBoxPShop::PlaceHeldItem() {
  std::array<uint8_t, kInventoryRecordSize> record{};
  const bool readable =
      GetOwnStatePort().GetItemRecord(HeldItemRef.container, HeldItemRef.cell, record.data());
  if (readable && Read<int32_t>(record.data(), 0) <= 0) HeldItemRef.Clear();
  const int32_t id = HeldItemRef.itemId;
  ItemRulesPort& rules = GetItemRulesPort();
  // One match is enough to refuse. Both id ranges include their ends, and byte 38 counts only for
  // items without flag 2.
  const bool bound = (!rules.IsItemFlag2(id) && record[38] == 0) ||
                     Read<int16_t>(record.data(), 52) == 1 || (id >= 8843801 && id <= 8843804) ||
                     (id >= 8843901 && id <= 8843904) || rules.CheckItemUse2(id) ||
                     rules.IsItemKind7(id);
  if (bound) {
    Refuse(1074315);
    return true;
  }
  if (Read<int32_t>(record.data(), 172) > 0) {
    Refuse(1075008);
    return true;
  }
  CGUIDialog* price = FindDialog(kPriceDialogId);
  if (price == nullptr) return true;
  price->SetVisible(1);
  CGUIIMEEditBox* amount = price->GetIMEEditBox(kPersonalShopPriceCountEdit);
  if (amount != nullptr) amount->buffer.Clear();
  if (CGUIIMEEditBox* each = price->GetIMEEditBox(kPersonalShopPricePriceEdit))
    each->buffer.Clear();
  // Focus is taken from the former top dialog and its control before the price dialog claims it;
  // the amount box can then receive the typing.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  CGUIDialog::ClearFocus();
  price->focus = 1;
  price->Refresh();
  if (amount != nullptr) {
    price->RequestFocus(amount);
    // A stack of 25 is offered as "25"; when the record could not be read the box starts at "1".
    const std::u16string count =
        readable ? FormatW(u"%d", static_cast<int32_t>(Read<int16_t>(record.data(), 40))) : u"1";
    amount->buffer.SetText(count.data(), static_cast<int32_t>(count.size()));
  }
  return true;
}

// Mode 0 only places items, mode 1 places or chooses for buying, and other values, such as the -1
// of an absent dialog, just swallow the press.
bool CGUIListBoxPShop::PressOnShopSlot(int32_t row) {
  CGUIDialog* shop = FindDialog(kShopDialogId);
  const int32_t mode = shop != nullptr ? shop->gameValues[0] : -1;
  const bool holding = HeldItemRef.itemId > 0;
  const PShopListItem* item = items.GetAt(row);
  if (mode == 0) {
    if (!holding || !ShopPocket(HeldItemRef.container) || PrivateShopState == 2) {
      HeldItemRef.Clear();
      return true;
    }
    // A taken slot answers false and leaves the item held, so the player can try another slot.
    if (item == nullptr || !item->IsFree()) return false;
    return PlaceHeldItem();
  }
  if (mode == 1) {
    if (!holding || !ShopPocket(HeldItemRef.container) || PrivateShopSecondState == 2) {
      ChooseForBuying(row);
      return true;
    }
    // Emptiness is read from the record here, not from IsFree, because converted rows carry slotA
    // 0. Id, price and count must all be zero or less.
    if (item == nullptr || item->SummaryItemId() > 0 || Read<int64_t>(item->summary, 20) > 0 ||
        Read<int16_t>(item->summary, 6) > 0)
      return false;
    OwnStatePort& own = GetOwnStatePort();
    if (!own.FindItemInRange8996()) {
      MainNoticeLines.AddLine(StringText(1040022), 200, 0, 0, 1600);
      return false;
    }
    // Rows 0 to 5 need neither item, rows 6 to 11 need the first, and rows from 12 on need both.
    // The held item is kept after this message.
    if ((row >= 6 && !own.HasItemRange8950201()) || (row >= 12 && !own.HasItemRange8950231())) {
      MainNoticeLines.AddLine(StringText(1074205), 200, 0, 0, 1600);
      return false;
    }
    return PlaceHeldItem();
  }
  return true;
}

bool CGUIListBoxPShop::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                   int64_t lParam) {
  bool answer = false;
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  const int32_t count = items.GetSize();
  switch (message) {
    case WM_MOUSEMOVE: {
      if (ContainsPoint(px, py)) OnMouseEnter();
      // Runs before the row tests so the scroll bar also gets moves that lie outside the rows.
      scrollBar.HandleMouse(message, px, py, wParam, lParam);
      if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
      const int32_t row = RowAtPoint(py);
      if (!RowIsValid(row, count)) {
        hover = -1;
        HoverItemPos = ItemPos{};
        HeldSlotContent.Clear();
        return false;
      }
      const Rect cell = RowRect(row);
      // The sell list reacts on the 34-pixel icon only, the browse list on a strip 140 wide.
      // Containers 11 and 10 in HoverItemPos tell the two apart.
      if (id == kPersonalShopSellList || id == kPersonalShopBrowseList) {
        const bool inside = id == kPersonalShopSellList ? InSquare(px, py, cell, 34, 34)
                                                        : InSquare(px, py, cell, 140, 34);
        hover = inside ? row : -1;
        HoverItemPos = inside ? ItemPos{static_cast<int16_t>(id == kPersonalShopSellList ? 11 : 10),
                                        static_cast<int16_t>(row), kPersonalShopDialogId}
                              : ItemPos{-1, -1, -1};
      } else if (id == kSkillWindowList && InSquare(px, py, cell, 34, 34)) {
        hover = row;
      } else {
        HeldSlotContent.Clear();
      }
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
      const int32_t row = RowAtPoint(py);
      if (!RowIsValid(row, count)) return false;
      // Swallowed, so the second press of a double click does not place or choose again.
      if (message == WM_LBUTTONDBLCLK) return true;
      const Rect cell = RowRect(row);
      const bool square = id == kSkillWindowList || id == kPersonalShopSellList;
      if (square ? !InSquare(px, py, cell, 34, 34) : !PtInRect(cell, px, py)) return true;
      selected = row;
      if (id != kShopListId) return true;
      return PressOnShopSlot(row);
    }
    case WM_LBUTTONUP:
      if (PShopListItem* item = items.GetAt(selected)) item->clicked = 1;
      return true;
    case WM_MOUSEWHEEL: {
      ScrollListByWheel(scrollBar, wParam);
      return true;
    }
    default:
      return false;
  }
}

void CGUIListBoxPShop::Render() {
  if (!visible) return;
  const int32_t count = items.GetSize();
  if (count > 0) {
    // Sized once per process, as the single-column list is, by its own flag.
    if (!g_GuiState.pShopPageSizedOnce) {
      g_GuiState.pShopPageSizedOnce = 1;
      const int32_t h = rcScreen.bottom - rcScreen.top;
      // A list 340 high with rows of 34 gets a page of 10; the test avoids dividing by zero. The
      // page size is set first because the position limit and thumb follow from it.
      scrollBar.pageSize = rowHeight > 0 ? h / rowHeight : h;
      scrollBar.Cap();
      scrollBar.UpdateThumbRect();
    }
    Rect row{textRect.left, textRect.top, textRect.right, textRect.top + rowHeight};
    const bool drawsRows = id == kShopListId || id == kPersonalShopBrowseList;
    PShopRowPort& port = GetPShopRowPort();
    for (int32_t i = scrollBar.position < 0 ? 0 : scrollBar.position;
         drawsRows && i < count && row.bottom <= textRect.bottom + inset + rows; ++i) {
      const PShopListItem* item = items.GetAt(i);
      if (item == nullptr) continue;
      port.DrawPShopRow(*this, i, *item, row);
    }
    if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  }
  // Applies to an empty list too; a bar or thumb too small to draw is left out.
  if (scrollBar.thumbRect.bottom - scrollBar.thumbRect.top >= 8 &&
      scrollBar.rcScreen.bottom - scrollBar.rcScreen.top >= 36)
    scrollBar.Render();
}

}  // namespace vaelmoor
