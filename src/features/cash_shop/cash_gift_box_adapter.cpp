/*
 * Reads one gift slot's item id; nullopt means there is no shop object, while 0 answers an index
 * outside the array.
 */
#include "features/cash_shop/cash_gift_box_adapter.h"

#include <iterator>

#include "features/cash_shop/cash_shop.h"

namespace vaelmoor {

std::optional<int32_t> CashGiftBoxAdapter::GiftItemId(int32_t index) {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  if (index < 0 || index >= static_cast<int32_t>(std::size(shop->m_GiftBox.anItemId))) return 0;
  return shop->m_GiftBox.anItemId[index];
}

}  // namespace vaelmoor
