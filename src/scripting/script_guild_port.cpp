/*
 * Hands out the installed guild port; the null one stands in from start-up until another is set.
 */
#include "scripting/script_guild_port.h"

namespace vaelmoor {

namespace {

NullScriptGuildPort null_port;
ScriptGuildPort* installed = &null_port;

}  // namespace

void SetScriptGuildPort(ScriptGuildPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ScriptGuildPort& GetScriptGuildPort() {
  return *installed;
}

}  // namespace vaelmoor
