#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's buy dialog (70000) for one of its offers, which the item lock service opens
// instead of taking money. Main thread.
// Implemented by: features/
class CashItemBuyPort {
 public:
  virtual ~CashItemBuyPort() = default;
  // OpenCashItemBuyDialog: offer 1 or 2.
  virtual void OpenCashItemBuyDialog(int32_t offer) = 0;
  // OpenRecommendedCashItemBuy: the recommended offer 1 to 3 of the item service window's active
  // mode, asked by its offer button.
  virtual void OpenRecommendedCashItemBuy(uint32_t buttonId, int32_t offer) = 0;
  // The price of an item in the shop's catalogue; 0 when the shop does not sell it.
  virtual int32_t CashShopPrice(int32_t itemId) = 0;
};

// No cash shop yet: nothing opens and nothing has a price.
class NullCashItemBuyPort final : public CashItemBuyPort {
 public:
  void OpenCashItemBuyDialog(int32_t) override {}
  void OpenRecommendedCashItemBuy(uint32_t, int32_t) override {}
  int32_t CashShopPrice(int32_t) override { return 0; }
};

// Not owned; null restores the null port.
void SetCashItemBuyPort(CashItemBuyPort* port);
CashItemBuyPort& GetCashItemBuyPort();

}  // namespace vaelmoor
