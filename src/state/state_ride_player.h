#pragma once

#include "state/ride_player_port.h"

namespace vaelmoor {

// The scene's local player and its own pet (slot 0 of the first pet pool) as the ride check
// reads them. Main thread.
class StateRidePlayer final : public RidePlayerPort {
 public:
  bool PlayerAndWorldExist() override;
  uint8_t PetStateByte() override;
  int32_t PetValue() override;
  uint8_t PetModeByte() override;
  uint8_t PetFlagByte() override;
  uint8_t PlayerGuildByte() override;
  uint8_t PlayerRideLock() override;
  uint8_t PlayerFormByte() override;
  int32_t PlayerMotion() override;
};

}  // namespace vaelmoor
