#pragma once

// Installed while it lives; answers the side values the test sets and takes a fixed amount off
// every price for the level discount.

#include <cstdint>
#include <set>

#include "gui/shop_state_port.h"

namespace vaelmoor::test {

class ShopStatePortFake final : public ShopStatePort {
 public:
  ShopStatePortFake() { SetShopStatePort(this); }
  ~ShopStatePortFake() override { SetShopStatePort(nullptr); }
  ShopStatePortFake(const ShopStatePortFake&) = delete;
  ShopStatePortFake& operator=(const ShopStatePortFake&) = delete;

  int32_t PlayerSideValue() override { return playerSide; }
  int32_t GameStateSideFlag() override { return stateSide; }
  int32_t DiscountSideValue() override { return discountSide; }
  int32_t ApplyLevelDiscount(int32_t price, int32_t) override { return price - levelDiscount; }

  int32_t playerSide = -1;
  int32_t stateSide = -1;
  int32_t discountSide = -2;
  int32_t levelDiscount = 0;
  int64_t Money() override { return money; }
  bool PocketHasRoom(int32_t pocket) override { return !fullPockets.count(pocket); }
  int64_t money = 0;
  std::set<int32_t> fullPockets;
};

}  // namespace vaelmoor::test
