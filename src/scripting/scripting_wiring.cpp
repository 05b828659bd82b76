#include "scripting/scripting_wiring.h"

#include "scripting/npc_script_runner.h"
#include "scripting/script_quest_answers.h"

namespace vaelmoor {

void InstallScripting() {
  static NpcScriptRunner runner;
  SetNpcScriptPort(&runner);
  SetOwnQuestScriptPort(&runner);
  SetObjectScriptPort(&runner);
  static ScriptQuestAnswers quest_answers;
  SetQuestScriptPort(&quest_answers);
}

}  // namespace vaelmoor
