/*
 * Hands three function-local statics to the script ports, so the registered pointers outlive the
 * call; one NpcScriptRunner serves three of the five ports.
 */
#include "scripting/scripting_wiring.h"

#include "scripting/npc_script_runner.h"
#include "scripting/npc_sell_script_runner.h"
#include "scripting/script_quest_answers.h"

namespace vaelmoor {

void InstallScripting() {
  static NpcScriptRunner runner;
  SetNpcScriptPort(&runner);
  SetOwnQuestScriptPort(&runner);
  SetObjectScriptPort(&runner);
  static NpcSellScriptRunner sell_runner;
  SetNpcSellScriptPort(&sell_runner);
  static ScriptQuestAnswers quest_answers;
  SetQuestScriptPort(&quest_answers);
}

}  // namespace vaelmoor
