/*
 * Turns a press on a bag cell into the held item. Trade, shop and window states are tested in one
 * else-if chain, so at most one refusal answers and the item is taken only where none applies. The
 * held reference is the sole link to the later drop, which starts from the pocket and cell stored
 * here.
 */
#include "ui/inventory/bag_pick_up.h"

#include "gui/captions_window_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {

bool BagPickUp(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  if (cell < 0) return false;
  const uint8_t tab = list.GetSelectedBagTab();
  if (tab >= 5) return false;
  // Tabs count from 0 and pockets from 1, so tab 2 is pocket 3.
  const int32_t k = tab + 1;
  // Records id, pocket and cell. An empty cell gives item id 0, which the left-click routing
  // treats as nothing held.
  const auto pick = [&] {
    HeldItemRef.Set(BagRecord(k, cell).itemId, static_cast<uint8_t>(k), static_cast<uint8_t>(cell));
  };
  // Pocket 1 is left out, so its items can still be picked up in this mode.
  if (k >= 2 && Visible(kCaptionsDialogId) && ModeActive(500057)) {
    Box(1074431);
    return false;
  }
  // The other held reference is emptied first, so that a slot content and a bag item are not both
  // held.
  if (HeldSlotContent.id > 0) HeldSlotContent = SlotDragRef{0, 0, 0};
  if (k == 4 && Visible(kCreateChatRoomDialogId)) {
    Notice(1010194, 255, 50, 50, 1000);
    HeldItemRef.Clear();
    return false;
  }
  const MyInfoState* state = OwnState();
  // Trade comes before shop set-up, and both come before the window refusals: during a trade those
  // windows are not looked at.
  if (TradeRunning()) {
    if (TradeOfferHolds(k, cell)) {
      TradeLog(1042014);
      ErrorSound();
    } else {
      pick();
    }
  } else if (ShopSettingUp()) {
    if (ShopOfferHolds(k, cell, true))
      ErrorSound();
    else
      pick();
  } else if (k == 3 && Visible(kFreeWarpDialogId)) {
    Notice(1074128, 255, 0, 0, 1000);
  } else if (k == 3 && Visible(kCashShoutDialogId)) {
    Notice(1074432, 255, 0, 0, 1000);
  } else if (Visible(kAllStateDownDialogId)) {
    Notice(1131010, 255, 0, 0, 1000);
  } else if (k == 5 && state != nullptr && cell == state->Pockets().SummonedPetCell) {
    // The summoned pet's cell is not picked up; the slot check and the sound still follow.
  } else {
    pick();
  }
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  // Reached after refusals as well. The id test keeps the sound off for an empty cell, or when a
  // refused press leaves nothing held.
  if (HeldItemRef.itemId > 0) SelectSound();
  return false;
}

}  // namespace vaelmoor
