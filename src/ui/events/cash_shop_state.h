#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's values the dialog cases share. Main thread.
struct CashShopState {
  // -1 while unset; above 0 the cart gift pays with the fourth kind.
  int32_t CashPayKindOverride = -1;
  // The shop's balances; the first two together open the panic effects, above 1100 the third
  // makes the cash-balance button ask.
  int32_t CashBalanceA = 0;
  int32_t CashBalanceB = 0;
  int32_t CashBalanceC = 0;
};

CashShopState& GetCashShopState();

}  // namespace vaelmoor
