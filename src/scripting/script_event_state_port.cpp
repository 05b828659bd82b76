/*
 * Holds one installed port behind a pointer that is never null, so callers can use the returned
 * reference without a check.
 */
#include "scripting/script_event_state_port.h"

namespace vaelmoor {

namespace {

NullScriptEventStatePort null_port;
ScriptEventStatePort* installed = &null_port;

}  // namespace

void SetScriptEventStatePort(ScriptEventStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ScriptEventStatePort& GetScriptEventStatePort() {
  return *installed;
}

}  // namespace vaelmoor
