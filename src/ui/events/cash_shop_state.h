#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's values the dialog cases share. Main thread.
struct CashShopState {
  // -1 while unset; above 0 the cart gift pays with the fourth kind.
  int32_t CashPayKindOverride = -1;
};

CashShopState& GetCashShopState();

}  // namespace vaelmoor
