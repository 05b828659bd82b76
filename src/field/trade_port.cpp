/*
 * Keeps the current trade port; the fallback object makes GetTradePort usable from the start.
 */
#include "field/trade_port.h"

namespace vaelmoor {
namespace {

NullTradePort g_null;
TradePort* g_port = &g_null;

}  // namespace

void SetTradePort(TradePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

TradePort& GetTradePort() {
  return *g_port;
}

}  // namespace vaelmoor
