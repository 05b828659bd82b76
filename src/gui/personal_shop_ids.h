#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the personal shop's three windows. The shop window's controls are made
// again each time it opens, for the own shop or for the one being browsed. Here rather than
// beside the builders because gui's lists, edit boxes and drops, the map change, the stage's
// keys and the shop messages' handlers reach these windows too.
enum PersonalShopControlId : uint32_t {
  // The shop: the own shop's start and cancel buttons, its goods' list and money figure; the
  // browsed shop's list, buy and out buttons and its title; the own shop's title edit box.
  kPersonalShopDialogId = 15000,
  kPersonalShopSellStartButton = 15001,
  kPersonalShopSellCancelButton = 15002,
  kPersonalShopSellList = 15003,
  kPersonalShopBrowseList = 15004,
  kPersonalShopBuyButton = 15005,
  kPersonalShopOutButton = 15006,
  kPersonalShopTitleEdit = 15007,
  kPersonalShopBrowseTitle = 15008,
  kPersonalShopMoney = 15009,
  // The count-and-price entry of an item put on sale: OK, cancel, the two labels and the two
  // edit boxes.
  kPersonalShopPriceDialogId = 15100,
  kPersonalShopPriceOkButton = 15101,
  kPersonalShopPriceCancelButton = 15102,
  kPersonalShopPriceCountLabel = 15103,
  kPersonalShopPricePriceLabel = 15104,
  kPersonalShopPriceCountEdit = 15105,
  kPersonalShopPricePriceEdit = 15106,
  // The count entry of a purchase from another player's shop.
  kPersonalShopBuyDialogId = 15200,
  kPersonalShopBuyText = 15201,
  kPersonalShopBuyCountEdit = 15202,
  kPersonalShopBuyOkButton = 15203,
  kPersonalShopBuyCancelButton = 15204,
};

}  // namespace vaelmoor
