#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// What the cash shop keeps for its purchase and gift dialogs' amount to pay: balance 1 and 2
// (field message 243), balance 3 (242, also 255), the second-balance block flag its buttons set
// and the coupon marker (6 with coupon item 8980140, else -1).
struct CashShopBalances {
  int32_t balance1 = 0;
  int32_t balance2 = 0;
  int32_t balance3 = 0;
  uint8_t balance2Blocked = 0;
  int32_t couponMarker = -1;
};

// The cash shop object's figures that its dialogs' statics draw. Main thread.
// Implemented by: features/
class CashShopBalancesPort {
 public:
  virtual ~CashShopBalancesPort() = default;
  // The mode value of the purchase dialog (70000) or the gift dialog (70100): 1 while the item
  // belongs to shop category 1107, else 0.
  virtual int32_t DialogMode(uint32_t dialogId) = 0;
  // The balances; none while no cash shop keeps them.
  virtual std::optional<CashShopBalances> Balances() = 0;
};

// No cash shop yet: mode 0 and no balances, so no amount to pay is drawn.
class NullCashShopBalancesPort final : public CashShopBalancesPort {
 public:
  int32_t DialogMode(uint32_t) override { return 0; }
  std::optional<CashShopBalances> Balances() override { return std::nullopt; }
};

// Not owned; null restores the null port.
void SetCashShopBalancesPort(CashShopBalancesPort* port);
CashShopBalancesPort& GetCashShopBalancesPort();

}  // namespace vaelmoor
