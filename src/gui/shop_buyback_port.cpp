/*
 * Holds the installed port and picks the fallback on each get.
 */
#include "gui/shop_buyback_port.h"

namespace vaelmoor {

namespace {

NullShopBuybackPort& NullPort() {
  static NullShopBuybackPort port;
  return port;
}

ShopBuybackPort* g_port = nullptr;

}  // namespace

void SetShopBuybackPort(ShopBuybackPort* port) {
  g_port = port;
}

ShopBuybackPort& GetShopBuybackPort() {
  // Null is stored as is and resolved here.
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
