#pragma once

#include <cstdint>
#include <vector>

#include "field/peer_sync_port.h"

namespace vaelmoor::test {

// Records every sync answer the relay asks for; installs itself while it lives.
class PeerSyncPortFake : public PeerSyncPort {
 public:
  PeerSyncPortFake() { SetPeerSyncPort(this); }
  ~PeerSyncPortFake() override { SetPeerSyncPort(nullptr); }
  void AnswerPeerSync(int32_t sender) override { syncs.push_back(sender); }

  std::vector<int32_t> syncs;
};

}  // namespace vaelmoor::test
