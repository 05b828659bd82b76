/*
 * Holds one shared pointer to the purchase handler and substitutes a do-nothing instance when it
 * is null, so callers always get a usable reference.
 */
#include "ui/events/exchange_shop_buy_port.h"

namespace vaelmoor {

namespace {

NullExchangeShopBuyPort& NullPort() {
  static NullExchangeShopBuyPort port;
  return port;
}

ExchangeShopBuyPort* g_port = nullptr;

}  // namespace

void SetExchangeShopBuyPort(ExchangeShopBuyPort* port) {
  g_port = port;
}

ExchangeShopBuyPort& GetExchangeShopBuyPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
