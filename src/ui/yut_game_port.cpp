/*
 * Gives the yut board's buttons the installed port, or a null port whose state reads 0, no game.
 */
#include "ui/yut_game_port.h"

namespace vaelmoor {

namespace {

NullYutGamePort& NullPort() {
  static NullYutGamePort port;
  return port;
}

YutGamePort* g_port = nullptr;

}  // namespace

// Only the address is kept, so a port must be replaced, or cleared with null, before it is
// destroyed.
void SetYutGamePort(YutGamePort* port) {
  g_port = port;
}

YutGamePort& GetYutGamePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
