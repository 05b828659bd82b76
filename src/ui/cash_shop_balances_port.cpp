/*
 * Lets the cash shop's balances be read through one replaceable pointer, with a static null port
 * answering while none is set.
 */
#include "ui/cash_shop_balances_port.h"

namespace vaelmoor {

namespace {

NullCashShopBalancesPort& NullPort() {
  static NullCashShopBalancesPort port;
  return port;
}

CashShopBalancesPort* g_port = nullptr;

}  // namespace

void SetCashShopBalancesPort(CashShopBalancesPort* port) {
  g_port = port;
}

CashShopBalancesPort& GetCashShopBalancesPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
