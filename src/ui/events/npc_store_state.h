#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The NPC store's values beside the shop globals of the toolkit (`ShopTradeMode` is the store's
// view, `CurrentStoreId` the store shown, `ShopPurchase` the purchase handed to the count box).
// Main thread.
struct NpcStoreState {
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
};

NpcStoreState& GetNpcStoreState();

}  // namespace vaelmoor
