#pragma once

#include <cstdint>
#include <map>

#include "ui/cash_item_buy_port.h"

namespace vaelmoor::test {

// Answers the prices set (0 for the others). Installs itself while it lives.
class CashItemBuyPortFake final : public CashItemBuyPort {
 public:
  CashItemBuyPortFake() { SetCashItemBuyPort(this); }
  ~CashItemBuyPortFake() override { SetCashItemBuyPort(nullptr); }
  CashItemBuyPortFake(const CashItemBuyPortFake&) = delete;
  CashItemBuyPortFake& operator=(const CashItemBuyPortFake&) = delete;

  int32_t CashShopPrice(int32_t itemId) override {
    const auto it = prices.find(itemId);
    return it != prices.end() ? it->second : 0;
  }

  std::map<int32_t, int32_t> prices;
};

}  // namespace vaelmoor::test
