/*
 * Holds the process-wide PetMessagesPort pointer; passing null returns it to the do-nothing object
 * it starts with.
 */
#include "field/pet_messages_port.h"

namespace vaelmoor {
namespace {

NullPetMessagesPort g_null;
PetMessagesPort* g_port = &g_null;

}  // namespace

void SetPetMessagesPort(PetMessagesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PetMessagesPort& GetPetMessagesPort() {
  return *g_port;
}

}  // namespace vaelmoor
