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

// The dialogs in which items and money change hands: the beauty shop, the item storage, the NPC
// shop with its repurchase list and the shop paid in PvP points, the trade between two players,
// and the cash shop's message popup and shout window. Main thread.
struct ShopDialogs {
  CGUIDialog BeautyShopDialog;       // kBeautyShopDialogId
  CGUIDialog StorageDialog;          // kStorageDialogId
  CGUIDialog NpcShopDialog;          // kNpcShopDialogId
  CGUIDialog ShopRepurchaseDialog;   // kShopRepurchaseDialogId
  CGUIDialog PvpPointShopDialog;     // kPvpPointShopDialogId
  CGUIDialog TradeDialog;            // kTradeDialogId
  CGUIDialog CashShopMessageDialog;  // kCashShopMessageDialogId
  CGUIDialog CashShoutDialog;        // kCashShoutDialogId
};

ShopDialogs& GetShopDialogs();

void BuildBeautyShopDialog();
void BuildStorageDialog();
void BuildNpcShopDialog();
// Lets a window message through after its block.
void BuildShopRepurchaseDialog();
void BuildPvpPointShopDialog();
void BuildTradeDialog();
void BuildCashShopMessageDialog();
void BuildCashShoutDialog();

// The shop dialog's mode word (0 or 1 for the catalogue by its NPC, 2 for the exchange counter),
// kept in one of the dialog's game values.
inline constexpr int32_t kShopDialogModeValue = 1;
int32_t& ShopDialogMode(CGUIDialog& shopDialog);

// The shared sprite slots of the five category tabs of the NPC shop: one slot each, all loaded
// from the same file.
inline constexpr int32_t kShopTabFirstSlot = 287;

}  // namespace vaelmoor
