/*
 * Keeps one shared port pointer that is never null, so callers can use the reference unchecked.
 */
#include "objects/pet_own_state_port.h"

namespace vaelmoor {

namespace {

NullPetOwnStatePort null_port;
PetOwnStatePort* installed = &null_port;

}  // namespace

void SetPetOwnStatePort(PetOwnStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

PetOwnStatePort& GetPetOwnStatePort() {
  return *installed;
}

}  // namespace vaelmoor
