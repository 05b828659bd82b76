/*
 * Holds the premium beauty shop port in use; callers can use the result without a null check,
 * since an inert port fills in.
 */
#include "ui/premium_beauty_shop_port.h"

namespace vaelmoor {

namespace {

NullPremiumBeautyShopPort& NullPort() {
  static NullPremiumBeautyShopPort port;
  return port;
}

PremiumBeautyShopPort* g_port = nullptr;

}  // namespace

void SetPremiumBeautyShopPort(PremiumBeautyShopPort* port) {
  g_port = port;
}

PremiumBeautyShopPort& GetPremiumBeautyShopPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
