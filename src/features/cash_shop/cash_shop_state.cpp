/*
 * Holds the shop's shared state as one static object, made on first use, and tells which item ids
 * are special.
 */
#include "features/cash_shop/cash_shop_state.h"

namespace vaelmoor {

CashShopState& GetCashShopState() {
  static CashShopState state;
  return state;
}

bool IsSpecialCashItem(int32_t itemId) {
  switch (itemId) {
    case 8990084:
    case 9610611:
    case 9610621:
    case 8843162:
    case 9231101:
    case 7410023:
    case 9232151:
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
