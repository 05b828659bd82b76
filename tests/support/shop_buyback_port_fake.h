/*
 * Collects buy-back requests as pairs and sends nothing, so a test can check which were made and
 * in what order.
 */
#pragma once

// Installed while it lives; records every buy-back asked for.

#include <cstdint>
#include <utility>
#include <vector>

#include "gui/shop_buyback_port.h"

namespace vaelmoor::test {

class ShopBuybackPortFake final : public ShopBuybackPort {
 public:
  ShopBuybackPortFake() { SetShopBuybackPort(this); }
  ~ShopBuybackPortFake() override { SetShopBuybackPort(nullptr); }
  ShopBuybackPortFake(const ShopBuybackPortFake&) = delete;
  ShopBuybackPortFake& operator=(const ShopBuybackPortFake&) = delete;

  void SendShopBuyback(int32_t buybackIndex, int32_t itemId) override {
    // The index comes first and the item id second; repeated requests are each kept.
    asked.emplace_back(buybackIndex, itemId);
  }

  std::vector<std::pair<int32_t, int32_t>> asked;
};

}  // namespace vaelmoor::test
