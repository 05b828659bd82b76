/*
 * Holds the port through which tooltips read the cash shop. While none is set, callers get a
 * static null port, so the reference they receive is usable either way.
 */
#include "ui/tooltip_cash_shop_port.h"

namespace vaelmoor {

namespace {

NullTooltipCashShopPort& NullPort() {
  static NullTooltipCashShopPort port;
  return port;
}

TooltipCashShopPort* g_port = nullptr;

}  // namespace

void SetTooltipCashShopPort(TooltipCashShopPort* port) {
  g_port = port;
}

TooltipCashShopPort& GetTooltipCashShopPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
