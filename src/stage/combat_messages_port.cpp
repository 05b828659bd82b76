/*
 * Keeps the current combat port, starting with a null one so callers need no null check.
 */
#include "stage/combat_messages_port.h"

namespace vaelmoor {
namespace {

NullCombatMessagesPort g_null;
CombatMessagesPort* g_port = &g_null;

}  // namespace

void SetCombatMessagesPort(CombatMessagesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CombatMessagesPort& GetCombatMessagesPort() {
  return *g_port;
}

}  // namespace vaelmoor
