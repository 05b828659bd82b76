#include "ui/inventory/warehouse_deposit.h"

#include <string>

#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/inventory/bag_click_routing.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

struct Band {
  int32_t low;
  int32_t high;
};

// Counted items: the quantity box asks how many (bounds excluded).
constexpr Band kCountedBands[] = {{8800000, 8909999}, {8910000, 8999999}, {7810000, 7909999},
                                  {1100000, 1199999}, {1200000, 1299999}, {8710000, 8799999},
                                  {8610000, 8689999}, {8410000, 8509999}, {9510000, 9609999},
                                  {9410000, 9509999}, {9210000, 9299999}, {9110000, 9209999},
                                  {9010000, 9109999}, {9610001, 9699999}, {7410000, 7419999}};

bool Counted(int32_t id) {
  for (const Band& b : kCountedBands)
    if (id > b.low && id < b.high) return true;
  return id >= 7300002 && id <= 7399998;
}

void ClearChoice() {
  Inventory().WarehouseSelRef.Clear();
}

// The first free cell of the warehouse tab, -1 when all forty are taken or no tab is given.
int32_t FreeWarehouseCell(int32_t tab) {
  for (int32_t cell = 0; cell < kWarehouseTabSlots && tab >= 0 && tab < kWarehouseTabs; ++cell)
    if (WarehouseRecord(tab, cell).itemId == 0) return cell;
  return -1;
}

// The item-in-use table: 1 refused (the item shows in a listed slot), 0 go on, -1 / -2 a
// listed slot is missing (false / true).
struct InUseRow {
  bool (*applies)();
  uint32_t dialog;
  uint32_t slots[7];
  bool missingResult;
};

bool ItemProcessModes(std::initializer_list<int32_t> modes) {
  if (!Visible(800000)) return false;
  for (int32_t m : modes)
    if (ModeActive(m)) return true;
  return false;
}

const InUseRow kInUse[] = {
    {[] {
       return ItemProcessModes({500008, 500010, 500011});
     },
     800000,
     {800001, 800002, 800003, 800004, 800005, 800006, 800007},
     false},
    {[] { return Visible(70409); }, 70409, {70412}, false},
    {[] { return Visible(24305); }, 24305, {24309}, false},
    {[] { return ItemProcessModes({500007}); }, 800000, {800001, 800002}, true},
    {[] {
       return ItemProcessModes({500009, 500061});
     },
     800000,
     {800001, 800003},
     true},
    {[] { return Visible(70385); }, 70385, {70393, 70395}, false},
    {[] { return ItemProcessModes({500015}); }, 800000, {800001, 800003}, false},
    {[] { return ItemProcessModes({500013}); }, 800000, {800004}, false},
    {[] { return ItemProcessModes({500012}); }, 800000, {800003}, false},
    {[] { return ItemProcessModes({500016}); }, 800000, {800001}, false},
};

// 1 in use, 0 not, 2 a missing slot ends the click false, 3 true.
int InUse(const ItemDragRef& choice) {
  for (const InUseRow& row : kInUse) {
    if (!row.applies()) continue;
    for (uint32_t slot : row.slots) {
      if (slot == 0) break;
      bool missing = false;
      if (SlotShows(row.dialog, slot, choice.container, choice.cell, missing)) return 1;
      if (missing) return row.missingResult ? 3 : 2;
    }
    return 0;
  }
  return 0;
}

