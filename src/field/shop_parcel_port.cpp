/*
 * Holds the one installed port and falls back to a null object, so callers can use the returned
 * reference without a null check.
 */
#include "field/shop_parcel_port.h"

namespace vaelmoor {
namespace {

NullShopParcelPort g_null;
ShopParcelPort* g_port = &g_null;

}  // namespace

void SetShopParcelPort(ShopParcelPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ShopParcelPort& GetShopParcelPort() {
  return *g_port;
}

}  // namespace vaelmoor
