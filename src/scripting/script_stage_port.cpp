/*
 * Holds one file-local pointer that is never null, so the getter can dereference it without a
 * check.
 */
#include "scripting/script_stage_port.h"

namespace vaelmoor {

namespace {

NullScriptStagePort null_port;
ScriptStagePort* installed = &null_port;

}  // namespace

void SetScriptStagePort(ScriptStagePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ScriptStagePort& GetScriptStagePort() {
  return *installed;
}

}  // namespace vaelmoor
