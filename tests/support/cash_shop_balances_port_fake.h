/*
 * Answers the port's two questions from public fields, registered from construction to
 * destruction. Dialog 70100 gets giftMode, and any other id gets purchaseMode.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "ui/cash_shop_balances_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields.
class CashShopBalancesPortFake final : public CashShopBalancesPort {
 public:
  CashShopBalancesPortFake() { SetCashShopBalancesPort(this); }
  ~CashShopBalancesPortFake() override { SetCashShopBalancesPort(nullptr); }
  CashShopBalancesPortFake(const CashShopBalancesPortFake&) = delete;
  CashShopBalancesPortFake& operator=(const CashShopBalancesPortFake&) = delete;

  int32_t DialogMode(uint32_t dialogId) override {
    return dialogId == 70100 ? giftMode : purchaseMode;
  }
  std::optional<CashShopBalances> Balances() override { return balances; }

  int32_t purchaseMode = 0;
  int32_t giftMode = 0;
  // Holds a default-built record from the start; assign std::nullopt to test callers when there
  // are no balances.
  std::optional<CashShopBalances> balances = CashShopBalances{};
};

}  // namespace vaelmoor::test
