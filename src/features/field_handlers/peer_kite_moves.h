#pragma once

#include "skills/combat/peer_kite_move_port.h"

namespace vaelmoor {

// A peer's kite moves reach the kite handlers of the field messages.
class PeerKiteMoves final : public PeerKiteMovePort {
 public:
  void OnPeerKiteMove(const uint8_t* record, size_t size) override;
};

}  // namespace vaelmoor
