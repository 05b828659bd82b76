/*
 * Turns the quests under way into the coloured rows of the quest progress list, and reruns the
 * chkQState check of the NPC scripts. FillQuestProgressList copies quests from the quest table
 * into the shared ScriptingState list, sorts them, and lets BuildQuestListRows make text of that
 * list, so rows built without a fill show whatever the list last held. Names, levels and goals
 * come from Lua functions in ScriptState, while held items and kills come from g_pMyInfoState.
 * Without a ScriptState the queries give 0 or empty text, which the row builders treat as no goal.
 */
#include "scripting/quest_progress.h"

#include <array>
#include <string>

#include "core/text_helpers.h"
#include "field/world_messages.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/quest_call_ids.h"
#include "objects/npc_object.h"
#include "objects/seance_object.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/quest_table.h"
#include "scripting/script_loader.h"
#include "scripting/script_queries.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/monster_dictionary_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kTitleColour = 0xFF00FFFF;
constexpr uint32_t kOpenColour = 0xFFFFFFFF;
constexpr uint32_t kDoneColour = 0xFFFF6533;
constexpr int32_t kEmptyListText = 1032007;
constexpr std::array<int32_t, 8> kWornInItems = {8510011, 8510012, 8510021, 8510031,
                                                 8590001, 8590002, 8590007, 8590009};

// The cast gives null for a control of another type as well as for a missing one, so callers have
// a single null case to handle.
CGUIListBox* QuestListBox() {
  CGUIDialog* dialog = FindDialog(kQuestCallDialogId);
  if (dialog == nullptr) return nullptr;
  return dynamic_cast<CGUIListBox*>(dialog->GetControlById(kQuestCallList));
}

// The letter quest message 862 marks: each of its table rows with its level band and name, then
// its goal with the count the message reported.
void AddLetterQuestRows(std::vector<QuestListRow>& rows) {
  if (g_pLetterQuestTbl == nullptr) return;
  const auto text = [](TblTextRef ref) {
    const char16_t* t = g_pLetterQuestTbl->TextOf(ref);
    return std::u16string(t != nullptr ? t : u"");
  };
  for (const auto& [key, record] : g_pLetterQuestTbl->Records()) {
    if (record->questId != CurrentLetterQuest) continue;
    // The record is packed: its fields are copied before the formatter takes them by reference.
    const int32_t min_level = record->minLevel;
    const int32_t max_level = record->maxLevel;
    const int32_t goal = record->goalCount;
    rows.push_back(
        {FormatW(u"[%d ~ %d] %s", min_level, max_level, text(record->name)), kTitleColour});
    const bool done = QuestMarkValue == static_cast<uint32_t>(goal);
    rows.push_back({FormatW(u"     %s %d / %d\n", text(record->goalText), QuestMarkValue, goal),
                    done ? kDoneColour : kOpenColour});
  }
}

bool IsWornIn(int32_t item) {
  for (int32_t id : kWornInItems)
    if (id == item) return true;
  return false;
}

// Whether a copy of the item, in slot order, has a use ratio of 100 % or more of its kind's limit.
bool WornInCopy(int32_t item) {
  // Pocket numbers start at 1 and the array at 0, so pocket 1 reads pockets[0]; the range check
  // keeps the index inside the array.
  const int32_t pocket = GetItemPocket(item, -1);
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  for (const ItemData& slot : g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)]) {
    if (slot.itemId != item) continue;
    uint32_t limit = 0;
    if (!ItemKindMaximum(item, &limit) || limit == 0) continue;
    // The division drops the fraction, so only a full limit reaches 100: a charge of 999 against
    // 1000 gives 99. The charge is cut to 16 bits first, so the product is at most 6553500 and
    // fits in 32 bits. A limit of 0 was skipped above, which keeps the division defined.
    const uint32_t ratio =
        static_cast<uint32_t>(static_cast<uint16_t>(ItemCharge(slot))) * 100 / limit;
    if (ratio >= 100) return true;
  }
  return false;
}

