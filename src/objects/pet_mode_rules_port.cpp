/*
 * Keeps the one installed rules port and falls back to a null port, so GetPetModeRulesPort always
 * has an object.
 */
#include "objects/pet_mode_rules_port.h"

namespace vaelmoor {

namespace {

NullPetModeRulesPort null_port;
PetModeRulesPort* installed = &null_port;

}  // namespace

void SetPetModeRulesPort(PetModeRulesPort* port) {
  installed = port != nullptr ? port : &null_port;
}

PetModeRulesPort& GetPetModeRulesPort() {
  return *installed;
}

}  // namespace vaelmoor
