/*
 * Keeps one replaceable port pointer that falls back to a do-nothing object, so callers need no
 * null check.
 */
#include "stage/aura_state_port.h"

namespace vaelmoor {
namespace {

NullAuraStatePort g_null;
AuraStatePort* g_port = &g_null;

}  // namespace

void SetAuraStatePort(AuraStatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

AuraStatePort& GetAuraStatePort() {
  return *g_port;
}

}  // namespace vaelmoor
