#pragma once

#include "objects/pet_own_state_port.h"

namespace vaelmoor {

// The pets' view of the own character state: the summoned pet's values in pet1State. Without a
// state it answers as the null twin does (no pet, counters 0) and keeps nothing.
class StatePetOwnState final : public PetOwnStatePort {
 public:
  int32_t SummonedPetId() override;
  int32_t PackedPetBonus() override;
  void ResetPetCounters() override;
  int32_t StaminaTick() override;
  void SetStaminaTick(int32_t frames) override;
  void SetSummonedStamina(int32_t stamina) override;
  int32_t SpeechCooldown(int32_t topic) override;
  void SetSpeechCooldown(int32_t topic, int32_t frames) override;
  bool HasRoomForItem(int32_t itemId, int32_t count) override;
};

}  // namespace vaelmoor
