/*
 * Answers the game's calls into the scripts on the shared ScriptState. The NPC entries first run
 * the NPC's file and then call a Lua function by name with the type id. The quest entries forward
 * to free functions, and those that work on the own state do nothing while g_pMyInfoState is null.
 */
#include "scripting/npc_script_runner.h"

#include "scripting/item_quest_window.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/quest_messages.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_state_functions.h"
#include "scripting/script_loader.h"
#include "scripting/script_quest_answers.h"
#include "scripting/script_state.h"
#include "state/my_info_state.h"

namespace vaelmoor {

void NpcScriptRunner::RunNpcScript(const std::string& scriptPath, int32_t typeId) {
  if (ScriptState == nullptr) return;
  if (RunScriptFile(ScriptState, scriptPath) != 0) return;
  // Creating the dispatcher makes the call; with 0 results asked for there is nothing to pop.
  LuaDispatcher check(ScriptState, "chkQState", 0, typeId);
}

std::u16string NpcScriptRunner::RunNpcChatScript(const std::string& chatScriptPath,
                                                 int32_t typeId) {
  // Stays empty, and is returned so, without a script state or when the file fails.
  std::u16string line;
  if (ScriptState == nullptr) return line;
  if (RunScriptFile(ScriptState, chatScriptPath) != 0) return line;
  // One result is requested here, and PopWString below takes it.
  LuaDispatcher chat(ScriptState, "npcchat", 1, typeId);
  chat.PopWString(line);
  return line;
}

void NpcScriptRunner::RunSeanceQuestState(const std::string& scriptPath, int32_t typeId) {
  // The spirit's script file and its check are the NPC script's.
  RunNpcScript(scriptPath, typeId);
}

int32_t NpcScriptRunner::QuestGoal(const char* function, int32_t questId, int32_t index) {
  // The last argument is 2 for functions that take a goal number and 1 for the others.
  return QuestScriptInt(function, questId, index, TakesGoalNumber(function) ? 2 : 1);
}

void NpcScriptRunner::FillQuestProgressList() {
  vaelmoor::FillQuestProgressList();
}

void NpcScriptRunner::RefreshQuestProgress() {
  // The vaelmoor:: prefix is needed in these forwarders: inside the class the bare name finds the
  // member, not the free function.
  if (g_pMyInfoState != nullptr) vaelmoor::RefreshQuestProgress(*g_pMyInfoState);
}

void NpcScriptRunner::CountNewQuests() {
  if (g_pMyInfoState != nullptr) vaelmoor::CountNewQuests(*g_pMyInfoState);
}

void NpcScriptRunner::RefreshNpcQuestStates(bool withExtraObject) {
  // Forwarded without a test for the own state, unlike its neighbours.
  vaelmoor::RefreshNpcQuestStates(withExtraObject);
}

void NpcScriptRunner::ApplyQuestList(const uint8_t* message, size_t size) {
  // Pointer and size travel on as one argument, so the size must be that of the message.
  if (g_pMyInfoState != nullptr) SetQuest(*g_pMyInfoState, {message, size});
}

void NpcScriptRunner::ApplyQuestProgress(const uint8_t* message, size_t size) {
  if (g_pMyInfoState != nullptr) UpdateQuest(*g_pMyInfoState, {message, size});
}

void NpcScriptRunner::FillQuestRewards(int32_t questId) {
  FillQuestRewardSlots(questId);
}

void NpcScriptRunner::UpdateUseItemQuestData() {
  if (g_pMyInfoState != nullptr) vaelmoor::UpdateUseItemQuestData(*g_pMyInfoState);
}

void NpcScriptRunner::UpdateUseItemQuestButtons() {
  if (g_pMyInfoState != nullptr) vaelmoor::UpdateUseItemQuestButtons(*g_pMyInfoState);
}

}  // namespace vaelmoor
