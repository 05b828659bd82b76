/*
 * Stores the cash shop page port as a bare pointer, so a registered object must outlive its
 * registration here or be unset.
 */
#include "ui/cash_shop_category_port.h"

namespace vaelmoor {

namespace {

NullCashShopCategoryPort& NullPort() {
  static NullCashShopCategoryPort port;
  return port;
}

CashShopCategoryPort* g_port = nullptr;

}  // namespace

void SetCashShopCategoryPort(CashShopCategoryPort* port) {
  g_port = port;
}

CashShopCategoryPort& GetCashShopCategoryPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
