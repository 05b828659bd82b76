/*
 * Keeps the limits inside the scripting state, where a set replaces all of them at once.
 */
#include "scripting/scripting_settings.h"

#include "scripting/scripting_state.h"

namespace vaelmoor {

const ScriptingSettings& GetScriptingSettings() {
  return GetScriptingState().settings;
}

void SetScriptingSettings(const ScriptingSettings& settings) {
  GetScriptingState().settings = settings;
}

}  // namespace vaelmoor
