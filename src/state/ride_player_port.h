#pragma once

#include <cstdint>

namespace vaelmoor {

// The local player and its own pet (the first pet-pool entry of the world scene) as the ride
// check reads them. Implemented by the local player and the world scene; main thread.
// Implemented by: state/
class RidePlayerPort {
 public:
  virtual ~RidePlayerPort() = default;
  // Both the local player object and the world scene exist.
  virtual bool PlayerAndWorldExist() = 0;
  virtual uint8_t PetStateByte() = 0;
  virtual int32_t PetValue() = 0;
  virtual uint8_t PetModeByte() = 0;
  virtual uint8_t PetFlagByte() = 0;
  // The player byte the messenger guild check reads, its ride-lock byte and its form byte.
  virtual uint8_t PlayerGuildByte() = 0;
  virtual uint8_t PlayerRideLock() = 0;
  virtual uint8_t PlayerFormByte() = 0;
  virtual int32_t PlayerMotion() = 0;
};

// No local player and no world: nothing to ride.
class NullRidePlayerPort final : public RidePlayerPort {
 public:
  bool PlayerAndWorldExist() override { return false; }
  uint8_t PetStateByte() override { return 0; }
  int32_t PetValue() override { return 0; }
  uint8_t PetModeByte() override { return 0; }
  uint8_t PetFlagByte() override { return 0; }
  uint8_t PlayerGuildByte() override { return 0; }
  uint8_t PlayerRideLock() override { return 0; }
  uint8_t PlayerFormByte() override { return 0; }
  int32_t PlayerMotion() override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetRidePlayerPort(RidePlayerPort* port);
RidePlayerPort& GetRidePlayerPort();

}  // namespace vaelmoor
