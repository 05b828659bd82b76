#pragma once

#include <cstdint>

namespace vaelmoor {

// Releasing a character's pet (ReleaseOwnerPet for pool A, ReleaseOwnerPetB for pool B): the
// pet's slot is freed; for the own character the HUD is tidied first, the pet windows closing and
// the windows beside them moving back where the stage puts them with one pet or none. Another
// character's pet touches no window; an owner without a pet changes nothing. Main thread.
void ReleaseOwnerPet(int32_t ownerId);
void ReleaseOwnerPetB(int32_t ownerId);

}  // namespace vaelmoor
