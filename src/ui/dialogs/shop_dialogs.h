#pragma once

#include <cstdint>

#include "gui/beauty_shop_ids.h"
#include "gui/gui_dialog.h"
#include "gui/shop_window_ids.h"

namespace vaelmoor {

// The beauty shop's ids are named in gui/beauty_shop_ids.h (BeautyShopControlId), since gui's
// drawing and the stage's preview figure reach them too.

// The shop windows' ids are named in gui/shop_window_ids.h (ShopControlId, StorageControlId,
// TradeControlId, ...), since gui, the field and trade handlers, the own state and the stage
// reach them too.

// The dialogs in which items and money change hands: the beauty shop and the cash shop's message
// popup and shout window (the NPC shop's three are ui/shop/'s, in npc_shop_dialogs.h; the item
// storage is ui/storage/'s, in storage_dialogs.h; the trade between two players is ui/trade/'s,
// in trade_dialogs.h). Main thread.
struct ShopDialogs {
  CGUIDialog BeautyShopDialog;       // kBeautyShopDialogId
  CGUIDialog CashShopMessageDialog;  // kCashShopMessageDialogId
  CGUIDialog CashShoutDialog;        // kCashShoutDialogId
};

ShopDialogs& GetShopDialogs();

void BuildBeautyShopDialog();
void BuildCashShopMessageDialog();
void BuildCashShoutDialog();

// The shop dialog's mode word (0 or 1 for the catalogue by its NPC, 2 for the exchange counter),
// kept in one of the dialog's game values.
inline constexpr int32_t kShopDialogModeValue = 1;
int32_t& ShopDialogMode(CGUIDialog& shopDialog);

}  // namespace vaelmoor
