/*
 * Applies the server's quest messages to the own character's progress records and keeps the set of
 * viewed quests in a file. SetQuest rebuilds the records from a full list, and UpdateQuest then
 * changes single quests that the list has set up. Goal details such as monster and NPC ids come
 * from quest script functions, while the messages carry the counts. CountNewQuests combines the
 * quest table, the progress records and the viewed set, so it has to run after the records are
 * filled.
 */
#include "scripting/quest_messages.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "charselect/my_char_select.h"
#include "core/debug_monitor.h"
#include "field/field_stage_port.h"
#include "field/world_map_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/quest_route_port.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "scripting/npc_script_registry.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "scripting/script_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr size_t kEntriesOffset = 12;
// The state characters take up bytes 252 to 2251, so the size check in SetQuest has to cover at
// least 2252 bytes.
constexpr size_t kStateCharsOffset = 252;
constexpr size_t kStateChars = 2000;

QuestProgressEntry EntryAt(std::span<const uint8_t> message, size_t offset) {
  // Copied instead of cast because the offset need not be aligned for the struct. The caller must
  // have checked the message size.
  QuestProgressEntry entry{};
  std::memcpy(&entry, message.data() + offset, sizeof(entry));
  return entry;
}

// The kill and delivery goals of an entry, as both messages record them.
void RecordGoals(QUESTDATA& record, int32_t quest, const QuestProgressEntry& entry) {
  // An id of 0 or less from the script means the quest has no such goal. Delivery needs both the
  // NPC and the item.
  const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
  if (monster > 0) record.killMonster[monster] = static_cast<int32_t>(entry.killCount);
  const int32_t npc = QuestScriptInt("getdeliveryNpcID", quest);
  const int32_t item = QuestScriptInt("getdeliveryItemID", quest);
  if (npc >= 1 && item >= 1) record.delivery[npc] = item;
}

// One of the nine accepted state characters: "0".."2", ":"..."<", "D".."F".
bool AcceptedStateChar(uint8_t c, int32_t* v) {
  // The offset from "0" holds two decimal digits, each 0 to 2, for two quests' states: "<" is 60 -
  // 48 = 12, giving 2 and 1. On refusal the output is left untouched.
  const int32_t value = static_cast<int32_t>(c) - '0';
  if (value < 0 || value % 10 > 2 || value / 10 > 2) return false;
  *v = value;
  return true;
}

// A refused character leaves the state alone but still sets idx and the time limit. UpdateQuest
// depends on that idx to accept later progress for the quest.
void ApplyStateChar(MyInfoState& state, int32_t quest, bool accepted, int32_t state_value) {
  QUESTDATA& record = GetQuestProgress(state, quest);
  record.idx = quest;
  if (accepted) record.state = static_cast<uint8_t>(state_value);
  record.limitTime = QuestScriptInt("getLimitTime", quest);
}

// A negative requirement accepts everyone; 0 is a real value, so it matches 0 alone.
bool Requirement(int8_t requirement, uint8_t value) {
  return requirement < 0 || static_cast<uint8_t>(requirement) == value;
}

}  // namespace

namespace {

// A beginner's quest just started shows its help: the guide of 1112 anywhere, and on a map the
// goal-item routes of 1113 and 1340 and the guides of 1114 and 1344; 1518 opens the inventory.
void StartQuestGuide(int32_t quest) {
  const bool on_map = CurrentTheme() != -1 && CurrentStage() != -1;
  // Handled before the map checks, as the inventory can open without a map. A window that is
  // already visible is left as it is.
  if (quest == 1518) {
    if (CGUIDialog* inventory = FindDialog(kInventoryDialogId);
        inventory != nullptr && inventory->visible == 0)
      inventory->SetVisible(1);
    return;
  }
  if (on_map && (quest == 1113 || quest == 1340)) {
    GetWorldMapPort().UpdateGoalItemRoute(quest == 1113 ? 1 : 2, quest);
    return;
  }
  int32_t text = 0;
  if (quest == 1112) text = 1015190;
  if (quest == 1114 && on_map) text = 1180015;
  if (quest == 1344 && on_map) text = 1015191;
  // The text stays 0 for quests without a guide, and for 1114 and 1344 when no map is loaded.
  if (text != 0) GetQuestRoutePort().ShowQuestGuide(StringText(text));
}

}  // namespace

