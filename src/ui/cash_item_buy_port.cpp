/*
 * Selects on each GetCashItemBuyPort call between the registered price port and a null port built
 * on first need.
 */
#include "ui/cash_item_buy_port.h"

namespace vaelmoor {

namespace {

NullCashItemBuyPort& NullPort() {
  static NullCashItemBuyPort port;
  return port;
}

CashItemBuyPort* g_port = nullptr;

}  // namespace

void SetCashItemBuyPort(CashItemBuyPort* port) {
  g_port = port;
}

CashItemBuyPort& GetCashItemBuyPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
