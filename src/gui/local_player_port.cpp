/*
 * Resolves the port on every call, so a reference kept from an earlier get misses a later install.
 */
#include "gui/local_player_port.h"

namespace vaelmoor {

namespace {

NullLocalPlayerPort& NullPort() {
  static NullLocalPlayerPort port;
  return port;
}

LocalPlayerPort* g_port = nullptr;

}  // namespace

void SetLocalPlayerPort(LocalPlayerPort* port) {
  g_port = port;
}

LocalPlayerPort& GetLocalPlayerPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
