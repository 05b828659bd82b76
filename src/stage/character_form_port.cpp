/*
 * Keeps the current form port, starting with the null port, so the getter always has an object to
 * return.
 */
#include "stage/character_form_port.h"

namespace vaelmoor {
namespace {

NullCharacterFormPort g_null;
CharacterFormPort* g_port = &g_null;

}  // namespace

void SetCharacterFormPort(CharacterFormPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CharacterFormPort& GetCharacterFormPort() {
  return *g_port;
}

}  // namespace vaelmoor
