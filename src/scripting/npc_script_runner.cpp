#include "scripting/npc_script_runner.h"

#include <string_view>

#include "scripting/lua_dispatcher.h"
#include "scripting/quest_progress.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"

namespace vaelmoor {

void NpcScriptRunner::RunNpcScript(const std::string& scriptPath, int32_t typeId) {
  if (ScriptState == nullptr) return;
  if (RunScriptFile(ScriptState, scriptPath) != 0) return;
  LuaDispatcher check(ScriptState, "chkQState", 0, typeId);
}

int32_t NpcScriptRunner::QuestGoal(const char* function, int32_t questId, int32_t index) {
  // The goal functions that take the goal's number as their second argument.
  const std::string_view name = function;
  const bool two = name == "getGoalItem" || name == "getGoalItemCount" || name == "getmeetNpcID" ||
                   name == "getRewardItem" || name == "getRewardItemCount";
  return QuestScriptInt(function, questId, index, two ? 2 : 1);
}

void NpcScriptRunner::FillQuestProgressList() {
  vaelmoor::FillQuestProgressList();
}

void NpcScriptRunner::RefreshNpcQuestStates(bool withExtraObject) {
  vaelmoor::RefreshNpcQuestStates(withExtraObject);
}

}  // namespace vaelmoor
