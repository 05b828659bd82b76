/*
 * Decides what a left press in the bag does with a held warehouse item. DestinationOf maps the
 * item id to a bag pocket and a rule, and BagDropFromWarehouse opens that pocket's tab before it
 * applies the rule. The rule leads either to Send, which builds and sends the withdrawal at once,
 * or to Quantity, which opens the count box and leaves the rest to WithdrawFromStore. The clicked
 * cell is stored in Inventory().QuantityCell on both paths. Only the personal shop refusal returns
 * true.
 */
#include "ui/inventory/bag_drop_from_warehouse.h"

#include <initializer_list>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/number_entry_item_moves.h"

namespace vaelmoor {
namespace {

enum class Rule { kSend, kQuantity, kPet };

struct Destination {
  int32_t pocket;  // 0: no pocket rule
  Rule rule;
};

// The first matching group wins. An id in no group gets pocket 0, which lets the withdrawal go out
// whichever bag tab is open.
Destination DestinationOf(int32_t id, int32_t container) {
  if (InAnyBand(id, {{8010000, 8099998},
                     {8110000, 8209998},
                     {18110000, 18209999},
                     {9510000, 9609998},
                     {9300000, 9399998},
                     {7930000, 7939998},
                     {7940000, 7949998},
                     {7991011, 7992255},
                     {8000001, 8004998},
                     {8005000, 8009998},
                     {8100000, 8109999},
                     {18010000, 18089999},
                     {17930000, 17949999},
                     {7910000, 7929999},
                     {17950000, 17959999}}))
    return {1, Rule::kSend};
  if (InAnyBand(id, {{7510000, 7519998},
                     {8210000, 8309998},
                     {8310000, 8409998},
                     {8410000, 8509998},
                     {8510000, 8609998},
                     {8610000, 8689998},
                     {8710000, 8799998},
                     {9410000, 9509998},
                     {6800000, 6999998},
                     {7520000, 7529999},
                     {7200000, 7299999},
                     {8699001, 8699999}}))
    return {2, Rule::kSend};
  if (InAnyBand(id, {{8800000, 8909998}, {1100000, 1199998}, {1200000, 1299998}}))
    return {3, Rule::kQuantity};
  if (InAnyBand(id, {{8910000, 9009999}})) return {4, Rule::kQuantity};
  if (InAnyBand(id, {{9210000, 9299999}})) return {5, Rule::kSend};
  // The two excluded ids match no later band either, so they end with pocket 0 and are sent
  // without a count box or the pet cell tests.
  if (InAnyBand(id, {{7810000, 7909999}}) && id != 7830031 && id != 7849011) return {5, Rule::kPet};
  // These bands lead to pocket 1 only from container 6; from containers 7 to 9 the same ids have
  // no pocket rule.
  if (container == 6 && InAnyBand(id, {{17991011, 17991255}, {17992011, 17992255}}))
    return {1, Rule::kSend};
  return {0, Rule::kSend};
}

bool Send(CGUIInvenListBox&, const ItemDragRef& held, int32_t cell) {
  // The tab the item lies in, whatever warehouse tab is shown now.
  const int32_t tab = held.container - 6;
  // Without a checked warehouse tab the item is put down and nothing is sent.
  if (CheckedWarehouseTab() < 0) {
    HeldItemRef.Clear();
    Notice(1016060, 255, 50, 50, 1600);
    ErrorSound();
    return false;
  }
  Inventory().QuantityCell = static_cast<int8_t>(cell);
  // Stays -1 unless the inventory is the active dialog and one of its pocket tabs 1 to 5 is
  // checked; the message then carries -1 as the bag tab.
  int32_t bagTab = -1;
  if (const CGUIDialog* receiving = ActiveDialog;
      receiving != nullptr && receiving->id == kInventoryDialogId)
    if (CGUIDialog* bag = FindDialog(kInventoryDialogId))
      for (int32_t p = 1; p <= 5 && bagTab < 0; ++p)
        if (CGUIRadioButton* radio =
                bag->GetRadioButton(kInventoryPocketTabBase + static_cast<uint32_t>(p));
            radio != nullptr && radio->checked)
          bagTab = p;
  const FieldMsg173 msg =
      BuildFieldMsg173(static_cast<int16_t>(tab), static_cast<int16_t>(held.cell),
                       static_cast<int16_t>(cell), static_cast<int16_t>(bagTab), 1);
  SendToField(msg.data(), FieldMsg173::kSize);
  MoveSound();
  HeldItemRef.Clear();
  return false;
}

// Sends nothing itself and leaves HeldItemRef set. The box gets the stack's full count, taken from
// the warehouse record: an item held from container 8 is looked up in tab 2.
bool Quantity(const ItemDragRef& held, int32_t cell) {
  if (FindDialog(kCountBoxDialogId) == nullptr) return false;
  OpenCountBox(1016063, WarehouseRecord(held.container - 6, held.cell).Count, 7,
               CountAnswer(&WithdrawFromStore));
  Inventory().QuantityCell = static_cast<int8_t>(cell);
  if (held.container == 6) Inventory().QuantityPending = 0;
  return false;
}

}  // namespace

bool BagDropFromWarehouse(CGUIInvenListBox& list) {
  const ItemDragRef held = HeldItemRef;
  const int32_t cell = list.pressedCell;
  if (Visible(kPersonalShopDialogId) && ShopOfferHolds(held.container, cell, false)) {
    ErrorSound();
    HeldItemRef.Clear();
    return true;
  }
  const Destination d = DestinationOf(held.itemId, held.container);
  if (d.pocket == 0) return Send(list, held, cell);
  // The clicked cell was one of another pocket, so the press only changes the tab. The item stays
  // held and a second press makes the withdrawal.
  if (!BagTabIs(list, d.pocket)) {
    SwitchBagTab(list, d.pocket);
    return false;
  }
  switch (d.rule) {
    case Rule::kSend:
      return Send(list, held, cell);
    case Rule::kQuantity:
      return Quantity(held, cell);
    case Rule::kPet: {
      const MyInfoState* state = OwnState();
      // For container 6 the destination must be free: neither the reserved pet cell nor an
      // occupied cell of pocket 5. The refusal keeps the item held, so another cell can be tried.
      if (held.container == 6 && state != nullptr &&
          (cell == state->Pockets().ReservedPetCell || BagRecord(5, cell).itemId > 0)) {
        Box(1074328);
        return false;
      }
      return Quantity(held, cell);
    }
  }
  return false;
}

}  // namespace vaelmoor
