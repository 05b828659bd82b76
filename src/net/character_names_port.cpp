/*
 * Holds the current character names port, initially the null object, so callers can store names
 * without checking first.
 */
#include "net/character_names_port.h"

namespace vaelmoor {
namespace {

NullCharacterNamesPort g_null;
CharacterNamesPort* g_port = &g_null;

}  // namespace

void SetCharacterNamesPort(CharacterNamesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CharacterNamesPort& GetCharacterNamesPort() {
  return *g_port;
}

}  // namespace vaelmoor
