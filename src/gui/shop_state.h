#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gui/item_drag_state.h"

namespace vaelmoor {

// The purchase a shop list's double click chose; the count box it opens gets a copy.
struct ShopPurchaseRecord {
  int32_t npcId = 0;
  int32_t itemId = 0;
  int32_t unitPrice = 0;
};

// The store-item table row found for the clicked item.
struct StoreItemMatchRecord {
  uint16_t key = 0;
  uint16_t payKind = 0;
  int32_t extra = 0;
};

// One record of the sale price lists as the field messages deliver it: item id at 0, base
// price at 16.
struct ShopPriceRecord {
  static constexpr int32_t kSize = 32;
  std::array<uint8_t, kSize> bytes{};
  int32_t ItemId() const;
  int32_t BasePrice() const;
};
static_assert(sizeof(ShopPriceRecord) == ShopPriceRecord::kSize);

inline constexpr int32_t kShopPriceLists = 4;
inline constexpr int32_t kShopPriceListRecords = 300;

// The NPC shop's values, all of them: the shop lists' gestures and the shop windows' handlers
// share them (the lists in gui/, the store's cases in ui/events/npc_store_case.cpp). The field
// handlers fill the price lists; the GUI event handlers set the mode and the store and clear the
// arming. Main thread.
struct ShopState {
  uint8_t shopTradeMode = 0;  // 1: dialogs 27000 and 27010 with the number popup; 0: dialog 27006
  uint8_t shopBuyArmed = 0;
  int32_t shopBuyClicks = 0;
  ShopPurchaseRecord shopPurchase;
  uint8_t shopPurchaseSingle = 0;
  int32_t currentStoreId = 0;
  StoreItemMatchRecord storeItemMatch;
  ItemDragRef saleItem;
  std::array<std::array<ShopPriceRecord, kShopPriceListRecords>, kShopPriceLists> shopPriceLists{};
  std::vector<ShopPriceRecord> shopExtraPrices;
  // The store's entry in the store list table; every purchase carries it.
  int16_t NpcStoreListId = 0;
  // The tab values of the store list record last taken.
  std::array<uint16_t, 5> NpcStoreTabValues{};
  // 1 while one buy-back request may go out.
  uint8_t BuybackRequestAllowed = 0;
  // The cost item of the entry selected in dialog 27000 (-1 money).
  int32_t NpcStoreSelectedCost = -1;
  // The goods row found for a stackable purchase and its kind.
  int16_t NpcStoreBuyRowId = 0;
  int16_t NpcStoreBuyKind = 0;
  // The shop's step mode and its bought and sold marks, which the number entry's and the sale
  // question's answers set.
  uint8_t ShopStepMode = 0;
  uint8_t ShopStepBought = 0;
  uint8_t ShopStepSold = 0;
};

// The NPC shop's state (reset with the toolkit's state).
ShopState& GetShopState();

extern uint8_t& ShopTradeMode;
extern uint8_t& ShopBuyArmed;
extern int32_t& ShopBuyClicks;
extern ShopPurchaseRecord& ShopPurchase;
extern uint8_t& ShopPurchaseSingle;
extern int32_t& CurrentStoreId;
extern StoreItemMatchRecord& StoreItemMatch;
extern ItemDragRef& SaleItem;
// Price lists 1 to 4 are [0] to [3].
extern std::array<std::array<ShopPriceRecord, kShopPriceListRecords>, kShopPriceLists>&
    ShopPriceLists;
extern std::vector<ShopPriceRecord>& ShopExtraPrices;

}  // namespace vaelmoor
