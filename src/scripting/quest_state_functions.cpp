/*
 * Implements the quest functions that NPC scripts call by name, and keeps the one reward table in
 * ScriptingState that goes with them. FindQuestStateFunction gives the C function for a script
 * name; these functions take their arguments from the Lua stack and return 0, so a script gets no
 * result back. Reward data comes from the opposite direction: AskQuest calls into the quest
 * scripts through ScriptState, and an id or amount of 0 or less means no such reward.
 * SET_QUEST_STATE stores the rewards in the table, while SET_DELIVERY writes them out as text and
 * reports to the field server.
 */
#include "scripting/quest_state_functions.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "device/sound_front_ends.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/npc_object.h"
#include "objects/seance_object.h"
#include "platform/format.h"
#include "scripting/item_quest_window.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_progress.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// BuildDeliveryReport copies FieldMsg126::kSize bytes into a buffer of this size, so the two must
// stay equal.
constexpr uint16_t kDeliverySize = 24;
constexpr size_t kRewardLineUnits = 64;  // 63 characters and the terminator

int32_t AskQuest(const char* function, int32_t quest) {
  int32_t value = 0;
  if (ScriptState == nullptr) return value;
  LuaDispatcher call(ScriptState, function, 1, quest);
  call.PopInt(value);
  return value;
}

int32_t AskQuest(const char* function, int32_t quest, int32_t index) {
  int32_t value = 0;
  if (ScriptState == nullptr) return value;
  LuaDispatcher call(ScriptState, function, 1, quest, index);
  call.PopInt(value);
  return value;
}

// A reward line: a string-table format filled into 64 characters.
template <typename... Args>
std::u16string RewardLine(int32_t textId, const Args&... args) {
  std::array<char16_t, kRewardLineUnits> buffer{};
  FormatToBufferW(buffer.data(), buffer.size(), StringText(textId), args...);
  return buffer.data();
}

// The quest-mark objects QSTATE addresses: a plain NPC or the reserved spirit slot.
void SetMark(int32_t npcId, int32_t kind) {
  // Every id in this range, both ends included, marks spirit slot 0; the id does not choose among
  // spirits. Other ids need an entry in NpcIndex, and an unknown one is ignored.
  if (npcId >= 6800000 && npcId <= 6910000) {
    if (g_pProject == nullptr) return;
    if (jObject_Seance* spirit = g_pProject->GetSeance(0)) spirit->SetQuestMark(kind);
    return;
  }
  const auto found = NpcIndex.find(npcId);
  if (found == NpcIndex.end()) return;
  if (auto* npc = dynamic_cast<jObject_NPC*>(found->second)) npc->SetQuestMark(kind);
}

// QSTATE (NPC id, kind): over calls for one NPC the highest kind asked for shows, in the order
// 2, 0, 1; a call for another NPC starts afresh.
int QuestState(lua_State* state) {
  const int32_t npc = CheckScriptInt(state, -2);
  const int32_t kind = CheckScriptInt(state, -1);
  // lua_settop with -2 drops just the top value and so shifts what -1 and -2 refer to; both
  // arguments have to be read before it.
  lua_settop(state, -2);
  ScriptingState& s = GetScriptingState();
  if (npc != s.lastQuestStateNpc) {
    s.lastQuestStateNpc = npc;
    s.lastQuestStateMark = -1;
  }
  // This is a reference into the shared state, so the choice lasts from one call to the next. For
  // one NPC, kinds 1, 0, 1 give marks 1, 0, 0, and a later 2 gives 2 and stays. A kind other than
  // 0, 1 or 2 leaves the stored mark alone.
  int32_t& mark = s.lastQuestStateMark;
  if (kind != mark) {
    // The object is set to -1 here and to the stored mark at the end, so a kind that loses out
    // ends with the earlier mark shown again.
    SetMark(npc, -1);
    if (kind == 2)
      mark = 2;
    else if (kind == 0 && mark != 2)
      mark = 0;
    else if (kind == 1 && mark != 2 && mark != 0)
      mark = 1;
  }
  SetMark(npc, mark);
  return 0;
}

// SET_INFO (quest, value): only a quest already in the progress map changes.
int SetInfo(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -2);
  if (quest < 1 || quest > 3999) return 0;
  const int32_t value = CheckScriptInt(state, -1);
  if (g_pMyInfoState == nullptr) return 0;
  auto& quests = g_pMyInfoState->Quests().m_QuestData;
  // A find is used because the indexing in GetQuestProgress would create a record for a quest that
  // has none.
  const auto found = quests.find(quest);
  if (found != quests.end()) found->second.info = value;
  return 0;
}

