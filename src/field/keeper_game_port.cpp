/*
 * Leaves the pointer null until a port is set; the getter then substitutes a null port built on
 * first use.
 */
#include "field/keeper_game_port.h"

namespace vaelmoor {

namespace {

NullKeeperGamePort& NullPort() {
  static NullKeeperGamePort port;
  return port;
}

KeeperGamePort* g_port = nullptr;

}  // namespace

void SetKeeperGamePort(KeeperGamePort* port) {
  g_port = port;
}

KeeperGamePort& GetKeeperGamePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
