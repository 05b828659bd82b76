/*
 * Keeps the current port behind a pointer that setter and getter share.
 */
#include "gui/relayout_cash_shop_port.h"

namespace vaelmoor {

namespace {

NullRelayoutCashShopPort& NullPort() {
  static NullRelayoutCashShopPort port;
  return port;
}

RelayoutCashShopPort*& Installed() {
  static RelayoutCashShopPort* port = &NullPort();
  return port;
}

}  // namespace

void SetRelayoutCashShopPort(RelayoutCashShopPort* port) {
  // Null is replaced here, so the getter can dereference without a test.
  Installed() = port != nullptr ? port : &NullPort();
}

RelayoutCashShopPort& GetRelayoutCashShopPort() {
  return *Installed();
}

}  // namespace vaelmoor
