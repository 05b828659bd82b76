#pragma once

#include <cstdint>

#include "objects/pet_own_state_port.h"

namespace vaelmoor::test {

// The own character's pet values, set by the test; counts the counter resets. Installs itself
// for its lifetime.
class PetOwnStatePortFake final : public PetOwnStatePort {
 public:
  PetOwnStatePortFake() { SetPetOwnStatePort(this); }
  ~PetOwnStatePortFake() override { SetPetOwnStatePort(nullptr); }
  PetOwnStatePortFake(const PetOwnStatePortFake&) = delete;
  PetOwnStatePortFake& operator=(const PetOwnStatePortFake&) = delete;

  int32_t SummonedPetId() override { return summoned_pet_id; }
  int32_t PackedPetBonus() override { return packed_bonus; }
  void ResetPetCounters() override { ++counter_resets; }

  int32_t summoned_pet_id = 0;
  int32_t packed_bonus = 0;
  int32_t counter_resets = 0;
};

}  // namespace vaelmoor::test
