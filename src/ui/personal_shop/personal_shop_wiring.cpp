/*
 * Hooks the personal shop into the dialog table, the event table and the list row port. The
 * handler and the row drawer are static, so they outlive this call; one handler serves all ten
 * ids.
 */
#include "ui/personal_shop/personal_shop_wiring.h"

#include <cstdint>

#include "gui/pshop_row_port.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/gui_event_table.h"
#include "ui/personal_shop/personal_shop_case.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui/personal_shop/pshop_list_rows.h"

namespace vaelmoor {

void InstallUiPersonalShop() {
  AddWindowFolderDialogRows(PersonalShopDialogRows());
  static PersonalShopCase personal_shop;
  for (uint32_t id : PersonalShopCase::kIds) GetGuiEventTable().cases.Register(id, personal_shop);
  static PShopListRows rows;
  SetPShopRowPort(&rows);
}

}  // namespace vaelmoor
