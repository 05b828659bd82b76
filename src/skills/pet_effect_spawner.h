#pragma once

#include <cstdint>

#include "objects/pet_effect_port.h"

namespace vaelmoor {

class MyStage;

// MyStage::SpawnPetEffect: a pool effect of a pet kind (4001-4500) at the first pet in use of the
// first pool whose owner has server id `ownerId`, facing the pet's way, with the owner's id, the
// pet's floor layer, `value` as its power and the pet's owner kind. The pet's attack (motion 6)
// or special (7) sound of its type and level plays when the effect shows and the local player
// stands within 499 by 199 pixels. Null as the port says. Main thread.
jObject_Effect* SpawnPetEffect(MyStage& stage, int32_t ownerId, int32_t kind, int32_t value);

// The port over g_pMyStage (no stage: nothing is made).
class PetEffectSpawner final : public PetEffectPort {
 public:
  jObject_Effect* SpawnPetEffect(int32_t ownerId, int32_t kind, int32_t value) override;
  jObject_Effect* SpawnEffectById(int32_t kind) override;
};

}  // namespace vaelmoor
