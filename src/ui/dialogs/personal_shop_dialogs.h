#pragma once

#include "gui/emoticon_ids.h"
#include "gui/gui_dialog.h"
#include "gui/personal_shop_ids.h"

namespace vaelmoor {

// The personal shop's ids are named in gui/personal_shop_ids.h (PersonalShopControlId), since
// gui, the map change, the stage and the shop messages' handlers reach them too.

// The emoticon shortcut list beside the emoticon window, and the three windows of the personal
// shop: the shop with its title, the count-and-price entry of an item put on sale and the count
// entry of a purchase from another player's shop. Main thread.
struct PersonalShopDialogs {
  CGUIDialog EmoticonListDialog;       // kEmoticonListDialogId
  CGUIDialog PersonalShopDialog;       // kPersonalShopDialogId
  CGUIDialog PersonalShopPriceDialog;  // kPersonalShopPriceDialogId
  CGUIDialog PersonalShopBuyDialog;    // kPersonalShopBuyDialogId
};

PersonalShopDialogs& GetPersonalShopDialogs();

// After the emoticon window (its width places the list); a message is let through after it.
void BuildEmoticonListDialog();
void BuildPersonalShopDialog();
void BuildPersonalShopPriceDialog();
void BuildPersonalShopBuyDialog();

}  // namespace vaelmoor
