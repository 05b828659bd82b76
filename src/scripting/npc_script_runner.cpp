#include "scripting/npc_script_runner.h"

#include "scripting/lua_dispatcher.h"
#include "scripting/quest_progress.h"
#include "scripting/script_loader.h"
#include "scripting/script_quest_answers.h"
#include "scripting/script_state.h"

namespace vaelmoor {

void NpcScriptRunner::RunNpcScript(const std::string& scriptPath, int32_t typeId) {
  if (ScriptState == nullptr) return;
  if (RunScriptFile(ScriptState, scriptPath) != 0) return;
  LuaDispatcher check(ScriptState, "chkQState", 0, typeId);
}

int32_t NpcScriptRunner::QuestGoal(const char* function, int32_t questId, int32_t index) {
  return QuestScriptInt(function, questId, index, TakesGoalNumber(function) ? 2 : 1);
}

void NpcScriptRunner::FillQuestProgressList() {
  vaelmoor::FillQuestProgressList();
}

void NpcScriptRunner::RefreshNpcQuestStates(bool withExtraObject) {
  vaelmoor::RefreshNpcQuestStates(withExtraObject);
}

}  // namespace vaelmoor
