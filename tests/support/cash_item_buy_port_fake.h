#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ui/cash_item_buy_port.h"

namespace vaelmoor::test {

// Records the offers whose buy dialog was asked for, and the recommended offers by button; answers
// the prices set (0 for the others). Installs itself while it lives.
class CashItemBuyPortFake final : public CashItemBuyPort {
 public:
  CashItemBuyPortFake() { SetCashItemBuyPort(this); }
  ~CashItemBuyPortFake() override { SetCashItemBuyPort(nullptr); }
  CashItemBuyPortFake(const CashItemBuyPortFake&) = delete;
  CashItemBuyPortFake& operator=(const CashItemBuyPortFake&) = delete;

  void OpenCashItemBuyDialog(int32_t offer) override { offers.push_back(offer); }
  void OpenRecommendedCashItemBuy(uint32_t buttonId, int32_t offer) override {
    recommended.emplace_back(buttonId, offer);
  }

  int32_t CashShopPrice(int32_t itemId) override {
    const auto it = prices.find(itemId);
    return it != prices.end() ? it->second : 0;
  }

  std::map<int32_t, int32_t> prices;
  std::vector<int32_t> offers;
  std::vector<std::pair<uint32_t, int32_t>> recommended;
};

}  // namespace vaelmoor::test
