/*
 * Holds the process-wide PeerSyncPort pointer, which starts at and falls back to a do-nothing
 * object.
 */
#include "field/peer_sync_port.h"

namespace vaelmoor {
namespace {

NullPeerSyncPort g_null;
PeerSyncPort* g_port = &g_null;

}  // namespace

void SetPeerSyncPort(PeerSyncPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PeerSyncPort& GetPeerSyncPort() {
  return *g_port;
}

}  // namespace vaelmoor
