/*
 * Turns the held bag item into an offer in the own trade. TradeOfferGridPress checks the item,
 * then either sends a single piece at once or opens the quantity box, whose answer arrives in
 * OfferTradeItemCount. The two halves share HeldItemRef, so it has to stay set while the box is
 * open. On both paths the trade mark is taken before the offer goes out.
 */
#include "ui/inventory/trade_offer_grid.h"

#include <string>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"
#include "ui/inventory/trade_offer_grid.h"
#include "ui/inventory/warehouse_rules.h"
#include "ui/static/trade_offers.h"

namespace vaelmoor {
namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// These bands leave out their end ids, unlike IsStackableItem: 8800000 is stackable there but not
// counted here.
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
  // An item without flag 2 may be offered only when its record is locked; CheckItemUse2 bars an
  // item in either case.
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
      // Kinds 1 and 2 are refused without Refuse, so the item stays held.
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
  // A locked record skips the box even in a counted band and goes out below as an offer of 1.
  if (CountedInTrade(id) && r.Locked == 0) {
    if (CheckDraggedItemInSlots(static_cast<uint32_t>(list.pressedCell), 0xFFFFFFFFu, 0))
      return true;
    // HeldItemRef is not cleared here, because OfferTradeItemCount reads the item, container and
    // cell from it.
    OpenQuantityBox(1110003, 3, &OfferTradeItemCount, std::u16string(),
                    static_cast<uint8_t>(Inventory().QuantityCell), true, true);
    return false;
  }
  const FieldMsg153 msg =
      BuildFieldMsg153(static_cast<int16_t>(held.container), static_cast<int16_t>(held.cell), 1);
  trade.TakeFreeTradeMark(static_cast<int16_t>(held.container), static_cast<int16_t>(held.cell));
  HeldItemRef.Clear();
  SendToField(msg.data(), FieldMsg153::kSize);
  return false;
}

NumberEntryEnd OfferTradeItemCount(std::u16string_view text) {
  // With nothing held there is nothing to offer, and the box stays open.
  if (HeldItemRef.itemId <= 0) return NumberEntryEnd::kStay;
  const std::optional<int16_t> count = CountForI16(ReadEnteredNumber(text));
  // The entry must fit a 16-bit count and be covered by the held record; a failure drops the held
  // item and closes the box.
  if (!count || !HeldRecordHas(HeldItemRef, *count)) {
    HeldItemRef.Clear();
    RefuseTradeOffer(1074231);
    return NumberEntryEnd::kClose;
  }
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->Trade().TakeFreeTradeMark(static_cast<int16_t>(HeldItemRef.container),
                                              static_cast<int16_t>(HeldItemRef.cell));
  // Copied out before the clear, since the offer is sent after HeldItemRef is already empty.
  const auto pocket = static_cast<int16_t>(HeldItemRef.container);
  const auto slot = static_cast<int16_t>(HeldItemRef.cell);
  HeldItemRef.Clear();
  SendTradeOffer(pocket, slot, *count);
  return NumberEntryEnd::kClose;
}

}  // namespace vaelmoor
