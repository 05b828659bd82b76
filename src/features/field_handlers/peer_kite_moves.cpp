/*
 * Forwards each peer kite-move record, unchanged, from the port to the relay movement code.
 */
#include "features/field_handlers/peer_kite_moves.h"

#include "features/field_handlers/relay_peer_movement.h"

namespace vaelmoor {

void PeerKiteMoves::OnPeerKiteMove(const uint8_t* record, size_t size) {
  RelayPeerMovement::OnPeerKiteMove(record, size);
}

}  // namespace vaelmoor
