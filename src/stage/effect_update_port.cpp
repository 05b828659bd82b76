/*
 * Holds the installed effect port, starting from a static do-nothing one so callers need no null
 * check.
 */
#include "stage/effect_update_port.h"

namespace vaelmoor {
namespace {

NullEffectUpdatePort g_null;
EffectUpdatePort* g_port = &g_null;

}  // namespace

void SetEffectUpdatePort(EffectUpdatePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

EffectUpdatePort& GetEffectUpdatePort() {
  return *g_port;
}

}  // namespace vaelmoor
