/*
 * Holds the one installed script port; a do-nothing port stands in until another is set.
 */
#include "world/npc_script_port.h"

namespace vaelmoor {

namespace {

NullNpcScriptPort null_port;
NpcScriptPort* installed = &null_port;

}  // namespace

void SetNpcScriptPort(NpcScriptPort* port) {
  installed = port != nullptr ? port : &null_port;
}

NpcScriptPort& GetNpcScriptPort() {
  return *installed;
}

}  // namespace vaelmoor
