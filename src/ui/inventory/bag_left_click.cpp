/*
 * Routes a left press on the bag grid. A running trade can refuse it, then a dragged private-shop
 * item is returned to the bag, and otherwise the held item's container picks the drop function.
 * With nothing held the press becomes a pick-up. The order matters because the shop reference and
 * the held item are separate shared states, and the shop reference is served first.
 */
#include "ui/inventory/bag_left_click.h"

#include <algorithm>

#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/own_limits.h"
#include "ui/inventory/bag_drop_equipped.h"
#include "ui/inventory/bag_drop_from_pets.h"
#include "ui/inventory/bag_drop_from_warehouse.h"
#include "ui/inventory/bag_drop_pocket3.h"
#include "ui/inventory/bag_drop_within_pockets.h"
#include "ui/inventory/bag_pick_up.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// Puts the private-shop item back into the bag; the reference is released in every case.
void ReturnShopItem(int32_t cell) {
  // The item is copied out of the shared reference before the tab event is sent, so the message
  // below does not depend on what that event changes.
  InventoryState& inv = Inventory();
  const ItemDragRef item = inv.ShopListDragRef;
  const int32_t pocket = item.container;
  // The tab of the item's own pocket is clicked through a normal event, so the bag shows the
  // pocket the item returns to.
  if (pocket >= 1 && pocket <= 5)
    if (CGUIDialog* bag = FindDialog(kInventoryDialogId))
      if (CGUIRadioButton* radio =
              bag->GetRadioButton(kInventoryPocketTabBase + static_cast<uint32_t>(pocket)))
        bag->SendEvent(kGuiEventClicked, 1, radio);
  // The limit is the smaller of the pocket's slot count and the grid size.
  const int32_t slots = std::min(GetPocketSlotCount(pocket), kPocketSlots);
  // A press between cells (-1) passes the slot test and names no cell: the server places it.
  int32_t destination = -1;
  // With 24 slots, a press on cell 5 sends 5 and a press between cells sends -1. A press on cell
  // 30 fails the test and the first empty slot is looked for instead.
  bool send = cell < slots;
  if (send) {
    destination = cell;
  } else if (pocket >= 1 && pocket <= 5) {
    // The loop ends at the first record with item id 0. If none is found the destination stays -1,
    // which here means a full pocket, so a box is shown and nothing is sent.
    for (int32_t i = 0; i < slots && destination < 0; ++i)
      if (BagRecord(pocket, i).itemId == 0) destination = i;
    send = destination >= 0;
    if (!send) Box(110021);
  }
  if (send) {
    FieldMsg422 msg;
    msg.Init();
    msg.SetListIndex(static_cast<int16_t>(item.cell)).SetPocket(static_cast<int16_t>(pocket));
    msg.SetCell(static_cast<int16_t>(destination));
    SendToField(msg.data(), FieldMsg422::kSize);
  }
  inv.ShopListDragRef.Clear();
}

}  // namespace

bool BagLeftClick(CGUIInvenListBox& list) {
  const int32_t cell = list.pressedCell;
  const ItemDragRef held = HeldItemRef;
  // The signed cast makes a stored 255 read as -1, so it does not count as a container. Container
  // 0 and a press between cells get past the refusal too.
  if (TradeRunning() && held.itemId > 0 && static_cast<int8_t>(held.container) > 0 && cell != -1) {
    TradeLog(1042022);
    return false;
  }
  // A reference, not a copy: ReturnShopItem clears the same object, so the next press no longer
  // takes this branch.
  const ItemDragRef& shop = Inventory().ShopListDragRef;
  if (shop.itemId > 0 && static_cast<int8_t>(shop.container) >= 0 &&
      static_cast<int8_t>(shop.cell) >= 0) {
    ReturnShopItem(cell);
    return false;
  }
  // An item id of 0 or less means nothing is held.
  if (held.itemId <= 0) return BagPickUp(list);
  switch (held.container) {
    case 0:
      return BagDropEquipped(list);
    case 1:
    case 2:
    case 4:
      return BagDropWithinPocket(list);
    case 5:
    case 11:
    case 12:
    case 13:
    case 15:
      return BagDropFromPets(list);
    case 6:
    case 7:
    case 8:
    case 9:
      return BagDropFromWarehouse(list);
    case 3:
      return BagDropWithinPocket3(list);
    default:
      // An unknown container is replaced by a pick-up.
      return BagPickUp(list);
  }
}

}  // namespace vaelmoor
