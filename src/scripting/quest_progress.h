#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/quest_data.h"

namespace vaelmoor {

class MyInfoState;

// The record of a quest id in the own state's m_QuestData, made (all zero) when absent.
QUESTDATA& GetQuestProgress(MyInfoState& state, int32_t questId);

// The count of an item held in the inventory pocket its id selects (the quantities of every
// record with that id summed); 0 for an id that selects no pocket or without an own state.
int32_t HeldItemCount(int32_t item);

// An integer result of a quest function of ScriptState for the quest id (and a second
// argument when `argCount` is 2); 0 when the call fails.
int32_t QuestScriptInt(const char* function, int32_t questId, int32_t index = 0,
                       int32_t argCount = 1);
std::u16string QuestScriptText(const char* function, int32_t questId);

// One row of the quest progress list.
struct QuestListRow {
  std::u16string text;
  uint32_t colour = 0;
};

// FillAvailableQuestList: collects the quests under way from the quest table (at most 16),
// sorts them by need level and builds their rows (BuildQuestListRows); the rows go into list
// box 16056, each wrapped by AddQuestAlarmText, when the list exists. Main thread.
void FillQuestProgressList();

// The name a quest's kill goal shows for a monster kind: the monster dictionary's, or the kind's
// number when the dictionary does not name it.
std::u16string QuestMonsterName(int32_t monster);

// The rows for the collected entries: title, item goal and kill rows, or the empty-list rows.
std::vector<QuestListRow> BuildQuestListRows();

// Runs each NPC script of the map's NPC index and, when it ran, its "chkQState" with the NPC's
// id; with `withExtraObject` spirit slot 0 too when its id is not 0.
void RefreshNpcQuestStates(bool withExtraObject);

}  // namespace vaelmoor
