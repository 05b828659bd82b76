#include "ui/inventory/inven_list_box_mouse.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "gamedata/item_box_contents.h"
#include "gamedata/shared_lookups.h"
#include "gui/beauty_shop_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/inventory/bag_click_routing.h"
#include "ui/inventory/inven_list_box_double_click.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_use_service.h"
#include "ui/inventory/registration_grids.h"
#include "ui/inventory/trade_offer_grid.h"
#include "ui/inventory/warehouse_deposit.h"
#include "ui/inventory/warehouse_grid.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kBagList = kInventoryGrid;
constexpr uint32_t kBoxContentsList = kSelectBoxGrid;
// The dialogs that take an item from the bag by right click.
constexpr uint32_t kItemTargets[] = {kCaptionsDialogId, kTorvaMixtureDialogId, kLookChangeDialogId,
                                     kEquipRefineDialogId, kUpgradeItemDialogId};

bool AnyItemTargetOpen() {
  return std::any_of(std::begin(kItemTargets), std::end(kItemTargets),
                     [](uint32_t id) { return Visible(id); });
}

bool Refuse() {
  HeldItemRef.Clear();
  return false;
}

// The owner dialog of the list has its radio 11003 (the third pocket's tab) checked.
bool OwnerTabThreeChecked(const CGUIInvenListBox& list) {
  if (list.dialog == nullptr) return false;
  const CGUIRadioButton* radio = list.dialog->GetRadioButton(kInventoryPocket3Tab);
  return radio != nullptr && radio->checked != 0;
}

// One of the item-process window's cells 800001-800004 exists.
bool AnyProcessCell() {
  const CGUIDialog* window = FindDialog(kCaptionsDialogId);
  if (window == nullptr) return false;
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell4; ++id)
    if (window->GetSlot(id) != nullptr) return true;
  return false;
}

bool OwnPlayerBusy() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr &&
         g_pMyStage->LocalPlayer->GetStatusValue() > 0;
}

// The auction sell window's cell gives its item back (emptied, its price cleared); true when
// it held one.
bool EmptyAuctionSellCell() {
  if (!Visible(kAuctionSellDialogId)) return false;
  CGUIDialog* sell = FindDialog(kAuctionSellDialogId);
  CGUISlot* cell = sell != nullptr ? sell->GetSlot(kAuctionSellCell) : nullptr;
  if (cell == nullptr || cell->ContentId <= 0) return false;
  cell->SetContentEx(-1, -1, -1, -1);
  if (CGUIIMEEditBox* price = sell->GetIMEEditBox(kAuctionSellPriceEdit)) price->buffer.Clear();
  return true;
}

// The pre-checks of a press; true when the press goes on to its branch.
bool PassesPreChecks(CGUIInvenListBox& list, bool& result) {
  result = false;
  const uint8_t tab = list.GetSelectedBagTab();
  const bool bag = list.dialog != nullptr && list.dialog->id == kInventoryDialogId && tab < 5;
  if (Visible(kCashBuyDialogId)) return false;
  // A request of the item-process window still waits for its answer.
  if (Visible(kCaptionsDialogId) && GetItemRequestFlag() != 0 && AnyProcessCell()) {
    result = Refuse();
    return false;
  }
  if (bag) {
    // The bag with an item-target window open asks the item-use refusal alone; otherwise it
    // goes through the refusals of the open dialogs below like every other list.
    if (AnyItemTargetOpen()) {
      const int32_t pocket = tab + 1;
      const int32_t cell = list.pressedCell;
      const int32_t id = cell >= 0 ? BagRecord(pocket, cell).itemId : 0;
      return !IsItemUseRefused(id, cell, pocket);
    }
  } else {
    if (Visible(kCaptionsDialogId) && ModeActive(500060) && OwnerTabThreeChecked(list)) {
      Box(1010194);
      result = Refuse();
      return false;
    }
    // An open question about an item lets the press through without the refusals below.
    if (Visible(kCaptionsDialogId) && PendingItemRef.itemId > 0 && OwnerTabThreeChecked(list))
      return true;
  }
  if (Visible(kFollowingDialogId)) {
    Box(1010194);
    result = Refuse();
    return false;
  }
  if (Visible(kMinpaChangeDialogId)) {
    Box(1074410);
    result = Refuse();
    return false;
  }
  if (OwnPlayerBusy()) {
    Notice(1022017, 255, 50, 50, 1000);
    result = Refuse();
    return false;
  }
  if (EmptyAuctionSellCell()) return true;
  if (Visible(kLookChangeDialogId) && HeldItemRef.itemId == 8844118) {
    Notice(1074334, 255, 50, 50, 1600);
    result = Refuse();
    return false;
  }
  return true;
}

// The hover of a list whose kind and slot name only items of the given bands; the owner is the
// list. A negative cell leaves the hover as it was.
void HoverBanded(const CGUIInvenListBox& list, int16_t kind, int32_t itemId,
                 std::initializer_list<std::pair<int32_t, int32_t>> bands) {
  const int32_t cell = list.hoverCell;
  if (cell < 0) return;
  HoverItemPos.owner = static_cast<int32_t>(list.id);
  for (const auto& [low, high] : bands)
    if (itemId >= low && itemId <= high) {
      HoverItemPos.kind = kind;
      HoverItemPos.index = static_cast<int16_t>(cell);
      return;
    }
}

// The item of a list's own records at the hovered cell, 0 outside them.
template <typename Records>
int32_t RecordAt(const Records& records, int32_t cell) {
  return cell >= 0 && static_cast<size_t>(cell) < records.size()
             ? records[static_cast<size_t>(cell)].itemId
             : 0;
}

