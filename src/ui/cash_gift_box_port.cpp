/*
 * Keeps one global gift box port; a reference fetched before SetCashGiftBoxPort still names the
 * port set earlier.
 */
#include "ui/cash_gift_box_port.h"

namespace vaelmoor {

namespace {

NullCashGiftBoxPort& NullPort() {
  static NullCashGiftBoxPort port;
  return port;
}

CashGiftBoxPort* g_port = nullptr;

}  // namespace

void SetCashGiftBoxPort(CashGiftBoxPort* port) {
  g_port = port;
}

CashGiftBoxPort& GetCashGiftBoxPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
