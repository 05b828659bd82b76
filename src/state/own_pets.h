#pragma once

#include <array>
#include <cstdint>

#include "objects/stage_pet_record.h"
#include "state/own_limits.h"

namespace vaelmoor {

// The pet worn in equipment slot 10.
struct Pet1State {
  char16_t name[40] = {};
  uint8_t level = 0;
  int32_t value = 0;
  int32_t fullness = 0;
  std::array<uint32_t, 4> words{};
  int32_t value2 = 0;
  uint32_t marker = 0xFFFFFFFFu;
  std::array<uint32_t, kPocketSlots> pocket5Values{};
  int32_t value3 = 0;
  // What the summoned pet reads and keeps: its id (summonedItemId below, 0 none), its stamina
  // copy, the stamina frame counter with the counter beside it, one speech cooldown per topic
  // and the packed bonus value.
  int32_t summonedStamina = 0;
  int32_t StaminaTick = 0;
  int32_t staminaTickB = 0;
  std::array<int32_t, 11> SpeechCooldowns{};
  int32_t packedPetBonus = 0;
  // The item id of the summoned pet (message 100 reads it from pocket 5 at value2's slot).
  int32_t summonedItemId = 0;
  // The number popup the world draws: frames it stays and the number it shows.
  int32_t numberPopupLife = 0;
  int32_t numberPopupValue = 0;
};

// The pet worn in equipment slot 15.
struct Pet2State {
  char16_t name[40] = {};
  uint8_t level = 0;
  int32_t value = 0;
  int32_t fullness = 0;
  uint32_t word = 0;
};

// The own pets: the two worn pets, the companions the stage spawns again and the ride byte.
struct OwnPets {
  Pet1State pet1State;
  Pet2State pet2State;
  // The own companions as the stage spawns them again: pet A (with its option value), pet B,
  // and the skill-state value that lets the pet-combine sound play (0).
  StagePetRecord ownPetA;
  StagePetRecord ownPetB;
  int32_t ownPetSkillState = 0;
  uint8_t petRideByte = 0;
  // Frames before the summoned pet may be mounted or dismounted again.
  int32_t ridePetDelay = 0;
};

}  // namespace vaelmoor
