#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The dialogs in which items and money change hands: the beauty shop, the item storage, the NPC
// shop with its repurchase list and the shop paid in PvP points, the trade between two players,
// and the cash shop's message popup and shout window. Main thread.
struct ShopDialogs {
  CGUIDialog BeautyShopDialog;       // 71605
  CGUIDialog StorageDialog;          // 24000
  CGUIDialog NpcShopDialog;          // 27000
  CGUIDialog ShopRepurchaseDialog;   // 27006
  CGUIDialog PvpPointShopDialog;     // 27010
  CGUIDialog TradeDialog;            // 25000
  CGUIDialog CashShopMessageDialog;  // 37000
  CGUIDialog CashShoutDialog;        // 24301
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

// The shared sprite slots of the five category tabs of the NPC shop: one slot each, all loaded
// from the same file.
inline constexpr int32_t kShopTabFirstSlot = 287;

}  // namespace vaelmoor
