/*
 * Keeps a port pointer that is never null, so callers can use the returned reference without a
 * check.
 */
#include "stage/pet_mode_button_port.h"

namespace vaelmoor {
namespace {

NullPetModeButtonPort g_null;
PetModeButtonPort* g_port = &g_null;

}  // namespace

void SetPetModeButtonPort(PetModeButtonPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PetModeButtonPort& GetPetModeButtonPort() {
  return *g_port;
}

}  // namespace vaelmoor
