#pragma once

#include <span>

#include "gui/gui_dialog.h"
#include "gui/personal_shop_ids.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor {

// The personal shop's ids are named in gui/personal_shop_ids.h (PersonalShopControlId), since
// gui, the map change, the stage and the shop messages' handlers reach them too; the earlier
// folders find its dialogs by id (FindDialog(kPersonalShopDialogId)).

// The three windows of the personal shop: the shop with its title, the count-and-price entry of
// an item put on sale and the count entry of a purchase from another player's shop. Main thread.
struct PersonalShopDialogs {
  CGUIDialog PersonalShopDialog;       // kPersonalShopDialogId
  CGUIDialog PersonalShopPriceDialog;  // kPersonalShopPriceDialogId
  CGUIDialog PersonalShopBuyDialog;    // kPersonalShopBuyDialogId
};

PersonalShopDialogs& GetPersonalShopDialogs();

void BuildPersonalShopDialog();
void BuildPersonalShopPriceDialog();
void BuildPersonalShopBuyDialog();

// The personal shop's rows of the dialog table, built right after the emoticon shortcut list's.
std::span<const FeatureDialogRow> PersonalShopDialogRows();

}  // namespace vaelmoor
