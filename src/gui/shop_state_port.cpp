/*
 * Holds the installed port, initially the null one.
 */
#include "gui/shop_state_port.h"

namespace vaelmoor {
namespace {

// Must be declared before g_port, which starts at its address.
NullShopStatePort g_null;
ShopStatePort* g_port = &g_null;

}  // namespace

void SetShopStatePort(ShopStatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ShopStatePort& GetShopStatePort() {
  return *g_port;
}

}  // namespace vaelmoor
