#include "ui/inventory/trade_offer_grid.h"

#include <string>

#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "ui/events/number_entry_case.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/warehouse_rules.h"

namespace vaelmoor {
namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool CountedInTrade(int32_t id) {
  return In(id, 8800001, 8909998) || In(id, 8910001, 8999998) ||
         (In(id, 7810001, 7909998) && id != 7830031 && id != 7849011) || In(id, 1100001, 1199998) ||
         In(id, 1200001, 1299998);
}

bool Refuse(int32_t text) {
  Notice(text, 255, 50, 50, 1600);
  ErrorSound();
  HeldItemRef.Clear();
  return false;
}

}  // namespace

bool TradeOfferGridPress(CGUIInvenListBox& list) {
  const ItemDragRef held = HeldItemRef;
  const int32_t id = held.itemId;
  if (id < 0) return false;
  if (id > 0 && held.container == 0) {
    TradeLog(1074273);
    ErrorSound();
    HeldItemRef.Clear();
    return false;
  }
  const ItemData r = BagRecord(held.container, held.cell);
  ItemDatabase& items = GetItemDatabase();
  if (r.Restriction == 1) return Refuse(1130093);
  if (In(id, 8843801, 8843804) || In(id, 8843901, 8843904)) return Refuse(1074433);
  if (items.CheckItemUse2(id) || (!items.IsItemFlag2(id) && r.Locked == 0)) return Refuse(1042028);
  if (r.LockCounter > 0) {
    Box(1075007);
    HeldItemRef.Clear();
    return false;
  }
  if (id <= 0) return false;
  if (const ItemRecord<19>* bound = items.FindSection19(id)) {
    const auto binding = static_cast<uint16_t>(ReadItemRole(19, bound->bytes, ItemRole::kKind));
    if (binding == 1 || binding == 2) {
      Notice(1034022, 255, 0, 0, 1600);
      ErrorSound();
      return false;
    }
  }
  MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  OwnTrade& trade = state->Trade();
  if (trade.tradeMode >= 2) {
    HeldItemRef.Clear();
    return false;
  }
  if (CountedInTrade(id) && r.Locked == 0) {
    if (CheckDraggedItemInSlots(static_cast<uint32_t>(list.pressedCell), 0xFFFFFFFFu, 0))
      return true;
    OpenQuantityBox(1110003, 3, &OfferTradeItemCount, std::u16string(), Inventory().QuantityCell,
                    true);
    return false;
  }
  FieldMsg153 msg;
  msg.Init();
  msg.SetPocket(static_cast<int16_t>(held.container)).SetSlot(static_cast<int16_t>(held.cell));
  msg.SetCount(1);
  for (size_t i = 0; i < trade.tradeMarksA.size(); ++i) {
    TradeMark& mark = trade.tradeMarksA[i];
    if (mark.a >= 0 || mark.b >= 0) continue;
    mark = TradeMark{static_cast<int16_t>(held.container), static_cast<int16_t>(held.cell)};
    trade.tradeMarkIndex = static_cast<uint8_t>(i);
    break;
  }
  HeldItemRef.Clear();
  SendToField(msg.data(), FieldMsg153::kSize);
  return false;
}

}  // namespace vaelmoor
