/*
 * Handles presses on the warehouse grid: withdrawal by the right button, deposit of a held bag
 * item, and picking up and moving items inside a tab. WarehouseGridPress runs these in a fixed
 * order, and the container number in HeldItemRef tells it where the held item came from: below 6
 * is the bag, 6 and up is a warehouse tab. Withdrawals keep their item in WarehouseSelRef instead.
 * Direct moves go out through SendWarehouseMessage, while counted items crossing between bag and
 * warehouse wait for the quantity box.
 */
#include "ui/inventory/warehouse_grid.h"

#include <string>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/inventory/warehouse_rules.h"

namespace vaelmoor {
namespace {

bool OneOf3(int32_t id, int32_t a, int32_t b, int32_t c) {
  return id == a || id == b || id == c;
}

// The refusals of the counted bands that withdrawal and deposit share: the box's text, 0 none.
int32_t CountedRefusal(int32_t id) {
  if (OneOf3(id, 8990078, 8990079, 8990081)) return 1074248;
  if (id == 8890103 || id == 8890104) return 1016043;
  if (OneOf3(id, 8890130, 7830031, 7849011)) return 1016011;
  return 0;
}

// The default text serves pocket 5 and also any number outside 1 to 4.
int32_t PocketFullText(int32_t pocket) {
  switch (pocket) {
    case 1:
      return 110024;
    case 2:
      return 110025;
    case 3:
      return 110022;
    case 4:
      return 110026;
    default:
      return 110023;
  }
}

// The checked bag tab 1-5 when the press came to the warehouse window, else -1.
int32_t ReceivingBagTab() {
  if (ActiveDialog == nullptr || ActiveDialog->id != kStorageDialogId) return -1;
  CGUIDialog* bag = FindDialog(kInventoryDialogId);
  for (int32_t p = 1; p <= 5 && bag != nullptr; ++p)
    if (CGUIRadioButton* radio =
            bag->GetRadioButton(kInventoryPocketTabBase + static_cast<uint32_t>(p));
        radio != nullptr && radio->checked)
      return p;
  return -1;
}

// The meaning of a to d depends on the type. For 173 they are warehouse tab, warehouse cell, bag
// cell and receiving bag tab; for 172 bag pocket, bag cell, warehouse tab and warehouse cell; any
// other type goes out as 176, with source tab and cell, then target tab and cell.
void SendWarehouseMessage(uint16_t type, int32_t a, int32_t b, int32_t c, int32_t d,
                          int32_t count) {
  if (type == 173) {
    const FieldMsg173 msg =
        BuildFieldMsg173(static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c),
                         static_cast<int16_t>(d), count);
    SendToField(msg.data(), FieldMsg173::kSize);
  } else if (type == 172) {
    const FieldMsg172 msg =
        BuildFieldMsg172(static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c),
                         static_cast<int16_t>(d), count);
    SendToField(msg.data(), FieldMsg172::kSize);
  } else {
    FieldMsg176 msg;
    msg.Init().SetSourceTab(static_cast<uint8_t>(a)).SetSourceCell(static_cast<uint8_t>(b));
    msg.SetTargetTab(static_cast<uint8_t>(c))
        .SetTargetCell(static_cast<uint8_t>(d))
        .SetCount(count);
    SendToField(msg.data(), FieldMsg176::kSize);
  }
}

