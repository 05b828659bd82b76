/*
 * Holds the installed character state port; setting null falls back to g_null, so the getter's
 * reference stays valid.
 */
#include "field/character_state_port.h"

namespace vaelmoor {
namespace {

NullCharacterStatePort g_null;
CharacterStatePort* g_port = &g_null;

}  // namespace

void SetCharacterStatePort(CharacterStatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CharacterStatePort& GetCharacterStatePort() {
  return *g_port;
}

}  // namespace vaelmoor
