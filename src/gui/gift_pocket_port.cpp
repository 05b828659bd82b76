/*
 * Stores one global port pointer and, while it is null, hands out a static port that reports an
 * empty pocket.
 */
#include "gui/gift_pocket_port.h"

namespace vaelmoor {

namespace {

NullGiftPocketPort& NullPort() {
  static NullGiftPocketPort port;
  return port;
}

GiftPocketPort* g_port = nullptr;

}  // namespace

void SetGiftPocketPort(GiftPocketPort* port) {
  g_port = port;
}

GiftPocketPort& GetGiftPocketPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
