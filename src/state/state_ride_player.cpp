#include "state/state_ride_player.h"

#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

jObject_MyPlayer* Player() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

const jObject_PET* OwnPet() {
  return g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
}

}  // namespace

bool StateRidePlayer::PlayerAndWorldExist() {
  return Player() != nullptr;
}

// The pet's carry state: 2 when it cannot carry its owner.
uint8_t StateRidePlayer::PetStateByte() {
  const jObject_PET* pet = OwnPet();
  return pet != nullptr ? static_cast<uint8_t>(pet->fadeState) : 0;
}

// The pet's level: from 6 on it is grown and can be ridden.
int32_t StateRidePlayer::PetValue() {
  const jObject_PET* pet = OwnPet();
  return pet != nullptr ? pet->level : 0;
}

uint8_t StateRidePlayer::PetModeByte() {
  const jObject_PET* pet = OwnPet();
  return pet != nullptr ? pet->mode : 0;
}

// Set while the owner rides the pet, so getting off is allowed in any motion.
uint8_t StateRidePlayer::PetFlagByte() {
  const jObject_PET* pet = OwnPet();
  return pet != nullptr ? pet->ridden : 0;
}

// The ride check names none of these three bytes of the player object: 0, as with no port.
// Waits for: which byte of the player object the ride check's guild test reads (unnamed).
uint8_t StateRidePlayer::PlayerGuildByte() {
  return 0;
}

// Waits for: which byte of the player object is its ride lock (unnamed).
uint8_t StateRidePlayer::PlayerRideLock() {
  return 0;
}

// Waits for: which byte of the player object is the ride check's form byte (unnamed).
uint8_t StateRidePlayer::PlayerFormByte() {
  return 0;
}

int32_t StateRidePlayer::PlayerMotion() {
  const jObject_MyPlayer* me = Player();
  return me != nullptr ? me->GetMotion() : 0;
}

}  // namespace vaelmoor