void SetQuest(MyInfoState& state, std::span<const uint8_t> message) {
  DebugMonitor::Log(g_pDebugMonitor, "SetQuest Start");
  if (state.loaded == 0) return;
  if (message.size() < kQuestListMessageBytes) {
    ScriptLog("Quest list message refused: " + std::to_string(message.size()) + " bytes");
    return;
  }
  // The clear comes after both refusals above, so a short message leaves the previous records in
  // place.
  state.Quests().m_QuestData.clear();
  ResetQuestStateMemory();
  for (size_t i = 0; i < kQuestListEntriesInMessage; ++i) {
    const QuestProgressEntry entry = EntryAt(message, kEntriesOffset + i * sizeof(entry));
    const int32_t quest = entry.questId;
    QUESTDATA& record = GetQuestProgress(state, quest);
    record.idx = quest;
    record.state = entry.state;
    // The stage's quest event of this quest and state, when it has one, becomes the current one.
    GetFieldStagePort().FindRecordByPair(static_cast<int16_t>(quest), entry.state, 0);
    // Entries numbered 0 or less have their idx and state stored but go no further, so the script
    // functions are asked about positive quest numbers only.
    if (quest <= 0) continue;
    record.info = static_cast<int32_t>(entry.step);
    RecordGoals(record, quest, entry);
    // The script names the NPC of the nth meeting, counted from 1, and 0 adds nothing. Later
    // progress messages compare the length of this list with the met count.
    for (int32_t n = 1; n <= entry.metCount; ++n) {
      const int32_t npc = QuestScriptInt("getmeetNpcID", quest, n, 2);
      if (npc != 0) GetQuestProgress(state, quest).meetNpc.push_back(npc);
    }
    if (entry.state == 1) StartQuestGuide(quest);
  }
  for (size_t k = 0; k < kStateChars; ++k) {
    const uint8_t c = message[kStateCharsOffset + k];
    // The 2000 characters cover quests 1 to 4000, two each: position 0 holds 1 and 1001, position
    // 999 holds 1000 and 2000, position 1000 holds 2001 and 3001.
    const int32_t first = k < 1000 ? static_cast<int32_t>(k) + 1 : static_cast<int32_t>(k) + 1001;
    const int32_t second = first + 1000;
    int32_t v = 0;
    const bool accepted = AcceptedStateChar(c, &v);
    // Runs after the entries, so an accepted character overrides the state an entry set for the
    // same quest. The ones digit belongs to the first quest and the tens digit to the second.
    ApplyStateChar(state, first, accepted, v % 10);
    ApplyStateChar(state, second, accepted, v / 10);
  }
  RefreshNpcQuestStates(true);
  CountNewQuests(state);
  FillQuestProgressList();
  DebugMonitor::LogW(g_pDebugMonitor, u"SetQuest End");
}

void UpdateQuest(MyInfoState& state, std::span<const uint8_t> message) {
  if (state.loaded == 0) return;
  if (message.size() < kQuestProgressMessageBytes) {
    ScriptLog("Quest progress message refused: " + std::to_string(message.size()) + " bytes");
    return;
  }
  const QuestProgressEntry entry = EntryAt(message, kEntriesOffset);
  const int32_t quest = entry.questId;
  if (quest < 1) return;
  QUESTDATA& record = GetQuestProgress(state, quest);
  // Progress of a quest the last list did not report is ignored.
  if (record.idx != quest) return;
  record.state = entry.state;
  record.info = static_cast<int32_t>(entry.step);
  RecordGoals(record, quest, entry);
  // Adds an NPC only when the count is exactly one ahead: with two stored, a count of 3 asks for
  // the third. Receiving the same message again finds three stored and adds nothing.
  if (static_cast<int32_t>(record.meetNpc.size()) + 1 == entry.metCount) {
    const int32_t npc = QuestScriptInt("getmeetNpcID", quest, entry.metCount, 2);
    if (npc != 0) GetQuestProgress(state, quest).meetNpc.push_back(npc);
  }
  RefreshNpcQuestStates(true);
}

void RefreshQuestProgress(MyInfoState&) {
  FillQuestProgressList();
}

