#include "ui/inventory/bag_click_routing.h"

#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "platform/window_messages.h"
#include "ui/inventory/bag_left_click.h"
#include "ui/inventory/bag_right_click.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_use_service.h"

namespace vaelmoor {
namespace {

// Steps 1 and 2; true when the click ends (false) here.
bool OutOfBounds(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  const uint8_t tab = list.GetSelectedBagTab();
  if (cell < list.scrollBar.position) return true;
  if (cell >= (list.GetPocketExtension(tab) + list.rows) * list.columns) return true;
  const int32_t p5 = BagRecord(5, cell).itemId;
  const auto taken = [&](int32_t notice) {
    bool missing = false;
    const bool first = SlotCellIs(800000, 800001, cell, missing);
    const bool second = SlotCellIs(800000, 800002, cell, missing);
    if (!first && !second) return false;
    list.pressedCell = -1;
    Notice(notice, 0, 200, 0, 1600);
    return true;
  };
  if (p5 > 9230000 && p5 < 9239999 && Visible(800000) && ModeActive(500006) && taken(1113016))
    return true;
  if (p5 > 9210000 && p5 < 9299999 && p5 <= 9211999 && Visible(800000) && ModeActive(500005) &&
      taken(1113054))
    return true;
  return false;
}

bool ItemTargetOpen() {
  return Visible(800000) || Visible(70385) || Visible(70928) || Visible(71687) || Visible(75041);
}

}  // namespace

bool RouteBagClick(CGUIInvenListBox& list, uint32_t message) {
  if (OutOfBounds(list)) return false;
  if (message == WM_LBUTTONDOWN) return BagLeftClick(list);
  if (list.dialog != nullptr && list.dialog->id == 70712) return false;

  InventoryState& inv = Inventory();
  const uint8_t tab = list.GetSelectedBagTab();
  const int32_t cell = list.pressedCell;
  if (HeldItemRef.itemId <= 0 && tab < 5) inv.RightClickPocket = tab + 1;

  if (ItemTargetOpen()) {
    if (cell >= 0 && tab < 5)
      HeldItemRef.Set(BagRecord(tab + 1, cell).itemId, static_cast<uint8_t>(tab + 1),
                      static_cast<uint8_t>(cell));
    UseInventoryItem(HeldItemRef.itemId, HeldItemRef.cell, HeldItemRef.container);
    HeldItemRef.Clear();
  }

  // The shop being set up; the donation window that comes next is not built yet.
  if (Visible(15000)) {
    if (PrivateShopState == 0) {
      if (ShopOfferHolds(3, cell, false)) {
        ErrorSound();
        HeldItemRef.Clear();
        return true;
      }
    } else if (PrivateShopState == 1) {
      inv.ShopListDragRef.Clear();
    }
  }

  if (TradeRunning()) {
    TradeLog(1042022);
    return false;
  }
  if (HeldItemRef.itemId > 0) return false;
  return BagRightClick(list);
}

}  // namespace vaelmoor
