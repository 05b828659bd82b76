#pragma once

#include <cstdint>
#include <string>

#include "state/own_quest_script_port.h"
#include "world/npc_script_port.h"

namespace vaelmoor {

// The world's NPC scripts and the own state's quest questions, answered on ScriptState.
class NpcScriptRunner final : public NpcScriptPort, public OwnQuestScriptPort {
 public:
  void RunNpcScript(const std::string& scriptPath, int32_t typeId) override;
  int32_t QuestGoal(const char* function, int32_t questId, int32_t index) override;
  void FillQuestProgressList() override;
  void RefreshNpcQuestStates(bool withExtraObject) override;
};

}  // namespace vaelmoor