// Step 1: the withdrawal asked by the right button. False when the click ends there (no tab
// checked, a locked tab), true when it goes on.
bool Withdraw(int32_t tab, int32_t cell) {
  InventoryState& inv = Inventory();
  if (tab < 0) {
    inv.WarehouseSelRef.Clear();
    Notice(1016060, 255, 50, 50, 1600);
    ErrorSound();
    return false;
  }
  const ItemData r = WarehouseRecord(tab, cell);
  const int32_t id = r.itemId;
  inv.QuantityCell = static_cast<int8_t>(cell);
  inv.WarehouseSelRef.Set(id, static_cast<uint8_t>(GetItemPocket(id, 1)),
                          static_cast<uint8_t>(cell));
  const MyInfoState* state = OwnState();
  // Tab 0 needs no unlock. A locked tab ends the press, and the box appears only when the cell
  // holds an item.
  if (Visible(kStorageDialogId) && tab != 0 && state != nullptr &&
      state->Pockets().warehouseUnlock[static_cast<size_t>(tab)] == 0) {
    if (id > 0) Box(1017001);
    return false;
  }
  if (CountedItem(id)) {
    const int32_t refusal = CountedRefusal(id);
    if (refusal != 0 || GetItemDatabase().CheckItemUse(id) != 0) {
      // A refusal from the shared list keeps its own text; an item stopped only by the use check
      // gets 1074434.
      Box(refusal != 0 ? refusal : 1074434);
      inv.WarehouseSelRef.Clear();
      return true;
    }
    // WarehouseSelRef stays set while the box is open, unlike on the direct path below, which
    // clears it after sending.
    OpenQuantityBox(1016063, 7, CountAnswer(&WithdrawFromStore), FormatW(u"%d", r.Count),
                    static_cast<uint8_t>(cell), true, false);
    return true;
  }
  // The pocket was stored as an unsigned byte, so the cast brings back the sign: -1 kept as 255
  // reads as -1 again.
  const int32_t pocket = static_cast<int8_t>(inv.WarehouseSelRef.container);
  const int32_t slots = pocket >= 1 && pocket <= 5 ? GetPocketSlotCount(pocket) : 0;
  // A negative pocket skips the search and sends cell 0. Otherwise -1 means no free cell yet, and
  // a pocket outside 1 to 5 has no slots to search, so it ends as full.
  int32_t free = pocket < 0 ? 0 : -1;
  for (int32_t i = 0; i < slots && free < 0; ++i)
    if (BagRecord(pocket, i).itemId == 0) free = i;
  if (free < 0) {
    Box(PocketFullText(pocket));
    // Shows the pocket that has no room, so the player sees which one to empty.
    SelectBagTab(static_cast<uint32_t>(kInventoryPocketTabBase + pocket));
    return true;
  }
  // The receiving tab is -1 when the press did not come to the warehouse window or no bag tab is
  // checked.
  SendWarehouseMessage(173, tab, cell, free, ReceivingBagTab(), 1);
  MoveSound();
  inv.WarehouseSelRef.Clear();
  if (pocket >= 0) SelectBagTab(static_cast<uint32_t>(kInventoryPocketTabBase + pocket));
  return true;
}

