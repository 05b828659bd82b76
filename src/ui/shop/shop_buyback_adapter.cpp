#include "ui/shop/shop_buyback_adapter.h"

#include "ui/shop/npc_store_case.h"

namespace vaelmoor {

void ShopBuybackAdapter::SendShopBuyback(int32_t buybackIndex, int32_t itemId) {
  SendNpcStoreBuyback(buybackIndex, itemId);
}

}  // namespace vaelmoor
