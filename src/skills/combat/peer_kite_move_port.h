#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Where a peer's PlayerMove carrying the kite marker (byte 29 = 255) goes: the kite handlers of
// the stage's field messages, which keep the kite displays (MyStage::OnPeerKiteMove). Gets the
// relay's copy and its size. Main thread, inside a receive step.
// Implemented by: features/
class PeerKiteMovePort {
 public:
  virtual ~PeerKiteMovePort() = default;
  virtual void OnPeerKiteMove(const uint8_t* record, size_t size) = 0;
};

// Without the kite handlers a kite move changes nothing.
class NullPeerKiteMovePort final : public PeerKiteMovePort {
 public:
  void OnPeerKiteMove(const uint8_t*, size_t) override {}
};

// Not owned; null restores the null port.
void SetPeerKiteMovePort(PeerKiteMovePort* port);
PeerKiteMovePort& GetPeerKiteMovePort();

}  // namespace vaelmoor
