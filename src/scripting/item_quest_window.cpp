/*
 * Fills the item quest window from the quest script's answers and sets its buttons from the
 * quest's progress record. Both entry points take the quest id from MyInfoState and stop at 0. The
 * fill resets the reward entries in ScriptingState, loads them from the script and later copies
 * them into the window's slots, so that order matters. The button update reads the recorded state
 * and, for a quest under way, also runs an NPC script.
 */
#include "scripting/item_quest_window.h"

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "scripting/lua_conversions.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/quest_progress.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr int32_t kGoalX = 250;
constexpr int32_t kGoalY = 137;
// Counted in UTF-16 units of the joined text: 1023 still fits, 1024 is refused.
constexpr size_t kContentsLimit = 1023;
constexpr size_t kScriptPathBytes = 256;
constexpr int32_t kItemQuestNpc = 4300117;
constexpr const char16_t* kContentsTooLong =
    u"[GM]MyInfoState::UpdateUseItemQuestData()함수에서 의행내용 삽입시 버퍼크기보다 내용이 "
    u"큼.컨텐츠 수정 요함";

// Without a script state the list is empty, which the callers take as no text to show.
std::vector<std::u16string> QuestScriptTexts(const char* function, int32_t quest) {
  std::vector<std::u16string> texts;
  if (ScriptState == nullptr) return texts;
  LuaDispatcher call(ScriptState, function, 1, quest);
  call.PopWStringList(texts);
  return texts;
}

void SetText(CGUIDialog& dialog, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* control = dialog.GetStatic(id)) control->SetTextNoResize(text.c_str());
}

void SetShown(CGUIDialog& dialog, uint32_t id, uint8_t shown) {
  if (CGUIControl* control = dialog.GetControl(id, kGuiButton)) control->visible = shown;
}

// Writes only the entries it has a reward for, so the caller must clear them first. A skill reward
// takes entry 0 and rules out item rewards.
void FillRewards(int32_t quest) {
  ScriptingState& s = GetScriptingState();
  const int32_t skill = QuestScriptInt("getRewardSkill", quest);
  if (skill > 0) {
    s.UseItemQuestReward[0].rewardId = skill;
    return;
  }
  // The window has four reward slots: further reward items are not asked for.
  const int32_t kinds = QuestScriptInt("getRewardItemKind", quest);
  // Script indexes start at 1, entries at 0. A reward without a valid item keeps its place: if the
  // second of three is 0, entries 0 and 2 are filled and entry 1 stays cleared.
  for (int32_t r = 1; r <= kinds && r <= static_cast<int32_t>(kUseItemQuestRewards); ++r) {
    const int32_t item = QuestScriptInt("getRewardItem", quest, r, 2);
    if (item <= 0) continue;
    UseItemQuestRewardEntry& entry = s.UseItemQuestReward[static_cast<size_t>(r - 1)];
    entry.rewardId = item;
    entry.rewardCount = QuestScriptInt("getRewardItemCount", quest, r, 2);
  }
}

// "[name] have / need" with the kills held at the goal once it is reached; none without a goal.
int32_t FillKillGoal(CGUIDialog& dialog, const MyInfoState& state, int32_t quest) {
  // The id is returned even when not positive, so the caller can tell whether a kill row was
  // written and the item rows must move below it.
  const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
  if (monster <= 0) return monster;
  const int32_t need = QuestScriptInt("getkillMonsterCount", quest);
  int32_t kills = 0;
  // A quest without a record, or a monster not yet counted in it, shows 0 kills. Using find keeps
  // the lookup from adding entries.
  const auto& progress = state.Quests().m_QuestData;
  if (const auto record = progress.find(quest); record != progress.end())
    if (const auto entry = record->second.killMonster.find(monster);
        entry != record->second.killMonster.end())
      kills = entry->second;
  SetText(dialog, kItemQuestKillGoal,
          FormatW(u"[%s] %d / %d\n", QuestMonsterName(monster), kills > need ? need : kills, need));
  return monster;
}

// Builds one line per valid goal item. Unlike kills, the held count is not capped: 12 held of 10
// needed reads "12 / 10". With no goals the text is set empty.
void FillItemGoals(CGUIDialog& dialog, int32_t quest) {
  std::u16string rows;
  const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
  for (int32_t g = 1; g <= kinds; ++g) {
    const int32_t item = QuestScriptInt("getGoalItem", quest, g, 2);
    const int32_t need = QuestScriptInt("getGoalItemCount", quest, g, 2);
    if (item <= 0) continue;
    const char16_t* name = GetItemDatabase().GetItemName(item);
    rows += FormatW(u"[%s] %d / %d\n", std::u16string(name != nullptr ? name : u""),
                    HeldItemCount(item), need);
  }
  SetText(dialog, kItemQuestItemGoal, rows);
}

void FillAmounts(CGUIDialog& dialog, int32_t quest) {
  const int32_t money = QuestScriptInt("getRewardMoney", quest);
  const int32_t exp = QuestScriptInt("getRewardExp", quest);
  const int32_t fame = QuestScriptInt("getRewardFame", quest);
  const int32_t mileage = QuestScriptInt("getRewardMileage", quest);
  const int32_t pvp = QuestScriptInt("getRewardPvpPoint", quest);
  // The arguments must stay in the order of the placeholders in strings 140002 and 140003.
  SetText(dialog, kItemQuestAmounts,
          FormatW(StringText(140002), money, pvp) + u"\n" +
              FormatW(StringText(140003), exp, fame, mileage));
}

