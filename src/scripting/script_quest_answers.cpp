/*
 * Answers the quest trees from the quest scripts, the quest table, the quest list and the own
 * state's quest data. The table and list methods look their row up with TableRecord or ListRecord
 * and turn a null result into 0, -1 or an empty text. The script methods call a Lua function by
 * name, and the last two work on the own state's maps.
 */
#include "scripting/script_quest_answers.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "gamedata/quest_tables.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "scripting/script_state.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"

namespace vaelmoor {

namespace {

// The quest table's record of a quest id (its quest number plus 1), or null.
const QuestRecord* TableRecord(uint32_t questId, int32_t* index = nullptr) {
  // Scans the filled rows for the id. The number is widened before 1 is added, so 65535 becomes
  // 65536 and does not wrap to 0; id 0 therefore matches no row. `index` is written only on a
  // match.
  const QuestTableBlock& table = GetQuestTable();
  for (int32_t i = 0; i < table.count; ++i) {
    if (static_cast<uint32_t>(table.records[i].questNumber) + 1 != questId) continue;
    if (index != nullptr) *index = i;
    return &table.records[i];
  }
  return nullptr;
}

// The quest list record (of the loaded count) whose quest key is the quest id's number, or null.
const QuestDialogRecord* ListRecord(uint32_t questId) {
  const QuestArrays& arrays = GetQuestArrays();
  // A negative count must become 0 before the cast, or it would turn into a huge size and let the
  // whole array through. The outer min keeps the loop within the array.
  const size_t count =
      std::min(arrays.dialogList.size(), static_cast<size_t>(std::max(arrays.dialogCount, 0)));
  for (size_t i = 0; i < count; ++i)
    if (static_cast<uint32_t>(arrays.dialogList[i].words[0]) + 1 == questId)
      return &arrays.dialogList[i];
  return nullptr;
}

}  // namespace

// The comparison is exact, so "getmeetNpcID" needs its lower-case m. A name not listed makes
// QuestInteger pass 1 instead of 2.
bool TakesGoalNumber(const char* function) {
  const std::string_view name = function;
  return name == "getGoalItem" || name == "getGoalItemCount" || name == "getmeetNpcID" ||
         name == "getRewardItem" || name == "getRewardItemCount";
}

int32_t ScriptQuestAnswers::QuestInteger(const char* function, int32_t questId, int32_t index) {
  return QuestScriptInt(function, questId, index, TakesGoalNumber(function) ? 2 : 1);
}

std::u16string ScriptQuestAnswers::QuestName(int32_t questId) {
  return QuestScriptText("getName", questId);
}

std::vector<std::u16string> ScriptQuestAnswers::QuestTexts(const char* function, int32_t questId) {
  std::vector<std::u16string> texts;
  // Without a script state no call is made and the list stays empty.
  if (ScriptState == nullptr) return texts;
  LuaDispatcher call(ScriptState, function, 1, questId);
  call.PopWStringList(texts);
  return texts;
}

int32_t ScriptQuestAnswers::QuestTableLevel(uint32_t questId) {
  const QuestRecord* record = TableRecord(questId);
  return record != nullptr ? record->minLevel : 0;
}

// The answer is a row position counted from 0, not an id, so -1 has to stand for no match;
// TableRecord leaves it in place then.
int32_t ScriptQuestAnswers::QuestTableIndex(uint32_t questId) {
  int32_t index = -1;
  TableRecord(questId, &index);
  return index;
}

std::u16string ScriptQuestAnswers::QuestTableName(uint32_t questId) {
  const QuestRecord* record = TableRecord(questId);
  // The name is read up to its terminator, so the 64-unit field must hold one.
  return record != nullptr ? std::u16string(record->name) : std::u16string();
}

std::u16string ScriptQuestAnswers::QuestTableText(uint32_t questId) {
  const QuestRecord* record = TableRecord(questId);
  return record != nullptr ? std::u16string(record->description) : std::u16string();
}

std::u16string ScriptQuestAnswers::QuestTableStepText(uint32_t questId, int32_t step) {
  const QuestRecord* record = TableRecord(questId);
  // Steps count from 0, so 0 to 3 are the valid indexes of stepTexts.
  if (record == nullptr || step < 0 || step >= 4) return {};
  return std::u16string(record->stepTexts[step]);
}

int32_t ScriptQuestAnswers::QuestRecordLevel(uint32_t questId) {
  const QuestDialogRecord* record = ListRecord(questId);
  return record != nullptr ? record->bytes[0] : 0;
}

std::u16string ScriptQuestAnswers::QuestRecordText(uint32_t questId) {
  const QuestDialogRecord* record = ListRecord(questId);
  if (record == nullptr) return {};
  // A text that fills its whole field has no terminator.
  return std::u16string(record->text,
                        std::find(std::begin(record->text), std::end(record->text), u'\0'));
}

void ScriptQuestAnswers::MarkQuestRead(int32_t questId) {
  if (g_pMyInfoState == nullptr) return;
  OwnQuests& quests = g_pMyInfoState->Quests();
  // Indexing the map adds a missing entry as 0, so a quest without one counts as not yet viewed.
  uint8_t& viewed = quests.viewedQuests[questId - 1];
  // Stops a second call for the same quest from lowering newQuestCount again.
  if (viewed != 0) return;
  viewed = 1;
  --quests.newQuestCount;
}

bool ScriptQuestAnswers::QuestProgressStep(int32_t questId, int32_t* step) {
  // Only a record the server reported counts; the lookup here makes none.
  if (g_pMyInfoState == nullptr) return false;
  // An entry counts only when its idx equals the key: under key 7 with idx 0 the answer is false,
  // and `step` is not written.
  const auto it = g_pMyInfoState->Quests().m_QuestData.find(questId);
  if (it == g_pMyInfoState->Quests().m_QuestData.end() || it->second.idx != questId) return false;
  *step = it->second.info;
  return true;
}

}  // namespace vaelmoor
