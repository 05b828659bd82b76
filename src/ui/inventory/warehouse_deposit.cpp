/*
 * Deposits a bag item into the warehouse by a right press on the bag. Choose first records the
 * pressed cell in WarehouseSelRef or ends the click; WarehouseDepositFromBag then tests the tab's
 * lock and the item, and passes it to CountedDeposit, which opens the quantity box, or to
 * SingleDeposit, which sends message 172. The stored choice links these steps, so refusals that
 * settle the matter clear it. A press that leaves no usable choice goes to RouteBagClick.
 */
#include "ui/inventory/warehouse_deposit.h"

#include <string>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/bag_click_routing.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/inventory/warehouse_rules.h"

namespace vaelmoor {
namespace {

void ClearChoice() {
  Inventory().WarehouseSelRef.Clear();
}

// The first free cell of the warehouse tab, -1 when all forty are taken or no tab is given.
int32_t FreeWarehouseCell(int32_t tab) {
  // The tab test sits in the loop condition, so WarehouseRecord is not asked for a tab out of
  // range. With cells 0 and 1 taken and 2 empty the result is 2.
  for (int32_t cell = 0; cell < kWarehouseTabSlots && tab >= 0 && tab < kWarehouseTabs; ++cell)
    if (WarehouseRecord(tab, cell).itemId == 0) return cell;
  return -1;
}

bool CountedDeposit(const ItemDragRef& choice, const ItemData& record, int32_t tab) {
  const int32_t id = choice.itemId;
  if (id == 8990078 || id == 8990079 || id == 8990081) {
    Box(1074248);
    ClearChoice();
    return true;
  }
  if (id == 8890103 || id == 8890104) {
    Box(1016043);
    ClearChoice();
    return true;
  }
  if (id == 8890130 || id == 7830031 || id == 7849011) {
    Box(1016011);
    ClearChoice();
    return true;
  }
  if (GetItemDatabase().CheckItemUse(id) != 0 || record.Restriction == 1) {
    Box(1074434);
    ClearChoice();
    return false;
  }
  // A negative tab also ends here, with the same text as a full tab, while SingleDeposit has its
  // own notice for it.
  if (FreeWarehouseCell(tab) < 0) {
    Box(1016034);
    return false;
  }
  // Pocket 1 passes "0" to the box; a record in another pocket with Count 250 passes "250".
  const int32_t count = choice.container == 1 ? 0 : record.Count;
  // The choice is kept, as the deposit is still pending until the box is answered.
  OpenQuantityBox(1016010, 6, CountAnswer(&DepositIntoStore), FormatW(u"%d", count), choice.cell,
                  true, false);
  return false;
}

bool SingleDeposit(CGUIInvenListBox&, const ItemDragRef& choice, int32_t tab) {
  if (CheckDraggedItemInSlots(choice.cell, 0xFFFFFFFFu, 0)) return true;
  // Code 1 clears the choice and tells the player; 2 and 3 end the click silently and differ only
  // in whether it counts as handled. Other codes let the deposit go on.
  switch (WarehouseItemInUse(choice)) {
    case 1:
      ClearChoice();
      Notice(1016067, 255, 50, 50, 1600);
      return true;
    case 2:
      return false;
    case 3:
      return true;
    default:
      break;
  }
  if (tab < 0) {
    ClearChoice();
    Notice(1016013, 255, 50, 50, 1600);
    ErrorSound();
    return false;
  }
  // An item without a section 19 record has no such kind and passes this test.
  if (const ItemRecord<19>* bound = GetItemDatabase().FindSection19(choice.itemId)) {
    const auto binding = static_cast<uint16_t>(ReadItemRole(19, bound->bytes, ItemRole::kKind));
    if (binding == 1 || binding == 2) {
      Notice(1034022, 255, 0, 0, 1600);
      return false;
    }
  }
  const int32_t free = FreeWarehouseCell(tab);
  if (free < 0) {
    Box(1016034);
    return false;
  }
  // The message names both ends: pocket and cell in the bag, then tab and first free cell in the
  // warehouse, with a count of 1.
  const FieldMsg172 msg =
      BuildFieldMsg172(static_cast<int16_t>(choice.container), static_cast<int16_t>(choice.cell),
                       static_cast<int16_t>(tab), static_cast<int16_t>(free), 1);
  SendToField(msg.data(), FieldMsg172::kSize);
  ClearChoice();
  return false;
}

// Step 1: the choice of the bag item. True when the click ends here with `result`.
bool Choose(CGUIInvenListBox& list, bool& result) {
  const int32_t cell = list.pressedCell;
  const uint8_t tab = list.GetSelectedBagTab();
  if (cell < 0 || tab >= 5) return false;
  // Bag tabs count from 0 and pockets from 1, so tab 4 is pocket 5.
  const int32_t k = tab + 1;
  const ItemData record = BagRecord(k, cell);
  InventoryState& inv = Inventory();
  const auto choose = [&] {
    inv.WarehouseSelRef.Set(record.itemId, static_cast<uint8_t>(k), static_cast<uint8_t>(cell));
  };
  // Pocket 1 stays usable in this mode; for the others the click ends before the stored choice is
  // touched.
  if (k >= 2 && Visible(kCaptionsDialogId) && ModeActive(500057)) {
    Box(1074431);
    result = false;
    return true;
  }
  if (HeldSlotContent.id > 0) HeldSlotContent = SlotDragRef{0, 0, 0};
  const MyInfoState* state = OwnState();
  if (k == 4 && Visible(kCreateChatRoomDialogId)) {
    Notice(1010194, 255, 50, 50, 1000);
    ClearChoice();
    result = false;
    return true;
  }
  // The first matching state decides, so during a trade the shop and dialog tests below are not
  // reached.
  if (TradeRunning()) {
    if (TradeOfferHolds(k, cell)) {
      TradeLog(1042014);
      ErrorSound();
    } else {
      choose();
    }
  } else if (ShopSettingUp()) {
    if (ShopOfferHolds(k, cell, true))
      ErrorSound();
    else
      choose();
  } else if (k == 3 && Visible(kFreeWarpDialogId)) {
    Notice(1074128, 255, 0, 0, 1000);
  } else if (k == 3 && Visible(kCashShoutDialogId)) {
    Notice(1074432, 255, 0, 0, 1000);
  } else if (Visible(kAllStateDownDialogId)) {
    Notice(1131010, 255, 0, 0, 1000);
  } else if (k == 5 && state != nullptr && cell == state->Pockets().SummonedPetCell) {
  } else {
    // The summoned pet's cell in pocket 5 falls into the empty branch above and is passed over
    // without a message. An empty cell is chosen with item id 0, which replaces the old choice and
    // later sends the click to the routing.
    choose();
  }
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) {
    result = true;
    return true;
  }
  if (inv.WarehouseSelRef.itemId > 0) SelectSound();
  return false;
}

}  // namespace

