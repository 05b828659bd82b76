/*
 * Passes player and pet state to the code under test straight from public fields. The getters
 * don't consult one another: with exists false, PetValue still returns 10, so a test that needs a
 * consistent picture sets the related fields itself.
 */
#pragma once

#include <cstdint>

#include "state/ride_player_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields (a player and world that may ride).
class RidePlayerPortFake final : public RidePlayerPort {
 public:
  RidePlayerPortFake() { SetRidePlayerPort(this); }
  ~RidePlayerPortFake() override { SetRidePlayerPort(nullptr); }
  RidePlayerPortFake(const RidePlayerPortFake&) = delete;
  RidePlayerPortFake& operator=(const RidePlayerPortFake&) = delete;

  bool PlayerAndWorldExist() override { return exists; }
  uint8_t PetStateByte() override { return pet_state; }
  int32_t PetValue() override { return pet_value; }
  uint8_t PetModeByte() override { return pet_mode; }
  uint8_t PetFlagByte() override { return pet_flag; }
  uint8_t PlayerGuildByte() override { return guild_byte; }
  uint8_t PlayerRideLock() override { return ride_lock; }
  uint8_t PlayerFormByte() override { return form; }
  int32_t PlayerMotion() override { return motion; }

  // This field, pet_value and guild_byte start nonzero and the rest at zero; changing one field
  // therefore shows the effect of that condition alone.
  bool exists = true;
  uint8_t pet_state = 0;
  int32_t pet_value = 10;
  uint8_t pet_mode = 0;
  uint8_t pet_flag = 0;
  uint8_t guild_byte = 1;
  uint8_t ride_lock = 0;
  uint8_t form = 0;
  int32_t motion = 0;
};

}  // namespace vaelmoor::test
