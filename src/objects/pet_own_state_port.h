#pragma once

#include <cstdint>

namespace vaelmoor {

// What the pets read of the own character state: the summoned pet's id, the packed pet bonus
// value, and the reset of the own pet's counters (the stamina frame counter, the counter beside
// it and the eleven speech cooldowns) when the own pet is set up. The null twin answers no pet
// (0), bonus 0, and resets nothing. Main thread.
class PetOwnStatePort {
 public:
  virtual ~PetOwnStatePort() = default;
  virtual int32_t SummonedPetId() = 0;
  virtual int32_t PackedPetBonus() = 0;
  virtual void ResetPetCounters() = 0;
};

class NullPetOwnStatePort final : public PetOwnStatePort {
 public:
  int32_t SummonedPetId() override { return 0; }
  int32_t PackedPetBonus() override { return 0; }
  void ResetPetCounters() override {}
};

// The installed port (main thread); null restores NullPetOwnStatePort. Not owned.
void SetPetOwnStatePort(PetOwnStatePort* port);
PetOwnStatePort& GetPetOwnStatePort();

}  // namespace vaelmoor
