#include "ui/shop/shop_wiring.h"

#include <cstdint>

#include "gui/shop_buyback_port.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/gui_event_table.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/shop/npc_shop_tab_case.h"
#include "ui/shop/npc_store_case.h"
#include "ui/shop/shop_buyback_adapter.h"

namespace vaelmoor {

void InstallUiShop() {
  AddWindowFolderDialogRows(NpcShopDialogRows());
  static NpcShopTabCase shop_tabs;
  for (uint32_t id : NpcShopTabCase::kIds) GetGuiEventTable().cases.Register(id, shop_tabs);
  static ShopBuybackAdapter buyback;
  SetShopBuybackPort(&buyback);
  static NpcStoreCase store;
  for (uint32_t id : NpcStoreCase::kIds) GetGuiEventTable().cases.Register(id, store);
}

}  // namespace vaelmoor
