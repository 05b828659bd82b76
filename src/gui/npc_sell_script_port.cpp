/*
 * Holds the one installed sell-script port; the getter falls back to a static null object, so
 * callers need no check.
 */
#include "gui/npc_sell_script_port.h"

namespace vaelmoor {

namespace {

NullNpcSellScriptPort& NullPort() {
  static NullNpcSellScriptPort port;
  return port;
}

NpcSellScriptPort* g_port = nullptr;

}  // namespace

void SetNpcSellScriptPort(NpcSellScriptPort* port) {
  g_port = port;
}

NpcSellScriptPort& GetNpcSellScriptPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
