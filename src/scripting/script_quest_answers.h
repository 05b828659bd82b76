#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/quest_script_port.h"

namespace vaelmoor {

// The quest trees' questions answered from the quest scripts on ScriptState, the quest table
// and the own state's quest records. The quest records file, the read marks and the event
// quests belong to other owners and keep their null answers here.
class ScriptQuestAnswers final : public QuestScriptPort {
 public:
  int32_t QuestInteger(const char* function, int32_t questId, int32_t index) override;
  std::u16string QuestName(int32_t questId) override;
  std::vector<std::u16string> QuestTexts(const char* function, int32_t questId) override;
  // Waits for: the quest records of the quest window.
  int32_t QuestRecordLevel(uint32_t) override { return 0; }
  // Waits for: the quest records of the quest window.
  std::u16string QuestRecordText(uint32_t) override { return {}; }
  int32_t QuestTableLevel(uint32_t questId) override;
  int32_t QuestTableIndex(uint32_t questId) override;
  std::u16string QuestTableName(uint32_t questId) override;
  std::u16string QuestTableText(uint32_t questId) override;
  // Waits for: the state word's place in the quest table record (tb_ListQuest.tbl gives none).
  int32_t QuestTableState(uint32_t) override { return -1; }
  std::u16string QuestTableStepText(uint32_t questId, int32_t step) override;
  bool QuestProgressStep(int32_t questId, int32_t* step) override;
  // Waits for: the quest window's read marks.
  void MarkQuestRead(int32_t) override {}
  // Waits for: the event quests.
  bool FindEventQuest(int32_t, EventQuestEntry*) override { return false; }
  // Waits for: the event quests.
  EventQuestStatus CurrentEventQuest() override { return {}; }
};

// Whether a quest function of the scripts takes the goal or reward number as a second argument.
bool TakesGoalNumber(const char* function);

}  // namespace vaelmoor
