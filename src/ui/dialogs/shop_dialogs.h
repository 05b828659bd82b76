#pragma once

#include <cstdint>

#include "gui/beauty_shop_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The beauty shop's ids are named in gui/beauty_shop_ids.h (BeautyShopControlId), since gui's
// drawing and the stage's preview figure reach them too.

// The control ids of the NPC shop, its repurchase list and the PvP point shop. The buy and out
// buttons, the title and the goods list carry one id in each shop dialog that has them.
enum ShopControlId {
  kNpcShopDialogId = 27000,
  kShopBuyButton = 27001,
  kShopOutButton = 27002,
  kShopTitle = 27003,
  kShopGoodsList = 27004,
  kShopRepurchaseButton = 27005,
  kShopRepurchaseDialogId = 27006,
  kShopRepurchaseTitle = 27007,
  kShopRepurchaseList = 27008,
  kShopRepurchaseBackButton = 27009,
  kPvpPointShopDialogId = 27010,
  // The NPC shop's five category tabs, the first to the last.
  kShopFirstTab = 27011,
  kShopLastTab = 27015,
};

// The control ids of the item storage: its tabs, item grid, sort, money and lock buttons.
enum StorageControlId {
  kStorageDialogId = 24000,
  // The first of the four tabs; the others follow it.
  kStorageFirstTab = 24001,
  kStorageGrid = 24005,
  kStorageLineUpButton = 24007,
  kStorageMoneyInButton = 24008,
  kStorageMoneyOutButton = 24009,
  kStorageLockButton = 24017,
};

// The control ids of the trade between two players: the own side left, the other's right.
enum TradeControlId {
  kTradeDialogId = 25000,
  kTradeOwnName = 25001,
  kTradeOtherName = 25002,
  kTradeOwnMoney = 25003,
  kTradeOtherMoney = 25004,
  kTradeOwnGrid = 25005,
  kTradeOtherGrid = 25006,
  kTradeReadyButton = 25007,
  kTradeOkButton = 25008,
  kTradeCancelButton = 25009,
  kTradeChatList = 25010,
  kTradeChatInput = 25011,
};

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