// SET_DELIVERY (quest, NPC id, value): reports the delivery and shows the quest's rewards.
int SetDelivery(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -3);
  const int32_t npc = CheckScriptInt(state, -2);
  const int32_t value = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  std::array<uint8_t, kDeliverySize> message{};
  BuildDeliveryReport(message.data(), quest, npc, value);
  // The report goes out before the NPC is looked up, so it is sent even when the NPC is not in
  // NpcIndex and no reward text can be spoken.
  GetFieldServer().SendPacket(message.data(), kDeliverySize);

  const CGUIStatic* shown = FindNpcTextStatic();
  // Reward lines are appended to what the dialog already shows, so the NPC's own words stay in
  // front of them.
  std::u16string text = shown != nullptr ? std::u16string(shown->text) : std::u16string();
  if (const int32_t money = AskQuest("getRewardMoney", quest); money > 0)
    text += RewardLine(100060, money);
  if (const int32_t exp = AskQuest("getRewardExp", quest); exp > 0) text += RewardLine(100061, exp);
  if (const int32_t fame = AskQuest("getRewardFame", quest); fame > 0)
    text += RewardLine(100062, fame);
  const int32_t kinds = AskQuest("getRewardItemKind", quest);
  // Script indexes start at 1. Unlike FillQuestRewardSlots, this loop has no limit of four; an
  // entry without an item or a count is passed over.
  for (int32_t k = 1; k <= kinds; ++k) {
    const int32_t item = AskQuest("getRewardItem", quest, k);
    if (item <= 0) continue;
    const int32_t count = AskQuest("getRewardItemCount", quest, k);
    if (count <= 0) continue;
    const char16_t* name = GetItemDatabase().GetItemName(item);
    if (name == nullptr) name = u"";
    MainNoticeLines.AddLine(RewardLine(1074017, name, count), 50, 255, 50, 1600);
    text += RewardLine(100063, name, count);
  }
  if (const int32_t skill = AskQuest("getRewardSkill", quest); skill > 0) {
    const char16_t* name = GetBuiltinIdTable().FindName(skill);
    text += RewardLine(100064, name != nullptr ? name : u"");
  }
  // The notice lines are out by now; an NPC missing from the index stops only the spoken text, the
  // system message and the sound.
  const auto found = NpcIndex.find(npc);
  if (found == NpcIndex.end()) return 0;
  if (std::u16string* spoken = NpcLastSpokenText(found->second)) *spoken = text;
  ShowNpcText(text);
  const CGUIDialog* dialog = FindNpcDialog();
  ShowSystemMessage(StringText(1032011), kPlainNoticeKind, 0, dialog != nullptr ? dialog->x : 0,
                    dialog != nullptr ? dialog->y + 200 : 200, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  PlaySound2D(465, "sound/ETC/jobchange.wav", 0, 0);
  return 0;
}

void ShowControl(uint32_t dialogId, uint32_t controlId) {
  if (CGUIDialog* dialog = FindDialog(dialogId))
    if (CGUIControl* control = dialog->GetControlById(controlId)) control->visible = 1;
}

// SET_QUEST_STATE (quest, -): the rewards of the quest and the NPC dialog's quest button.
int SetQuestState(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -2);
  CheckScriptInt(state, -1);
  FillQuestRewardSlots(quest);
  ShowControl(kNpcDialogId, kNpcSayCompleteButton);
  GetScriptingState().QuestDialogPending = 1;
  return 0;
}

// SET_QUEST_COMPLETE_USEQUESTITEM (-): the completion button of the item quest window.
int SetQuestCompleteUseQuestItem(lua_State* state) {
  CheckScriptInt(state, -1);
  ShowControl(kItemQuestDialogId, kItemQuestCompleteButton);
  GetScriptingState().QuestDialogPending = 1;
  return 0;
}

// ADD_MINIGAME_PET_EXIT (-): the question whether to leave the pet mini-game.
int AddMinigamePetExit(lua_State* state) {
  PopScriptValue(state);
  ShowSystemMessage(StringText(100030), 50003, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  return 0;
}

}  // namespace

void ClearQuestRewardSlots() {
  ScriptingState& s = GetScriptingState();
  s.QuestRewardSlots = {};
  s.RewardQuestId = -1;
  s.RewardQuestWords = {-1, -1};
}

void FillQuestRewardSlots(int32_t quest) {
  // Clearing first keeps entries of an earlier quest from staying beside a shorter list.
  ClearQuestRewardSlots();
  ScriptingState& s = GetScriptingState();
  const int32_t skill = AskQuest("getRewardSkill", quest);
  const int32_t kinds = AskQuest("getRewardItemKind", quest);
  if (skill >= 1) {
    s.QuestRewardSlots[0].rewardId = skill;
  } else {
    // The list has four entries: further reward kinds are not asked for.
    for (int32_t i = 1; i <= kinds && i <= static_cast<int32_t>(kQuestRewardSlots); ++i) {
      const int32_t item = AskQuest("getRewardItem", quest, i);
      if (item <= 0) continue;
      // The slot follows the script's index, not the number of items found: with items 1 and 3
      // valid and item 2 absent, slots 0 and 2 are filled and slot 1 stays cleared.
      QuestRewardSlot& slot = s.QuestRewardSlots[static_cast<size_t>(i - 1)];
      slot.rewardId = item;
      slot.count = AskQuest("getRewardItemCount", quest, i);
    }
  }
  s.RewardQuestId = quest;
}

void BuildDeliveryReport(uint8_t* out24, int32_t quest, int32_t npc, int32_t value) {
  const FieldMsg126 m = FieldMsg126().Init().SetNpcId(npc).SetValue(value).SetQuestId(quest);
  std::memcpy(out24, m.data(), FieldMsg126::kSize);
}

lua_CFunction FindQuestStateFunction(const char* name) {
  static constexpr std::pair<std::string_view, lua_CFunction> kFunctions[] = {
      {"QSTATE", &QuestState},
      {"SET_INFO", &SetInfo},
      {"SET_DELIVERY", &SetDelivery},
      {"SET_QUEST_STATE", &SetQuestState},
      {"SET_QUEST_COMPLETE_USEQUESTITEM", &SetQuestCompleteUseQuestItem},
      {"ADD_MINIGAME_PET_EXIT", &AddMinigamePetExit},
  };
  // The comparison builds a string_view from name, so name must be a terminated string and not
  // null. The match is exact, including case.
  for (const auto& [key, function] : kFunctions)
    if (key == name) return function;
  return nullptr;
}

}  // namespace vaelmoor
