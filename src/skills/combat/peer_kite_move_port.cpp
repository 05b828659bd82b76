/*
 * Keeps the current kite move port in one pointer that is never null, so callers need no check.
 */
#include "skills/combat/peer_kite_move_port.h"

namespace vaelmoor {
namespace {

NullPeerKiteMovePort g_null;
PeerKiteMovePort* g_port = &g_null;

}  // namespace

void SetPeerKiteMovePort(PeerKiteMovePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PeerKiteMovePort& GetPeerKiteMovePort() {
  return *g_port;
}

}  // namespace vaelmoor
