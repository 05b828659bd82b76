/*
 * Decides what a press on the bag grid does, as a chain where the first step to end the click
 * wins. After the shared cell tests a left press leaves for BagLeftClick, and the rest is the
 * right-button path. Its steps share HeldItemRef: an open target or donation window first copies
 * the clicked record into it, and later steps ask whether it is filled. The order matters, because
 * BagRightClick is reached only with an empty hand and no running trade.
 */
#include "ui/inventory/bag_click_routing.h"

#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/bag_left_click.h"
#include "ui/inventory/bag_right_click.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_use_service.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kDonationDialog = 71987;
constexpr uint32_t kFirstDonationCell = 71992;
constexpr uint32_t kLastDonationCell = 72001;

// Steps 1 and 2; true when the click ends (false) here.
bool OutOfBounds(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  const uint8_t tab = list.GetSelectedBagTab();
  if (cell < list.scrollBar.position) return true;
  // The pocket's extension counts in rows: with 5 columns, 8 rows and an extension of 2, cells up
  // to 49 pass and 50 ends the click.
  if (cell >= (list.GetPocketExtension(tab) + list.rows) * list.columns) return true;
  const int32_t p5 = BagRecord(5, cell).itemId;
  if (p5 > 9230000 && p5 < 9239999 && Visible(kCaptionsDialogId) && ModeActive(500006) &&
      ProcessCellsHoldPet(list, cell, 1113016))
    return true;
  // The third comparison narrows the range, so ids 9210001 to 9211999 take part here.
  if (p5 > 9210000 && p5 < 9299999 && p5 <= 9211999 && Visible(kCaptionsDialogId) &&
      ModeActive(500005) && ProcessCellsHoldPet(list, cell, 1113054))
    return true;
  return false;
}

bool ItemTargetOpen() {
  return Visible(kCaptionsDialogId) || Visible(kTorvaMixtureDialogId) ||
         Visible(kLookChangeDialogId) || Visible(kEquipRefineDialogId) ||
         Visible(kUpgradeItemDialogId);
}

// The CW_ATT window's dialog is in the table only while the window exists.
bool DonationWindowOpen() {
  return FindTableDialog(kDonationDialog) != nullptr && Visible(kDonationDialog);
}

// The held pocket-2 item goes into the first free donation cell when it is fully charged; the
// held item is let go in every case.
void OfferDonation() {
  const int32_t id = HeldItemRef.itemId;
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, id);
  if (record == nullptr || id < 8510011 || id > 8510101) {
    Box(1060086);
    HeldItemRef.Clear();
    return;
  }
  const int64_t maximum = ProgressMaximumOf(record);
  // The percentage is a truncating integer division: 199 of 200 gives 99 and is refused, 200 of
  // 200 gives 100 and passes.
  const int64_t progress = BagRecord(2, HeldItemRef.cell).Progress;
  // A record without a maximum is never charged.
  if (maximum == 0 || progress * 100 / maximum != 100) {
    Box(1060087);
    HeldItemRef.Clear();
    return;
  }
  CGUIDialog* window = FindDialog(kDonationDialog);
  // The ten cells are tried in id order and the first without content takes the item. A missing
  // window skips the loop and ends in the same message as a full one.
  for (uint32_t slot = kFirstDonationCell; window != nullptr && slot <= kLastDonationCell; ++slot) {
    CGUISlot* cell = window->GetSlot(slot);
    if (cell != nullptr && cell->ContentId <= 0) return TakeHeldItemInto(*cell);
  }
  Box(1046017);
  HeldItemRef.Clear();
}

}  // namespace

bool RouteBagClick(CGUIInvenListBox& list, uint32_t message) {
  if (OutOfBounds(list)) return false;
  if (message == WM_LBUTTONDOWN) return BagLeftClick(list);
  if (list.dialog != nullptr && list.dialog->id == kAuctionSellDialogId) return false;

  InventoryState& inv = Inventory();
  const uint8_t tab = list.GetSelectedBagTab();
  const int32_t cell = list.pressedCell;
  // Pockets count from 1 and tabs from 0, so tab 2 stores pocket 3. With an item held, the value
  // of the earlier click stays.
  if (HeldItemRef.itemId <= 0 && tab < 5) inv.RightClickPocket = tab + 1;

  if (ItemTargetOpen()) {
    if (cell >= 0 && tab < 5)
      HeldItemRef.Set(BagRecord(tab + 1, cell).itemId, static_cast<uint8_t>(tab + 1),
                      static_cast<uint8_t>(cell));
    // On a tab past the fifth nothing is copied, so whatever was already held is used. The click
    // does not end here; it goes on to the cases below.
    UseInventoryItem(HeldItemRef.itemId, HeldItemRef.cell, HeldItemRef.container);
    HeldItemRef.Clear();
  }

  // The shop being set up; past its first two phases the donation window may take the item.
  bool donationTurn = true;
  if (Visible(kPersonalShopDialogId)) {
    if (PrivateShopState == 0) {
      // While the shop is in phase 0, a cell it already offers from pocket 3 may not be used; the
      // click counts as handled.
      if (ShopOfferHolds(3, cell, false)) {
        ErrorSound();
        HeldItemRef.Clear();
        return true;
      }
      donationTurn = false;
    } else if (PrivateShopState == 1) {
      inv.ShopListDragRef.Clear();
      donationTurn = false;
    }
  }
  if (donationTurn && DonationWindowOpen()) {
    if (cell >= 0 && BagTabIs(list, 2))
      HeldItemRef.Set(BagRecord(2, cell).itemId, 2, static_cast<uint8_t>(cell));
    if (HeldItemRef.itemId > 0) {
      // This check runs before the offer; when it returns true the click is finished and no
      // donation cell is filled.
      if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), static_cast<uint32_t>(-1), 0))
        return true;
      OfferDonation();
    }
  }

  if (TradeRunning()) {
    TradeLog(1042022);
    return false;
  }
  // An item still in hand at this point ends the click as not handled, so the pocket action cannot
  // run on top of it.
  if (HeldItemRef.itemId > 0) return false;
  return BagRightClick(list);
}

}  // namespace vaelmoor
