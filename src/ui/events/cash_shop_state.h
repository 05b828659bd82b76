#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's values the dialog cases share. Main thread.
struct CashShopState {
  // -1 while unset; above 0 the cart gift pays with the fourth kind.
  int32_t CashPayKindOverride = -1;
  // The shop's third balance; above 1100 the cash-balance button asks about it.
  int32_t CashBalanceC = 0;
};

CashShopState& GetCashShopState();

}  // namespace vaelmoor
