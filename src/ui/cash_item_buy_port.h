#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's price of an item, which the purchase windows outside the shop show. Main
// thread.
// Implemented by: features/
class CashItemBuyPort {
 public:
  virtual ~CashItemBuyPort() = default;
  // The price of an item in the shop's catalogue; 0 when the shop does not sell it.
  virtual int32_t CashShopPrice(int32_t itemId) = 0;
};

// No cash shop yet: nothing has a price.
class NullCashItemBuyPort final : public CashItemBuyPort {
 public:
  int32_t CashShopPrice(int32_t) override { return 0; }
};

// Not owned; null restores the null port.
void SetCashItemBuyPort(CashItemBuyPort* port);
CashItemBuyPort& GetCashItemBuyPort();

}  // namespace vaelmoor
