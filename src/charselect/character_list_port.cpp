/*
 * Holds the installed list port and falls back to the null one, so the getter's reference is
 * valid.
 */
#include "charselect/character_list_port.h"

namespace vaelmoor {

namespace {

NullCharacterListPort null_port;
CharacterListPort* installed = &null_port;

}  // namespace

void SetCharacterListPort(CharacterListPort* port) {
  installed = port != nullptr ? port : &null_port;
}

CharacterListPort& GetCharacterListPort() {
  return *installed;
}

}  // namespace vaelmoor
