#pragma once

namespace vaelmoor {

// The control ids of the shop windows: the NPC shop with its repurchase list and the PvP point
// shop, the item storage, the trade between two players, the cash shop's message popup and the
// shout window. Here rather than beside the builders because gui, the field and trade handlers,
// the own state and the stage reach these windows too.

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

// The control ids of the item storage: its tabs, item grid, money figure, sort, money and lock
// buttons and the page's expiry line.
enum StorageControlId {
  kStorageDialogId = 24000,
  // The first of the four tabs; the others follow it.
  kStorageFirstTab = 24001,
  kStorageGrid = 24005,
  kStorageMoney = 24006,
  kStorageLineUpButton = 24007,
  kStorageMoneyInButton = 24008,
  kStorageMoneyOutButton = 24009,
  kStorageExpiry = 24016,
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

// The cash shop's message popup and its text.
enum CashShopMessageControlId {
  kCashShopMessageDialogId = 37000,
  kCashShopMessageText = 37001,
};

// The shout window of the cash shout items.
enum CashShoutControlId {
  kCashShoutDialogId = 24301,
};

}  // namespace vaelmoor
