#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's answer to a peer's PlayerSync (its own PlayerMoveTo and pets to that peer), asked
// by the relay once the sync's handler has run. Main thread, inside a receive step.
// Implemented by: stage/
class PeerSyncPort {
 public:
  virtual ~PeerSyncPort() = default;
  virtual void AnswerPeerSync(int32_t sender) = 0;
};

// Installed until the owner installs its own: nothing answered.
class NullPeerSyncPort final : public PeerSyncPort {
 public:
  void AnswerPeerSync(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetPeerSyncPort(PeerSyncPort* port);
PeerSyncPort& GetPeerSyncPort();

}  // namespace vaelmoor
