#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The emoticon shortcut list beside the emoticon window, and the three windows of the personal
// shop: the shop with its title, the count-and-price entry of an item put on sale and the count
// entry of a purchase from another player's shop. Main thread.
struct PersonalShopDialogs {
  CGUIDialog EmoticonListDialog;       // 14500
  CGUIDialog PersonalShopDialog;       // 15000
  CGUIDialog PersonalShopPriceDialog;  // 15100
  CGUIDialog PersonalShopBuyDialog;    // 15200
};

PersonalShopDialogs& GetPersonalShopDialogs();

// After the emoticon window (its width places the list); a message is let through after it.
void BuildEmoticonListDialog();
void BuildPersonalShopDialog();
void BuildPersonalShopPriceDialog();
void BuildPersonalShopBuyDialog();

}  // namespace vaelmoor
