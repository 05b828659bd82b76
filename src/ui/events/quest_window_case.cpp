#include "ui/events/quest_window_case.h"

#include <vector>

#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "scripting/quest_progress.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/quest_window_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kItemQuestDialog = 16024;
constexpr size_t kGoalRows = 4;

void SendQuest(uint16_t type, int32_t quest, uint32_t reward = 0) {
  if (type == 124) {
    auto m = NewFieldMessage<24>(124);
    PutLe16(m.data() + 12, static_cast<uint16_t>(quest));
    PutLe32(m.data() + 16, reward);
    GetFieldServer().SendMsg124(m.data());
  } else if (type == 122) {
    auto m = NewFieldMessage<16>(122);
    PutLe16(m.data() + 12, static_cast<uint16_t>(quest));
    GetFieldServer().SendMsg122(m.data());
  } else {
    auto m = NewFieldMessage<16>(123);
    PutLe16(m.data() + 12, static_cast<uint16_t>(quest));
    GetFieldServer().SendMsg123(m.data());
  }
}

const QUESTDATA* Record(int32_t quest) {
  if (g_pMyInfoState == nullptr) return nullptr;
  const QuestProgressMap& records = g_pMyInfoState->Quests().m_QuestData;
  const auto it = records.find(quest);
  return it != records.end() ? &it->second : nullptr;
}

void CloseQuestTime() {
  CGUIDialog& time = GetNpcQuestDialogs().QuestTimeDialog;
  CGUIDialog::ClearFocus();
  time.SetVisible(0);
  time.RemoveNonFixedControls();
}

void SwitchPanels(bool collapse) {
  NpcQuestDialogs& n = GetNpcQuestDialogs();
  QuestWindowState& s = GetQuestWindowState();
  CGUIDialog& open = n.QuestCallDialog;
  CGUIDialog& closed = n.QuestCallClosedDialog;
  open.SetVisible(collapse ? 0 : 1);
  closed.SetVisible(collapse ? 1 : 0);
  CGUIDialog& shown = collapse ? closed : open;
  PlaceQuestCallPanel(shown);
  if (!collapse) {
    CGUIDialog::ClearFocus();
    shown.focus = 1;
  }
  shown.Refresh();
  s.QuestCallPanelOpen = collapse ? 1 : 0;
  s.QuestCallPanelClosed = collapse ? 0 : 1;
}

// The held count of an item over the slots of its pocket.
int64_t Held(int32_t item, int32_t pocket) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > 4) return 0;
  int64_t held = 0;
  for (const ItemData& slot : g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)])
    if (slot.itemId == item) held += ItemStackCount(slot);
  return held;
}

bool PocketFull(int32_t pocket) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  const auto& slots = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)];
  const int32_t n = std::min(GetPocketSlotCount(pocket), static_cast<int32_t>(slots.size()));
  for (int32_t i = 0; i < n; ++i)
    if (slots[static_cast<size_t>(i)].itemId == 0) return false;
  return true;
}

bool ReportCompletion(GuiEvent& event) {
  QuestWindowState& s = GetQuestWindowState();
  ScriptingState& item_quest = GetScriptingState();
  const int32_t q = item_quest.CompletionQuestId;
  if (q <= 0) return true;
  const int32_t kinds = QuestScriptInt("getRewardItemKind", q);
  if (kinds > 1 && item_quest.ChosenRewardIndex < 0) {
    AddTextNotice(1074173, 255, 0, 0, 1600);
    return false;
  }
  struct Goal {
    int32_t item, count, pocket;
  };
  std::vector<Goal> goals;
  const int32_t goalKinds = QuestScriptInt("getGoalItemKind", q);
  for (int32_t i = 1; i <= goalKinds && goals.size() < kGoalRows; ++i) {
    const int32_t item = QuestScriptInt("getGoalItem", q, i, 2);
    const int32_t count = QuestScriptInt("getGoalItemCount", q, i, 2);
    if (item > 0) goals.push_back({item, count, GetItemPocket(item, -1)});
  }
  if (item_quest.ChosenRewardIndex == -1) item_quest.ChosenRewardIndex = 0;
  const auto chosen = static_cast<size_t>(item_quest.ChosenRewardIndex);
  const int32_t rewardItem = chosen < item_quest.UseItemQuestReward.size()
                                 ? item_quest.UseItemQuestReward[chosen].rewardId
                                 : 0;
  if (rewardItem > 0 && PocketFull(GetItemPocket(rewardItem, -1))) {
    ShowTextBox(110021);
    return false;
  }
  bool met = static_cast<int32_t>(goals.size()) == goalKinds;
  for (const Goal& g : goals)
    if (g.count > 0 && Held(g.item, g.pocket) < g.count) met = false;
  if (!met) {
    AddTextNotice(1074231, 255, 50, 50, 1600);
    return true;
  }
  SendQuest(124, q, kinds <= 1 ? 0u : static_cast<uint32_t>(rewardItem));
  if (s.TimedQuestActive != 0 && s.TimedQuestId == q) {
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearTargetMarks();
    CloseQuestTime();
  }
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
  }
  event.control = nullptr;
  return true;
}

