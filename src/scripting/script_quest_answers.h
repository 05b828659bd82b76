#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/quest_script_port.h"

namespace vaelmoor {

// The quest trees' questions answered from the quest scripts on ScriptState, the quest table,
// the quest list records and the own state's quest records and viewed quests. The event quests
// keep their null answers here.
class ScriptQuestAnswers final : public QuestScriptPort {
 public:
  int32_t QuestInteger(const char* function, int32_t questId, int32_t index) override;
  std::u16string QuestName(int32_t questId) override;
  std::vector<std::u16string> QuestTexts(const char* function, int32_t questId) override;
  // The quest list record whose quest key is the quest id's number: its needed-level byte
  // (offset 1) and its joined text; 0 and empty without one.
  int32_t QuestRecordLevel(uint32_t questId) override;
  std::u16string QuestRecordText(uint32_t questId) override;
  int32_t QuestTableLevel(uint32_t questId) override;
  int32_t QuestTableIndex(uint32_t questId) override;
  std::u16string QuestTableName(uint32_t questId) override;
  std::u16string QuestTableText(uint32_t questId) override;
  // Waits for: the state word's place in the quest table record (tb_ListQuest.tbl gives none).
  int32_t QuestTableState(uint32_t) override { return -1; }
  std::u16string QuestTableStepText(uint32_t questId, int32_t step) override;
  bool QuestProgressStep(int32_t questId, int32_t* step) override;
  // The viewed-quest map, keyed by quest number (the quest id less 1); the count of new quests
  // drops when the entry was 0.
  void MarkQuestRead(int32_t questId) override;
  // Waits for: the event page's quest list (nothing gives its entries or their source).
  bool FindEventQuest(int32_t, EventQuestEntry*) override { return false; }
  // Waits for: the event page's quest list (see FindEventQuest).
  EventQuestStatus CurrentEventQuest() override { return {}; }
};

// Whether a quest function of the scripts takes the goal or reward number as a second argument.
bool TakesGoalNumber(const char* function);

}  // namespace vaelmoor
