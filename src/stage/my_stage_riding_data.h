#pragma once

#include <cstdint>

namespace vaelmoor {

// Riding the summoned pet.
struct MyStageRidingData {
  // Riding: the byte that blocks portal use and the grab object's presence.
  uint8_t PortalUseBlocked = 0;
  uint8_t GrabObjectHeld = 0;
};

}  // namespace vaelmoor