// The item quest NPC's script and its words; false when the script did not run.
bool RunItemQuestNpc() {
  if (ScriptState == nullptr) return false;
  const std::u16string folder = MultiByteToWide(ScriptCodePage(), ScriptFolder());
  const std::string path = WideToMultiByte(ScriptCodePage(), folder + u"/npc_300117.luc");
  // Measured in bytes after conversion to the script code page, so the longest accepted path is
  // 255 bytes.
  if (path.size() >= kScriptPathBytes) {
    ScriptLog("Script: the item quest NPC's path is too long");
    return false;
  }
  // The file runs before npcsay is called, and a nonzero result skips that call.
  if (RunScriptFile(ScriptState, path) != 0) return false;
  LuaDispatcher say(ScriptState, "npcsay", 0, kItemQuestNpc);
  return true;
}

}  // namespace

void UpdateUseItemQuestData(MyInfoState& state) {
  const int32_t quest = state.GetQuestRewards();
  if (quest == 0) return;
  ScriptingState& s = GetScriptingState();
  s.UseItemQuestReward = {};
  s.ChosenRewardIndex = -1;
  s.CompletionQuestId = quest;
  // Done before the dialog lookup, so the reward state is current even when the window does not
  // exist.
  FillRewards(quest);

  CGUIDialog* dialog = FindDialog(kItemQuestDialogId);
  if (dialog == nullptr) return;
  // Relies on the ids from name to amounts being consecutive. Clearing first keeps an earlier
  // quest's text from staying where a later step writes nothing.
  for (uint32_t id = kItemQuestName; id <= kItemQuestAmounts; ++id) SetText(*dialog, id, u"");
  // Both goals return to the same spot on each fill, which undoes the shift an earlier quest with
  // a kill goal gave the item rows.
  for (uint32_t id : {kItemQuestKillGoal, kItemQuestItemGoal})
    if (CGUIControl* goal = dialog->GetControl(id, kGuiStatic)) {
      goal->SetX(kGoalX);
      goal->SetY(kGoalY);
    }
  SetText(*dialog, kItemQuestName, QuestScriptText("getName", quest));
  const std::vector<std::u16string> contents = QuestScriptTexts("getContents", quest);
  if (!contents.empty()) {
    std::u16string joined;
    for (const std::u16string& text : contents) joined += text;
    if (joined.size() > kContentsLimit) {
      // Only accounts of level 2 or higher see the notice; for everyone the fill ends here.
      if (AccountLevel.load() >= 2)
        ShowSystemMessage(kContentsTooLong, kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                          0xFFFFFFFFu);
      return;
    }
    SetText(*dialog, kItemQuestContents, joined);
  }
  const std::vector<std::u16string> info = QuestScriptTexts("getInfo", quest);
  // Only the first string is shown, whereas the contents are joined from all of theirs.
  if (!info.empty()) SetText(*dialog, kItemQuestInfo, info.front());
  const int32_t monster = FillKillGoal(*dialog, state, quest);
  FillItemGoals(*dialog, quest);
  if (monster > 0) {
    const CGUIControl* kill = dialog->GetControl(kItemQuestKillGoal, kGuiStatic);
    if (CGUIControl* items = dialog->GetControl(kItemQuestItemGoal, kGuiStatic); items && kill)
      items->SetY(kill->y + 15);
  }
  // A slot without a reward is emptied, so no earlier quest's reward stays on view.
  for (size_t r = 0; r < kUseItemQuestRewards; ++r) {
    // The cast yields null for a missing control as well as for one of another type, and both are
    // skipped.
    auto* slot = dynamic_cast<CGUISlot*>(
        dialog->GetControl(kItemQuestFirstRewardCell + static_cast<uint32_t>(r), kGuiSlot));
    if (slot == nullptr) continue;
    const int32_t reward = s.UseItemQuestReward[r].rewardId;
    if (reward > 0)
      slot->ContentId = reward;
    else
      slot->SetContent(-1, -1, -1);
  }
  FillAmounts(*dialog, quest);
}

void UpdateUseItemQuestButtons(MyInfoState& state) {
  const int32_t quest = state.GetQuestRewards();
  if (quest == 0) return;
  CGUIDialog* dialog = FindDialog(kItemQuestDialogId);
  // Tolerates a missing dialog, so the NPC script below still runs without the window. The
  // complete button is hidden in either case.
  const auto buttons = [dialog](uint8_t accept, uint8_t cancel) {
    if (dialog == nullptr) return;
    SetShown(*dialog, kItemQuestAcceptButton, accept);
    SetShown(*dialog, kItemQuestCancelButton, cancel);
    SetShown(*dialog, kItemQuestCompleteButton, 0);
  };
  // The record is looked up without making one.
  const auto& progress = state.Quests().m_QuestData;
  // Without a record, or with a state other than 0 and 1, the buttons keep their present
  // visibility.
  if (const auto record = progress.find(quest); record != progress.end()) {
    if (record->second.state == 1) {
      buttons(0, 1);
      if (!RunItemQuestNpc()) return;
    } else if (record->second.state == 0) {
      buttons(1, 0);
    }
  }
  if (dialog != nullptr) dialog->Refresh();
}

}  // namespace vaelmoor
