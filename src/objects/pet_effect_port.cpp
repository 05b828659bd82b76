/*
 * Keeps the installed pet effect port, falling back to a static null twin so the getter's
 * reference is always bound.
 */
#include "objects/pet_effect_port.h"

namespace vaelmoor {

namespace {

NullPetEffectPort null_port;
PetEffectPort* installed = &null_port;

}  // namespace

void SetPetEffectPort(PetEffectPort* port) {
  installed = port != nullptr ? port : &null_port;
}

PetEffectPort& GetPetEffectPort() {
  return *installed;
}

}  // namespace vaelmoor