void AddItemGoalRows(std::vector<QuestListRow>& rows, int32_t quest, int32_t kinds) {
  // The scripts number goals from 1, and a kind count of 0 adds no row.
  for (int32_t goal = 1; goal <= kinds; ++goal) {
    const int32_t item = QuestScriptInt("getGoalItem", quest, goal, 2);
    const int32_t need = QuestScriptInt("getGoalItemCount", quest, goal, 2);
    const int32_t held = HeldItemCount(item);
    const char16_t* name = GetItemDatabase().GetItemName(item);
    const std::u16string item_name = name != nullptr ? name : u"";
    // Starts as an unmet goal with 0 shown. With need 5, an ordinary item held 3 times shows 3 / 5
    // in the open colour, and one held 8 times shows 5 / 5 in the done colour, as the count is
    // capped at the need. A worn-in item has no partial count: need 1 with two half-worn copies
    // stays at 0 / 1.
    int32_t shown = 0;
    uint32_t colour = kOpenColour;
    if (IsWornIn(item)) {
      // A worn-in item counts only once one of its copies is worn in fully.
      if (held > 0 && WornInCopy(item) && held >= need) {
        shown = need;
        colour = kDoneColour;
      }
    } else if (held < need) {
      shown = held;
    } else {
      shown = need;
      colour = kDoneColour;
    }
    rows.push_back({FormatW(u"     %s  %d / %d\n", item_name, shown, need), colour});
  }
}

}  // namespace

std::u16string QuestMonsterName(int32_t monster) {
  // The dictionary's name, within its 64-character buffer; a kind it does not name keeps its id,
  // so the row still says which monster counts.
  std::u16string name = GetMonsterDictionaryPort().EntryName(monster).substr(0, 63);
  if (name.empty()) name = FormatW(u"%d", monster);
  return name;
}

namespace {

void AddKillRow(std::vector<QuestListRow>& rows, int32_t quest) {
  const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
  if (monster <= 0 || g_pMyInfoState == nullptr) return;
  const int32_t need = QuestScriptInt("getkillMonsterCount", quest);
  const int32_t kills = GetQuestProgress(*g_pMyInfoState, quest).killMonster[monster];
  const std::u16string name = QuestMonsterName(monster);
  // The display is capped at the need: 12 kills for a need of 10 show as 10 / 10.
  if (kills < need)
    rows.push_back({FormatW(u"     %s %d / %d\n", name, kills, need), kOpenColour});
  else
    rows.push_back({FormatW(u"     %s %d / %d\n", name, need, need), kDoneColour});
}

void AddTitleRow(std::vector<QuestListRow>& rows, int32_t quest) {
  rows.push_back(
      {FormatW(u"[%d]%s", QuestScriptInt("getNeedLevel", quest), QuestScriptText("getName", quest)),
       kTitleColour});
}

void RunNpcCheck(const std::string& path, int32_t id) {
  if (ScriptState == nullptr || path.empty()) return;
  // The file runs first because that is what loads this NPC's functions. When it fails the call is
  // skipped: ScriptState is shared, so a chkQState left by an NPC handled earlier could answer for
  // this id.
  if (RunScriptFile(ScriptState, path) != 0) return;
  LuaDispatcher check(ScriptState, "chkQState", 0, id);
}

}  // namespace

int32_t HeldItemCount(int32_t item) {
  if (g_pMyInfoState == nullptr) return 0;
  const int32_t pocket = GetItemPocket(item, -1);
  if (pocket < 1 || pocket > kInventoryPockets) return 0;
  int32_t held = 0;
  for (const ItemData& slot : g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)])
    if (slot.itemId == item) held += ItemStackCount(slot);
  return held;
}

QUESTDATA& GetQuestProgress(MyInfoState& state, int32_t questId) {
  // Indexing adds an absent quest, so even a plain lookup can grow the map; code that must not add
  // a record has to use find.
  return state.Quests().m_QuestData[questId];
}

int32_t QuestScriptInt(const char* function, int32_t questId, int32_t index, int32_t argCount) {
  int32_t value = 0;
  if (ScriptState == nullptr) return value;
  // The declared argument count has to match the values pushed below: index is pushed only when
  // argCount is 2 or more. The final 1 asks for the single result that PopInt takes.
  LuaDispatcherBase call(ScriptState, function, argCount, 1);
  call.PushInt(questId);
  if (argCount >= 2) call.PushInt(index);
  call.Call();
  call.PopInt(value);
  return value;
}

std::u16string QuestScriptText(const char* function, int32_t questId) {
  std::u16string text;
  if (ScriptState == nullptr) return text;
  LuaDispatcher call(ScriptState, function, 1, questId);
  call.PopWString(text);
  return text;
}

