#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The stage's side of the peers' relay exchanges about characters. Main thread, inside a
// receive step.
class RelayPeerMovement {
 public:
  // Relay 703 (MyStage::OnTargetEffect), 24 bytes: +16 character id, +20 effect kind. The kind's
  // hit effect on the character (the own one when in use), at its place, facing and draw layer.
  static void OnTargetEffect(const uint8_t* record, size_t size);
};

}  // namespace vaelmoor