void OpenQuantityBox(int32_t text, uint32_t mode, const std::u16string& count, uint8_t cell,
                     bool resetPending) {
  CGUIDialog* box = FindDialog(33000);
  if (box == nullptr) return;
  if (CGUIStatic* prompt = box->GetStatic(33001)) prompt->SetTextNoResize(StringText(text));
  CGUIIMEEditBox* edit = box->GetIMEEditBox(33002);
  if (edit != nullptr) {
    edit->maxBytes = 4;
    edit->maxWidth = 32;
    edit->buffer.maxBytes = 4;
    edit->buffer.maxWidth = 32;
  }
  box->SetVisible(1);
  if (CGUIButton* confirm = box->GetButton(33003)) confirm->value = mode;
  if (edit != nullptr) {
    edit->buffer.InsertRange(count.data(), count.data() + count.size());
    box->RequestFocus(edit);
  }
  CGUIDialog::ClearFocus();
  box->focus = 1;
  box->Refresh();
  Inventory().QuantityCell = cell;
  if (resetPending) Inventory().QuantityPending = 0;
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
  if (FreeWarehouseCell(tab) < 0) {
    Box(1016034);
    return false;
  }
  const int32_t count = choice.container == 1 ? 0 : record.Count;
  OpenQuantityBox(1016010, 6, FormatW(u"%d", count), choice.cell, true);
  return false;
}

bool SingleDeposit(CGUIInvenListBox&, const ItemDragRef& choice, int32_t tab) {
  if (CheckDraggedItemInSlots(choice.cell, 0xFFFFFFFFu, 0)) return true;
  switch (InUse(choice)) {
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
  FieldMsg172 msg;
  msg.Init();
  msg.SetU16(12, choice.container);
  msg.SetU16(14, choice.cell);
  msg.SetU16(16, static_cast<uint16_t>(tab));
  msg.SetU16(18, static_cast<uint16_t>(free));
  msg.SetU32(20, 1);
  SendToField(msg.data(), FieldMsg172::kSize);
  ClearChoice();
  return false;
}

// Step 1: the choice of the bag item. True when the click ends here with `result`.
bool Choose(CGUIInvenListBox& list, bool& result) {
  const int32_t cell = list.pressedCell;
  const uint8_t tab = list.GetSelectedBagTab();
  if (cell < 0 || tab >= 5) return false;
  const int32_t k = tab + 1;
  const ItemData record = BagRecord(k, cell);
  InventoryState& inv = Inventory();
  const auto choose = [&] {
    inv.WarehouseSelRef.Set(record.itemId, static_cast<uint8_t>(k), static_cast<uint8_t>(cell));
  };
  if (k >= 2 && Visible(800000) && ModeActive(500057)) {
    Box(1074431);
    result = false;
    return true;
  }
  if (HeldSlotContent.id > 0) HeldSlotContent = SlotDragRef{0, 0, 0};
  const MyInfoState* state = OwnState();
  if (k == 4 && Visible(71490)) {
    Notice(1010194, 255, 50, 50, 1000);
    ClearChoice();
    result = false;
    return true;
  }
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
  } else if (k == 3 && Visible(50301)) {
    Notice(1074128, 255, 0, 0, 1000);
  } else if (k == 3 && Visible(24301)) {
    Notice(1074432, 255, 0, 0, 1000);
  } else if (Visible(24321)) {
    Notice(1131010, 255, 0, 0, 1000);
  } else if (k == 5 && state != nullptr && cell == state->Pockets().SummonedPetCell) {
  } else {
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
  const ItemDragRef choice = inv.WarehouseSelRef;
  if (Visible(24000) && tab >= 1 && tab <= 3 && state != nullptr &&
      state->Pockets().warehouseUnlock[static_cast<size_t>(tab)] == 0) {
    if (choice.itemId > 0) {
      Box(1017001);
      return false;
    }
    return RouteBagClick(list, WM_RBUTTONDOWN);
  }
  if (choice.itemId <= 0 || choice.container >= 6) return RouteBagClick(list, WM_RBUTTONDOWN);

  const int32_t id = choice.itemId;
  const ItemData record = BagRecord(choice.container, choice.cell);
  ItemDatabase& items = GetItemDatabase();
  if (Visible(33000)) return true;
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
  if (Counted(id)) return CountedDeposit(choice, record, tab);
  if (id == 8210011) {
    Box(1074248);
    ClearChoice();
    return true;
  }
  return SingleDeposit(list, choice, tab);
}

}  // namespace vaelmoor
