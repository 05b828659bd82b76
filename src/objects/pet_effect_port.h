#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// What the pets' behaviour asks of skill execution: an attack effect of a pet effect kind
// (4001-4500) at the pet of the owner of that server id, carrying the pet's damage, marked as a
// pet's and heard near the local player, and the plain effects of the pets' frames (5001-5200).
// The null twin makes nothing. Main thread.
// Implemented by: skills/
class PetEffectPort {
 public:
  virtual ~PetEffectPort() = default;
  // Null without a scene, for kind 0 or one outside the band, without such a pet, or when none
  // can be made.
  virtual jObject_Effect* SpawnPetEffect(int32_t ownerId, int32_t kind, int32_t value) = 0;
  // MyStage::SpawnEffectById: a pool effect of a kind in 5001..5200 with its effect sprite, motion
  // 0, at (0, 0); null for another kind, without a scene or when the pool is full.
  virtual jObject_Effect* SpawnEffectById(int32_t kind) = 0;
};

class NullPetEffectPort final : public PetEffectPort {
 public:
  jObject_Effect* SpawnPetEffect(int32_t, int32_t, int32_t) override { return nullptr; }
  jObject_Effect* SpawnEffectById(int32_t) override { return nullptr; }
};

// The installed port (main thread); null restores NullPetEffectPort. Not owned.
void SetPetEffectPort(PetEffectPort* port);
PetEffectPort& GetPetEffectPort();

}  // namespace vaelmoor
