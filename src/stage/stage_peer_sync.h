#pragma once

#include "field/peer_sync_port.h"

namespace vaelmoor {

// The stage's answer to a peer's PlayerSync: the own position sent back to that peer
// (MyStage::AnswerPeerSync). Main thread, inside a receive step.
class StagePeerSync final : public PeerSyncPort {
 public:
  void AnswerPeerSync(int32_t sender) override;
};

}  // namespace vaelmoor
