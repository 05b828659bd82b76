/*
 * Routes callers to the installed party shop port, or to the do-nothing g_null until one is set.
 */
#include "field/party_shop_port.h"

namespace vaelmoor {
namespace {

NullPartyShopPort g_null;
PartyShopPort* g_port = &g_null;

}  // namespace

void SetPartyShopPort(PartyShopPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PartyShopPort& GetPartyShopPort() {
  return *g_port;
}

}  // namespace vaelmoor
