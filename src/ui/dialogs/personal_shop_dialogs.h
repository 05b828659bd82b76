#pragma once

#include "gui/gui_dialog.h"
#include "gui/personal_shop_ids.h"

namespace vaelmoor {

// The personal shop's ids are named in gui/personal_shop_ids.h (PersonalShopControlId), since
// gui, the map change, the stage and the shop messages' handlers reach them too.

// The control ids of the emoticon shortcut list: its default, OK (also the close button's id) and
// key buttons, the edit check box, the four tab radios, the rows, the hidden shortcut edit box
// and the 7 x 2 grid of statics (row r 1-7, column c 1-2: kEmoticonListShortcutEdit + 10 r + c).
enum EmoticonListControlId {
  kEmoticonListDialogId = 14500,
  kEmoticonListDefaultButton = 14501,
  kEmoticonListEditCheck = 14502,
  kEmoticonListOkButton = 14503,
  kEmoticonListKeyButton = 14504,
  kEmoticonListFirstTab = 14601,
  kEmoticonListLastTab = 14604,
  kEmoticonListRows = 14701,
  kEmoticonListShortcutEdit = 14800,
  kEmoticonListFirstGridCell = 14811,
};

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
