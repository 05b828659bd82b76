/*
 * The stored pointer is never null, because null is swapped for the fallback on installing, and
 * the getter needs no check.
 */
#include "gui/cash_shop_port.h"

namespace vaelmoor {
namespace {

NullCashShopPort& NullPort() {
  static NullCashShopPort port;
  return port;
}

CashShopPort*& Installed() {
  static CashShopPort* port = &NullPort();
  return port;
}

}  // namespace

void SetCashShopPort(CashShopPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

CashShopPort& GetCashShopPort() {
  return *Installed();
}

}  // namespace vaelmoor
