#include "scripting/scripting_state.h"

#include "scripting/quest_table.h"
#include "scripting/script_state.h"

namespace vaelmoor {

ScriptingState& GetScriptingState() {
  static ScriptingState state;
  return state;
}

void ResetScriptingState() {
  CloseScriptState();
  ClearQuestTable();
  GetScriptingState() = {};
}

}  // namespace vaelmoor