bool WarehouseDepositFromBag(CGUIInvenListBox& list) {
  bool result = false;
  if (Choose(list, result)) return result;

  InventoryState& inv = Inventory();
  const int32_t tab = CheckedWarehouseTab();
  const MyInfoState* state = OwnState();
  // A copy: ClearChoice empties the stored choice while the helpers keep reading the same values.
  const ItemDragRef choice = inv.WarehouseSelRef;
  // Only tabs 1 to 3 are tested for an unlock; tab 0 passes without one.
  if (Visible(kStorageDialogId) && tab >= 1 && tab <= 3 && state != nullptr &&
      state->Pockets().warehouseUnlock[static_cast<size_t>(tab)] == 0) {
    if (choice.itemId > 0) {
      Box(1017001);
      return false;
    }
    return RouteBagClick(list, WM_RBUTTONDOWN);
  }
  // A bag pocket is below 6; from 6 up a container number stands for a warehouse tab, as
  // WarehouseGridPress sets it.
  if (choice.itemId <= 0 || choice.container >= 6) return RouteBagClick(list, WM_RBUTTONDOWN);

  const int32_t id = choice.itemId;
  const ItemData record = BagRecord(choice.container, choice.cell);
  ItemDatabase& items = GetItemDatabase();
  // An open count box swallows the press, so the pending entry keeps its choice and no second box
  // is opened.
  if (Visible(kCountBoxDialogId)) return true;
  if (items.IsItemKind7(id)) {
    Box(1016011);
    ClearChoice();
    return true;
  }
  if (record.LockCounter > 0) {
    Box(1075006);
    ClearChoice();
    return true;
  }
  if (items.CheckItemUse2(id) || id == 8864002) {
    Box(1074434);
    ClearChoice();
    return true;
  }
  if (CountedItem(id)) return CountedDeposit(choice, record, tab);
  if (id == 8210011) {
    Box(1074248);
    ClearChoice();
    return true;
  }
  return SingleDeposit(list, choice, tab);
}

}  // namespace vaelmoor
