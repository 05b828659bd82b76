#pragma once

#include "gui/gui_dialog.h"
#include "gui/personal_shop_ids.h"

namespace vaelmoor {

// The personal shop's ids are named in gui/personal_shop_ids.h (PersonalShopControlId), since
// gui, the map change, the stage and the shop messages' handlers reach them too.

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

}  // namespace vaelmoor
