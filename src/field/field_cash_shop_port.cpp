/*
 * Keeps the global cash shop port pointer, which is never null, so callers need no null check.
 */
#include "field/field_cash_shop_port.h"

namespace vaelmoor {
namespace {

NullFieldCashShopPort g_null;
FieldCashShopPort* g_port = &g_null;

}  // namespace

void SetFieldCashShopPort(FieldCashShopPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldCashShopPort& GetFieldCashShopPort() {
  return *g_port;
}

}  // namespace vaelmoor