bool TakeScrollQuest() {
  QuestWindowState& s = GetQuestWindowState();
  const int32_t q = g_pMyInfoState != nullptr ? g_pMyInfoState->GetQuestRewards() : 0;
  if (q == 0) return true;
  const QUESTDATA* record = Record(q);
  const int32_t time = record != nullptr ? record->limitTime : 0;
  if (s.TimedQuestActive != 0 && time > 0) {
    ShowTextBox(1032006);
    return true;
  }
  SendQuest(122, q);
  if (time > 0) {
    s.TimedQuestId = q;
    g_pMyInfoState->SetLevelPair(static_cast<uint32_t>(time));
    GetNpcQuestDialogs().QuestTimeDialog.SetVisible(1);
  }
  return true;
}

bool GiveUpScrollQuest(GuiEvent& event) {
  const int32_t q = g_pMyInfoState != nullptr ? g_pMyInfoState->GetQuestRewards() : 0;
  if (q == 0) return true;
  const QUESTDATA* record = Record(q);
  if (record != nullptr && record->limitTime > 0) {
    g_pMyInfoState->ClearTargetMarks();
    GetNpcQuestDialogs().QuestTimeDialog.SetVisible(0);
  }
  SendQuest(123, q);
  HideOwnerDialogResetHover(event.control);
  if (CGUIDialog* scroll = FindDialog(kItemQuestDialog)) {
    CGUIDialog::ClearFocus();
    scroll->SetVisible(0);
  }
  return true;
}

bool ScrollQuestAnswer(GuiEvent& event) {
  auto m = NewFieldMessage<16>(633);
  PutLe32(m.data() + 8, 0);  // this message goes with serial 0
  m[12] = static_cast<uint8_t>(SystemMessageDialog.gameValues[0] & 0xFF);
  GetFieldServer().SendMsg633(m.data());
  SystemMessageDialog.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  SystemMessageDialog.SetVisible(0);
  SystemMessageDialog.RemoveNonFixedControls();
  event.control = nullptr;
  return false;
}

}  // namespace

bool QuestWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 16055:
      SwitchPanels(true);
      return true;
    case 16054:
      SwitchPanels(false);
      return true;
    case 16036:
      return TakeScrollQuest();
    case 16037:
      ShowTextBox(1032020, 16041);
      return true;
    case 16042:
      return GiveUpScrollQuest(event);
    case 16040:
      return ScrollQuestAnswer(event);
    case 16038:
      return ReportCompletion(event);
    case 15343: {
      CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
      if (CGUIStatic* line = journal.GetStatic(15342)) line->SetTextNoResize(u"");
      QuestWindowState& s = GetQuestWindowState();
      s.QuestJournalFilter = s.QuestJournalFilter == 0 ? 1 : 0;
      // The tab's refill belongs to the journal's tab handlers.
      return true;
    }
    default:
      return true;
  }
}

QuestWindowState& GetQuestWindowState() {
  static QuestWindowState state;
  return state;
}

}  // namespace vaelmoor