void CountNewQuests(MyInfoState& state) {
  // The file is read on the first count, because the viewed test below needs it.
  if (state.Quests().viewedQuestsLoaded == 0) LoadViewedQuests(state);
  state.Quests().newQuestCount = 0;
  const QuestTableBlock& table = GetQuestTable();
  for (int32_t i = 0; i < table.count; ++i) {
    const QuestRecord& r = table.records[i];
    if (r.listed == 0) continue;
    if (state.Character().level < r.minLevel || state.Character().level > r.maxLevel) continue;
    if (!Requirement(r.factionReq, state.Character().faction) ||
        !Requirement(r.job2Req, state.Character().job2) ||
        !Requirement(r.transformerReq, state.Character().transformer))
      continue;
    // Unlike the requirements above, 0 also means no restriction here.
    if (r.sexReq > 0 && static_cast<uint8_t>(r.sexReq) != state.Character().sex) continue;
    const uint8_t job = r.job1Req;
    // Requirements 1 to 3 need exactly that job, 4 accepts any job other than 0, and the remaining
    // values restrict nothing.
    if (job >= 1 && job < 4 && job != state.Character().job1) continue;
    if (job == 4 && state.Character().job1 == 0) continue;
    // Progress is keyed one above the table's quest number, but the viewed set uses the number
    // itself: table number 11 checks progress 12 and viewed 11.
    if (GetQuestProgress(state, r.questNumber + 1).state != 0) continue;
    if (state.Quests().viewedQuests[r.questNumber] != 0) continue;
    ++state.Quests().newQuestCount;
  }
  FillQuestProgressList();
}

// Reads at most 20 characters and stops at a zero. ASCII other than letters, digits, "_" and "-"
// becomes "_", so separators and dots from a name never reach the path: "a/b" on server 3 gives
// "Data/3_a_b.oqd".
std::string ViewedQuestFileName(int32_t serverIndex, const char16_t* characterName) {
  std::u16string name;
  for (size_t i = 0; i < 20 && characterName[i] != 0; ++i) {
    const char16_t c = characterName[i];
    const bool safe = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
                      (c >= u'a' && c <= u'z') || c == u'_' || c == u'-' || c >= 0x80;
    name.push_back(safe ? c : u'_');
  }
  return "Data/" + std::to_string(serverIndex) + "_" + WideToMultiByte(kCodePageUtf8, name) +
         ".oqd";
}

void LoadViewedQuests(MyInfoState& state) {
  state.Quests().viewedQuests.clear();
  // Set before the file is looked at, so a missing or refused file is not tried again at every
  // count.
  state.Quests().viewedQuestsLoaded = 1;
  const std::string name =
      ViewedQuestFileName(GetMyCharSelect().GetServerIndex(), state.Character().characterName);
  std::error_code error;
  if (!std::filesystem::exists(name, error)) return;
  // A damaged file is refused whole: no quest counts as viewed, as on a first start. A tail
  // shorter than a number is only left unread.
  const uintmax_t size = std::filesystem::file_size(name, error);
  // Tested before reading, so an oversized file is never loaded into memory. The error comes first
  // because the size means nothing when the query failed.
  if (error || size > kViewedQuestFileMaxBytes) {
    PlatformLog("viewed quests: " + name + " is " +
                (error ? std::string("unreadable") : std::to_string(size) + " bytes") +
                "; refused, none taken as viewed");
    return;
  }
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(name);
  if (!bytes || bytes->size() != size) {
    PlatformLog("viewed quests: " + name + " could not be read whole; refused");
    return;
  }
  // The file is a plain run of 4-byte little-endian quest numbers. A 10-byte file yields two
  // numbers, and a repeated number has no further effect.
  for (size_t at = 0; at + 4 <= bytes->size(); at += 4)
    state.Quests().viewedQuests[static_cast<int32_t>(GetLe32(bytes->data() + at))] = 1;
}

// Rewrites the whole file from memory, so the viewed set has to be loaded beforehand or the
// numbers saved earlier are lost.
bool SaveViewedQuests(MyInfoState& state) {
  std::vector<uint8_t> bytes;
  bytes.reserve(state.Quests().viewedQuests.size() * 4);
  for (const auto& [quest, viewed] : state.Quests().viewedQuests) {
    // Zero entries can exist because the lookup in CountNewQuests creates missing ones; they must
    // not be saved, since loading marks every number in the file as viewed.
    if (viewed == 0) continue;
    const size_t at = bytes.size();
    bytes.resize(at + 4);
    PutLe32(bytes.data() + at, static_cast<uint32_t>(quest));
  }
  return WriteFileAtomic(
      ViewedQuestFileName(GetMyCharSelect().GetServerIndex(), state.Character().characterName),
      bytes);
}

}  // namespace vaelmoor
