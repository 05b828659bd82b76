/*
 * Owns the single ScriptingState, built on the first GetScriptingState call, and puts the
 * scripting side back to its start-up condition. The reset closes the script state before it
 * clears the table, detaches the ports and overwrites the values.
 */
#include "scripting/scripting_state.h"

#include "gui/npc_sell_script_port.h"
#include "gui/quest_script_port.h"
#include "objects/object_script_port.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "scripting/quest_table.h"
#include "scripting/script_stage_port.h"
#include "scripting/script_state.h"
#include "state/own_quest_script_port.h"
#include "world/npc_script_port.h"

namespace vaelmoor {

ScriptingState& GetScriptingState() {
  static ScriptingState state;
  return state;
}

void ResetScriptingState() {
  CloseScriptState();
  ClearQuestTable();
  SetNpcScriptPort(nullptr);
  SetOwnQuestScriptPort(nullptr);
  SetObjectScriptPort(nullptr);
  SetNpcSellScriptPort(nullptr);
  SetQuestScriptPort(nullptr);
  SetScriptStagePort(nullptr);
  SetOxQuizPort(nullptr);
  SetKbQuizPort(nullptr);
  // Assigns over the existing object, so references taken earlier stay valid and read the
  // defaults.
  GetScriptingState() = {};
}

}  // namespace vaelmoor
