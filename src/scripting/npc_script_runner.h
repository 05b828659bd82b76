#pragma once

#include <cstdint>
#include <string>

#include "objects/object_script_port.h"
#include "state/own_quest_script_port.h"
#include "world/npc_script_port.h"

namespace vaelmoor {

// The world's NPC scripts, the NPCs' chatter and the spirits' quest checks, and the own state's
// quest questions, answered on ScriptState.
class NpcScriptRunner final : public NpcScriptPort,
                              public OwnQuestScriptPort,
                              public ObjectScriptPort {
 public:
  void RunNpcScript(const std::string& scriptPath, int32_t typeId) override;
  std::u16string RunNpcChatScript(const std::string& chatScriptPath, int32_t typeId) override;
  void RunSeanceQuestState(const std::string& scriptPath, int32_t typeId) override;
  int32_t QuestGoal(const char* function, int32_t questId, int32_t index) override;
  void FillQuestProgressList() override;
  void RefreshQuestProgress() override;
  void CountNewQuests() override;
  void RefreshNpcQuestStates(bool withExtraObject) override;
  // On the own state (g_pMyInfoState); nothing without one.
  void ApplyQuestList(const uint8_t* message, size_t size) override;
  void ApplyQuestProgress(const uint8_t* message, size_t size) override;
  void FillQuestRewards(int32_t questId) override;
  void UpdateUseItemQuestData() override;
  void UpdateUseItemQuestButtons() override;
};

}  // namespace vaelmoor
