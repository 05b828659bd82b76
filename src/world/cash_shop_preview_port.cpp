/*
 * Keeps the port through which the scene draw pass sees the cash shop preview, starting with one
 * that reports the shop closed.
 */
#include "world/cash_shop_preview_port.h"

namespace vaelmoor {

namespace {

NullCashShopPreviewPort null_port;
// Never null: it starts on the null port and the setter turns null back into it, so the getter
// dereferences it without a check.
CashShopPreviewPort* installed = &null_port;

}  // namespace

void SetCashShopPreviewPort(CashShopPreviewPort* port) {
  installed = port != nullptr ? port : &null_port;
}

CashShopPreviewPort& GetCashShopPreviewPort() {
  return *installed;
}

}  // namespace vaelmoor
