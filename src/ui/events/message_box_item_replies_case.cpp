/*
 * Carries out message-box replies that sell an item, run the 37030 answer, set the divination mode
 * or open a shop page. OnGuiEvent picks the action by id and hides the box in each case it knows,
 * while an unknown id changes nothing and still returns true. The sale takes its item from the
 * shared SaleItem, which must be filled before the reply arrives.
 */
#include "ui/events/message_box_item_replies_case.h"

#include "field/event_windows_port.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/cash_shop_port.h"
#include "gui/shop_state.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

// 37028: the whole stack of the dropped item; pockets other than 1, 2 and 5 leave the count to
// the server.
void SellWholeStack() {
  const int32_t pocket = SaleItem.container;
  const int32_t slot = SaleItem.cell;
  const bool counted = pocket == 1 || pocket == 2 || pocket == 5;
  // For pocket 3, for example, the bag is not read and the message carries count 0.
  const int16_t count = counted ? BagRecord(pocket, slot).Count : 0;
  const FieldMsg35 m =
      BuildFieldMsg35(SaleItem.itemId, static_cast<uint8_t>(SaleItem.container),
                      static_cast<uint8_t>(SaleItem.cell), static_cast<int16_t>(count));
  // Cleared only after the message is built, since the build reads all three of its fields; a
  // later reply cannot reuse the item.
  SaleItem = {0, 0, 0};
  GetFieldServer().SendMsg35(m.data());
  ShopState& shop = GetShopState();
  if (shop.ShopStepMode != 0) shop.ShopStepSold = 1;
}

}  // namespace

bool MessageBoxItemRepliesCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 37028:
      HideOwnerDialogResetHover(event.control);
      SellWholeStack();
      break;
    case 37030:
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(37030);
      break;
    case 37022:
    case 37023:
      HideOwnerDialogResetHover(event.control);
      // 37022 sets mode 1 and 37023 sets mode 0.
      GetEventWindowsPort().SetDivinationMode(event.id == 37022 ? 1 : 0);
      break;
    case 37722:
    case 37723:
      // The shop page changes only on theme 77; on other themes the reply just closes the box. The
      // category is selected before its subcategory.
      if (GetStageState().CurrentTheme == kSpecialMapTheme) {
        GetCashShopPort().SelectCategory(1105);
        GetCashShopPort().SelectSubCategory(1152);
      }
      HideOwnerDialogResetHover(event.control);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
