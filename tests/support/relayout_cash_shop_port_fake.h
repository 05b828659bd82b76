#pragma once

#include <optional>

#include "gui/relayout_cash_shop_port.h"

namespace vaelmoor::test {

// The cash shop as set by the test; installs itself while it lives.
class RelayoutCashShopPortFake : public RelayoutCashShopPort {
 public:
  RelayoutCashShopPortFake() { SetRelayoutCashShopPort(this); }
  ~RelayoutCashShopPortFake() override { SetRelayoutCashShopPort(nullptr); }
  RelayoutCashShopPortFake(const RelayoutCashShopPortFake&) = delete;
  RelayoutCashShopPortFake& operator=(const RelayoutCashShopPortFake&) = delete;

  std::optional<CashShopLayout> CashShop() override { return shop; }
  bool IsCode1012() override { return code_1012; }

  std::optional<CashShopLayout> shop;
  bool code_1012 = false;
};

}  // namespace vaelmoor::test
