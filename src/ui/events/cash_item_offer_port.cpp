/*
 * Keeps the installed purchase port and falls back to a do-nothing one, so callers can use the
 * reference without a null test.
 */
#include "ui/events/cash_item_offer_port.h"

namespace vaelmoor {

namespace {

NullCashItemOfferPort& NullPort() {
  static NullCashItemOfferPort port;
  return port;
}

CashItemOfferPort* g_port = nullptr;

}  // namespace

void SetCashItemOfferPort(CashItemOfferPort* port) {
  g_port = port;
}

CashItemOfferPort& GetCashItemOfferPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