void SetHover(CGUIInvenListBox& list) {
  const int32_t cell = list.hoverCell;
  const MyInfoState* state = OwnState();
  switch (list.id) {
    case kCashStorageGiftList:
      HoverItemPos = ItemPos{23, static_cast<int16_t>(cell), kCashStorageGiftList};
      return;
    case kCashStorageList: {
      HoverItemPos =
          ItemPos{27, static_cast<int16_t>(cell), GetCashShopPort().CashStorageItemId(cell)};
      return;
    }
    case kBeautyShopLooksList:
      if (state != nullptr)
        HoverBanded(list, 100, RecordAt(state->Pockets().itemAreaB, cell),
                    {{9110001, 9209998}, {9010001, 9109998}});
      return;
    case kTradeOwnGrid:
    case kTradeOtherGrid:
      if (state != nullptr)
        HoverBanded(list, list.id == kTradeOwnGrid ? 21 : 22,
                    RecordAt(list.id == kTradeOwnGrid ? state->Trade().tradeItemsA
                                                      : state->Trade().tradeItemsB,
                             cell),
                    {{9210001, 9299998}});
      return;
    case kBagList: {
      const uint8_t tab = list.GetSelectedBagTab();
      const int32_t first = list.scrollBar.position;
      const int32_t end = (list.rows + list.GetPocketExtension(tab)) * list.columns;
      if (tab < 5 && cell >= first && cell < end)
        HoverItemPos = ItemPos{static_cast<int16_t>(tab + 1), static_cast<int16_t>(cell), 11000};
      else
        HoverItemPos.Clear();
      return;
    }
    case kBoxContentsList:
      // Only the cells the list holds name an item.
      if (cell >= list.scrollBar.position && cell < ItemBoxContentsCount())
        HoverItemPos = ItemPos{25, static_cast<int16_t>(cell), kSelectBoxGrid};
      else
        HoverItemPos.Clear();
      return;
    case kStorageGrid: {
      const int32_t tab = CheckedWarehouseTab();
      if (tab >= 0) HoverItemPos.kind = static_cast<int16_t>(tab + 6);
      HoverItemPos.index = static_cast<int16_t>(cell);
      HoverItemPos.owner = kStorageDialogId;
      return;
    }
    default:
      return;
  }
}

bool Press(CGUIInvenListBox& list, uint32_t message) {
  bool result = false;
  if (!PassesPreChecks(list, result)) return result;
  if (list.id == kStorageGrid) return WarehouseGridPress(list, message);
  if (list.id == kTradeOwnGrid) return TradeOfferGridPress(list);
  if (list.id == kCashStorageList || list.id == kCashStorageGiftList)
    return RegistrationGridPress(list);
  if (list.id == kLookChangeList) return ItemChoiceListPress(list);
  if (list.id == kBeautyShopLooksList) return BeautyShopListPress(list);
  if (list.id != kBagList) return false;
  // A pocket item on the third tab shows its nine items beside the bag; the press goes on.
  if (message == WM_LBUTTONDOWN && !Visible(kStorageDialogId) && OwnerTabThreeChecked(list) &&
      list.pressedCell >= 0)
    GetGiftPocketPort().ShowPocketOf(BagRecord(3, list.pressedCell).itemId);
  if (message == WM_RBUTTONDOWN && Visible(kStorageDialogId)) return WarehouseDepositFromBag(list);
  return RouteBagClick(list, message);
}

}  // namespace

int32_t HitTestCell(const CGUIInvenListBox& list, int32_t x, int32_t& y, bool clampColumn) {
  if (list.scrollBar.position * list.cellHeight > 0) y += list.scrollBar.position * list.cellHeight;
  const int32_t dy = y - list.itemArea.top;
  const int32_t dx = x - list.itemArea.left;
  if (list.cellHeight <= 0 || list.cellWidth <= 0 || list.columns <= 0 || list.rows <= 0) return -1;
  const int32_t inner = 2 * list.border + list.cellSpacing;
  if (dy % list.cellHeight >= list.cellHeight - inner ||
      dx % list.cellWidth >= list.cellWidth - inner)
    return -1;
  const int32_t columnWidth = list.width / list.columns;
  const int32_t rowHeight = list.height / list.rows;
  if (columnWidth <= 0 || rowHeight <= 0) return -1;
  int32_t column = dx / columnWidth;
  if (clampColumn) column = std::min(column, 5);
  return (dy / rowHeight) * list.columns + column;
}

bool HandleInvenListBoxMouse(CGUIInvenListBox& list, uint32_t message, int32_t x, int32_t y,
                             uint64_t wParam, int64_t lParam) {
  if (!list.visible) return false;
  if (message == WM_LBUTTONDOWN && !list.focus && list.dialog != nullptr)
    list.dialog->RequestFocus(&list);
  // A new-item marker whose cell has been seen goes with the first press, wheel or click.
  if (message != WM_MOUSEMOVE)
    if (MyInfoState* state = OwnState()) state->ClearMarkIfReleased();
  switch (message) {
    case WM_MOUSEMOVE: {
      if (!PtInRect(list.hitArea, x, y)) {
        list.hoverCell = -1;
        return false;
      }
      list.hoverCell = HitTestCell(list, x, y, true);
      if (list.scrollBar.HandleMouse(message, x, y, wParam, lParam)) return true;
      SetHover(list);
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (PtInRect(list.hitArea, x, y)) list.pressedCell = HitTestCell(list, x, y, true);
      return Press(list, message);
    case WM_LBUTTONDBLCLK:
      return InvenListBoxDoubleClick(list, x, y);
    case WM_MOUSEWHEEL: {
      const auto delta = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
      const auto lines = static_cast<int32_t>(GetWheelScrollLines());
      list.scrollBar.Scroll(-(delta / 120) * lines);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vaelmoor
