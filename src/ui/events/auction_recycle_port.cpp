/*
 * Holds one process-wide pointer to the installed handlers and hands out a do-nothing object while
 * that pointer is null.
 */
#include "ui/events/auction_recycle_port.h"

namespace vaelmoor {

namespace {

NullAuctionRecyclePort& NullPort() {
  static NullAuctionRecyclePort port;
  return port;
}

AuctionRecyclePort* g_port = nullptr;

}  // namespace

void SetAuctionRecyclePort(AuctionRecyclePort* port) {
  g_port = port;
}

AuctionRecyclePort& GetAuctionRecyclePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
