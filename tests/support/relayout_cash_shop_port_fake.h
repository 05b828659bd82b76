#pragma once

#include <optional>

#include "gui/relayout_cash_shop_port.h"

namespace vaelmoor::test {

// The cash shop as set by the test; installs itself while it lives.
class FakeRelayoutCashShopPort : public RelayoutCashShopPort {
 public:
  FakeRelayoutCashShopPort() { SetRelayoutCashShopPort(this); }
  ~FakeRelayoutCashShopPort() override { SetRelayoutCashShopPort(nullptr); }
  FakeRelayoutCashShopPort(const FakeRelayoutCashShopPort&) = delete;
  FakeRelayoutCashShopPort& operator=(const FakeRelayoutCashShopPort&) = delete;

  std::optional<CashShopLayout> CashShop() override { return shop; }
  bool IsCode1012() override { return code_1012; }

  std::optional<CashShopLayout> shop;
  bool code_1012 = false;
};

}  // namespace vaelmoor::test