// The answer for the press goes out through `result`; the return value is true on each path.
bool Deposit(int32_t tab, int32_t cell, bool& result) {
  const ItemDragRef held = HeldItemRef;
  const int32_t id = held.itemId;
  const ItemData r = BagRecord(held.container, held.cell);
  ItemDatabase& items = GetItemDatabase();
  result = true;
  // Nothing is cleared here, so the item stays held for the entry that is still open.
  if (Visible(kCountBoxDialogId)) return true;
  const auto refuse = [&](int32_t text, bool handled) {
    Box(text);
    HeldItemRef.Clear();
    result = handled;
    return true;
  };
  if (items.IsItemKind7(id)) return refuse(1016011, true);
  if (r.LockCounter > 0) return refuse(1075006, true);
  if (items.CheckItemUse2(id)) return refuse(1074434, true);
  if (CountedItem(id)) {
    // The shared refusals report the press as not handled, unlike the refusals above them.
    if (const int32_t text = CountedRefusal(id); text != 0) return refuse(text, false);
    if (items.CheckItemUse(id) != 0 || r.Restriction == 1) return refuse(1074434, false);
    if (id == 8864002) return refuse(1074434, true);
    // Pockets 2 to 5 pass their record's count to the box, any other container passes 0.
    const int32_t count = held.container >= 2 && held.container <= 5 ? r.Count : 0;
    OpenQuantityBox(1016010, 6, CountAnswer(&DepositIntoStore), FormatW(u"%d", count),
                    static_cast<uint8_t>(cell), true, false);
    result = false;
    return true;
  }
  if (id == 8210011) return refuse(1074248, false);
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  switch (WarehouseItemInUse(held)) {
    case 1:
      HeldItemRef.Clear();
      Notice(1016067, 255, 50, 50, 1600);
      return true;
    case 2:
      result = false;
      return true;
    case 3:
      return true;
    default:
      break;
  }
  // From here on the press counts as not handled, whether the item is refused or sent.
  result = false;
  if (tab < 0) {
    HeldItemRef.Clear();
    Notice(1016013, 255, 50, 50, 1600);
    ErrorSound();
    return true;
  }
  if (const ItemRecord<19>* bound = items.FindSection19(id); bound != nullptr) {
    const auto binding = static_cast<uint16_t>(ReadItemRole(19, bound->bytes, ItemRole::kKind));
    if (binding == 1 || binding == 2) {
      Notice(1034022, 255, 0, 0, 1600);
      return true;
    }
  }
  // The item goes to the very cell that was pressed, whereas a deposit from the bag grid looks for
  // the first free one.
  SendWarehouseMessage(172, held.container, held.cell, tab, cell, 1);
  HeldItemRef.Clear();
  return true;
}

}  // namespace

bool WarehouseGridPress(CGUIInvenListBox& list, uint32_t message) {
  InventoryState& inv = Inventory();
  const int32_t cell = list.pressedCell;
  // This looks at a choice left by an earlier press: the box is shown and the choice emptied,
  // whichever cell is pressed now.
  if (inv.WarehouseSelRef.itemId == 8864002) {
    Box(1074434);
    inv.WarehouseSelRef.Clear();
    return false;
  }
  const int32_t tab = CheckedWarehouseTab();
  // A true result does not end the press. The steps below run for the right button too, so with
  // nothing held the same cell is then picked up.
  if (message == WM_RBUTTONDOWN && cell >= 0 && !Withdraw(tab, cell)) return false;
  if (TradeRunning()) {
    if (HeldItemRef.itemId > 0) HeldItemRef.Clear();
    return false;
  }
  if (HeldItemRef.itemId > 0 && HeldItemRef.container < 6) {
    bool result = false;
    Deposit(tab, cell, result);
    return result;
  }
  // Nothing is held, so this press picks up the cell. Picking up an empty cell stores id 0, which
  // the next press again treats as nothing held.
  if (HeldItemRef.itemId <= 0) {
    if (cell < 0) return false;
    HeldItemRef.Clear();
    if (tab < 0) {
      Notice(1016060, 255, 50, 50, 1600);
      ErrorSound();
      return false;
    }
    // Tab 2 is stored as container 8, which keeps warehouse items apart from bag pockets 1 to 5.
    HeldItemRef.Set(WarehouseRecord(tab, cell).itemId, static_cast<uint8_t>(6 + tab),
                    static_cast<uint8_t>(cell));
    return false;
  }
  if (message != WM_LBUTTONDOWN) return false;
  // An item moves only within the tab it came from; changing tabs drops it. With no tab checked,
  // tab is negative and cannot match, since the container is at least 6 here.
  if (tab != HeldItemRef.container - 6) {
    HeldItemRef.Clear();
    return false;
  }
  // The whole stack moves: 30 pieces from cell 4 to cell 9 of tab 1 go out as 1, 4, 1, 9 with
  // count 30.
  SendWarehouseMessage(176, tab, HeldItemRef.cell, tab, cell,
                       WarehouseRecord(tab, HeldItemRef.cell).Count);
  HeldItemRef.Clear();
  return false;
}

}  // namespace vaelmoor