std::vector<QuestListRow> BuildQuestListRows() {
  std::vector<QuestListRow> rows;
  const ScriptingState& s = GetScriptingState();
  for (int32_t i = 0; i < s.questListCount; ++i) {
    const QuestListEntry& entry = s.questList[static_cast<size_t>(i)];
    const int32_t quest = entry.questId;
    const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
    const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
    // Quests 1600 to 1799 get their title and kill row here whatever their listed flag says.
    if (quest >= 1600 && quest <= 1799) {
      AddTitleRow(rows, quest);
      AddKillRow(rows, quest);
    }
    if (entry.listed != 0 && (kinds > 0 || monster > 0)) {
      AddTitleRow(rows, quest);
      AddItemGoalRows(rows, quest, kinds);
      AddKillRow(rows, quest);
    }
  }
  // A marked letter quest suppresses the empty-list text even when its table adds no rows, since
  // that text belongs to the else branch.
  if (CurrentLetterQuest != 0) {
    AddLetterQuestRows(rows);
  } else if (rows.empty()) {
    for (int i = 0; i < 4; ++i) rows.push_back({u"", kOpenColour});
    const char16_t* text = StringText(kEmptyListText);
    rows.push_back({text != nullptr ? text : u"", kOpenColour});
  }
  return rows;
}

void FillQuestProgressList() {
  CGUIListBox* list = QuestListBox();
  if (list != nullptr) list->RemoveAllItems();
  ScriptingState& s = GetScriptingState();
  // The shared list is emptied before the state check, so without an own state it ends up empty
  // instead of keeping old quests.
  s.questList.fill(QuestListEntry{});
  s.questListCount = 0;
  const QuestTableBlock& table = GetQuestTable();
  if (g_pMyInfoState != nullptr) {
    for (int32_t i = 0; i < table.count; ++i) {
      const QuestRecord& record = table.records[i];
      // Table numbers are zero-based and quest ids start at 1: questNumber 0 is quest 1.
      const int32_t quest = record.questNumber + 1;
      if (GetQuestProgress(*g_pMyInfoState, quest).state != 1) continue;
      // The list holds 16 quests; any further ones under way are left out of it.
      if (s.questListCount >= static_cast<int32_t>(kQuestListEntries)) break;
      // Slots are handed out before the sort, so with more than 16 quests under way the first 16
      // in table order stay, not the 16 of lowest level.
      QuestListEntry& entry = s.questList[static_cast<size_t>(s.questListCount++)];
      entry.questId = quest;
      entry.needLevel = static_cast<int16_t>(QuestScriptInt("getNeedLevel", quest));
      entry.listed = record.listed;
    }
  }
  // The exchange sort of the list, kept as it is: ties need not keep table order.
  for (int32_t i = 0; i + 1 < s.questListCount; ++i)
    for (int32_t j = i + 1; j < s.questListCount; ++j)
      if (s.questList[static_cast<size_t>(j)].needLevel <
          s.questList[static_cast<size_t>(i)].needLevel)
        std::swap(s.questList[static_cast<size_t>(i)], s.questList[static_cast<size_t>(j)]);
  const std::vector<QuestListRow> rows = BuildQuestListRows();
  // The shared list is already filled and sorted here, so a missing list box costs only the
  // display.
  if (list == nullptr) return;
  for (const QuestListRow& row : rows) {
    std::u16string line(row.text);  // the wrap cuts its own copy of the row at a marker
    AddQuestAlarmText(line.data(), row.colour);
  }
  list->UpdateRects();
}

void RefreshNpcQuestStates(bool withExtraObject) {
  // A script may change the index while it runs: the ids are taken first.
  std::vector<std::pair<int32_t, std::string>> npcs;
  for (const auto& [id, object] : NpcIndex)
    if (const auto* npc = dynamic_cast<const jObject_NPC*>(object))
      npcs.emplace_back(id, npc->scriptPath);
  for (const auto& [id, path] : npcs) RunNpcCheck(path, id);
  if (!withExtraObject || g_pProject == nullptr) return;
  const jObject_Seance* spirit = g_pProject->GetSeance(0);
  if (spirit != nullptr && spirit->GetTypeId() != 0)
    RunNpcCheck(spirit->scriptPath, spirit->GetTypeId());
}

}  // namespace vaelmoor
