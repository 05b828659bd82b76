/*
 * Runs the quest window's level-quest page: it finds the quest that is running or fits the own
 * level, shows its texts and button, and reports its completion. UpdateLevelQuestButtons decides
 * whether there is a quest to show; ShowLevelQuestText then picks it and stores it as the current
 * level quest, which the tab and the completion read. Texts, goals and rewards come from the quest
 * scripts, progress from the own quest records. The event handler also serves the available-quests
 * tab, the quest item claim and the journal's entry buttons.
 */
#include "ui/events/level_quest_panel.h"

#include <string>
#include <vector>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/quest_progress.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/case_helpers.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Quest ids from here to the last one, both included, count as level quests.
constexpr int32_t kFirstLevelQuest = 1600;
constexpr int32_t kLastLevelQuest = 1799;
constexpr int32_t kLowestLevel = 17;
// The completion reports at most this many goal items.
constexpr size_t kGoalRows = 4;

CGUIDialog& PanelWindow() {
  return GetNpcQuestDialogs().QuestDialog;
}

void PanelSetText(uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = PanelWindow().GetStatic(id)) s->SetTextNoResize(text.c_str());
}

void PanelShow(uint32_t id, uint8_t shown) {
  if (CGUIButton* b = PanelWindow().GetButton(id)) b->visible = shown;
}

bool PanelShown(uint32_t id) {
  const CGUIButton* b = PanelWindow().GetButton(id);
  return b != nullptr && b->visible != 0;
}

// A quest without a record gives 0, the same as a record in state 0. State 1 is the one the page
// treats as running.
uint8_t PanelQuestState(int32_t quest) {
  if (g_pMyInfoState == nullptr) return 0;
  const QuestProgressMap& records = g_pMyInfoState->Quests().m_QuestData;
  const auto it = records.find(quest);
  return it != records.end() ? it->second.state : 0;
}

int32_t PanelPlayerLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

void PanelEmptyPanelTexts() {
  // The loop needs the ids from title to exp to be consecutive. The hint must stay outside them,
  // because callers set it just before this call.
  for (uint32_t id = kQuestLevelTitle; id <= kQuestLevelExp; ++id) PanelSetText(id, u"");
}

// The level quests of the quest list records, in index order: (record, quest id).
template <class Visit>
bool PanelForEachLevelQuest(Visit visit) {
  // The walk stops as soon as the visitor returns true, and the result tells whether that
  // happened.
  const QuestArrays& quests = GetQuestArrays();
  const auto stored = static_cast<int32_t>(quests.dialogList.size());
  // The smaller of the two counts bounds the walk, so a count larger than the stored list cannot
  // read past its end.
  const int32_t count = quests.dialogCount < stored ? quests.dialogCount : stored;
  for (int32_t i = 0; i < count; ++i) {
    const QuestDialogRecord& r = quests.dialogList[static_cast<size_t>(i)];
    // The record holds the id less one as a signed 16-bit value: 1599 stands for quest 1600.
    const int32_t q = static_cast<int16_t>(r.words[0]) + 1;
    if (q < kFirstLevelQuest || q > kLastLevelQuest) continue;
    if (visit(r, q)) return true;
  }
  return false;
}

// Re-lays the tree out at the current tab's kept scroll position.
void PanelRelayTree() {
  auto* tree =
      dynamic_cast<CGUIListBoxTree*>(PanelWindow().GetControl(kQuestTree, kGuiListBoxTree));
  if (tree == nullptr) return;
  const int32_t tab = GetQuestTab();
  // The position is restored and capped before the thumb and the rows are redone. A negative tab
  // must not index the saved positions, so the tree then keeps its present one.
  if (tab >= 0) tree->scrollBar.position = tree->savedPositions[static_cast<size_t>(tab)];
  tree->scrollBar.Cap();
  tree->scrollBar.UpdateThumbRect();
  tree->RebuildRows();
  tree->UpdateRects();
}

void PanelSendReport(int32_t quest, int32_t item) {
  const FieldMsg124 m = BuildFieldMsg124(static_cast<uint16_t>(quest), static_cast<uint32_t>(item));
  GetFieldServer().SendMsg124(m.data());
}

void PanelSendEntryAction(uint32_t action, uint32_t entry) {
  auto m = NewUnnumberedFieldMessage<FieldMsg863>();
  m.SetAction(action).SetEntryId(entry);
  GetFieldServer().SendPacket(m.data(), FieldMsg863::kSize);
}

void PanelShowJournalButton(uint32_t id, uint8_t shown) {
  if (CGUIButton* b = GetNpcQuestDialogs().QuestJournalDialog.GetButton(id)) b->visible = shown;
}

// 15349: the selected entry of the journal's tree is asked for (action 1).
void OnQuestEntryRequest() {
  CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
  auto* tree =
      dynamic_cast<CGUIListBoxTree*>(journal.GetControl(kQuestJournalTree, kGuiListBoxTree));
  const ListBoxTreeRow* row = tree != nullptr ? tree->GetItem(tree->GetSelectedIndex(0)) : nullptr;
  const uint32_t entry = GetQuestWindowState().QuestEntrySelectedId;
  // The row's data is read as a signed number, so 0 and negative values are refused with the same
  // box as no selection.
  if (entry != 0 && row != nullptr && static_cast<int32_t>(row->data) >= 1)
    return PanelSendEntryAction(1, entry);
  ShowTextBox(1032270);
}

// 15350 (action 3) and 15351 (action 2) for the current entry.
void OnQuestEntryAction(uint32_t action) {
  // This takes the current entry, not the selected one that the request above sends. Accept comes
  // back and refuse goes at once, without waiting for an answer; action 3 leaves the complete
  // button as it is.
  const uint32_t entry = GetQuestWindowState().QuestEntryCurrentId;
  if (entry == 0) return;
  PanelSendEntryAction(action, entry);
  PanelShowJournalButton(kQuestJournalAcceptButton, 1);
  PanelShowJournalButton(kQuestJournalRefuseButton, 0);
  if (action == 2) PanelShowJournalButton(kQuestJournalCompleteButton, 0);
}

}  // namespace

// True means that a quest can be shown. False comes below level 17, at the top levels, or when no
// record fits, and in that last case hint and buttons stay untouched.
bool UpdateLevelQuestButtons() {
  const int32_t level = PanelPlayerLevel();
  if (level < kLowestLevel) {
    PanelSetText(kQuestLevelHint, StringText(1032021));
    PanelEmptyPanelTexts();
    for (uint32_t id :
         {kQuestLevelAcceptButton, kQuestLevelCancelButton, kQuestLevelCompleteButton})
      if (PanelShown(id)) {
        PanelShow(id, 0);
        break;
      }
    return false;
  }
  const int32_t current = GetQuestWindowState().CurrentLevelQuest;
  bool answer = false;
  // The first record that meets a test ends the walk. A running quest counts whatever its level is
  // and leaves the buttons alone, while a level match shows the accept button.
  PanelForEachLevelQuest([&](const QuestDialogRecord& r, int32_t q) {
    if (PanelQuestState(q) == 1) {
      PanelSetText(kQuestLevelHint, u"");
      // The assignment sets the function's result, and its value true also stops the walk.
      return answer = true;
    }
    if (level == r.bytes[0]) {
      PanelSetText(kQuestLevelHint, u"");
      PanelShow(kQuestLevelAcceptButton, 1);
      return answer = true;
    }
    // From level 194 up the hint comes back and the buttons go, unless the current level quest is
    // still running.
    if (level >= 194 && PanelQuestState(current) != 1) {
      PanelSetText(kQuestLevelHint, StringText(1032021));
      PanelEmptyPanelTexts();
      for (uint32_t id :
           {kQuestLevelAcceptButton, kQuestLevelCancelButton, kQuestLevelCompleteButton})
        if (PanelShown(id)) PanelShow(id, 0);
      answer = false;
      return true;
    }
    return false;
  });
  return answer;
}

void ShowLevelQuestText() {
  const int32_t level = PanelPlayerLevel();
  const QuestDialogRecord* shown = nullptr;
  int32_t shownQuest = 0;
  // A running quest ends the walk and wins, while a level match is only remembered and a later one
  // replaces it. At level 30, a match on 1610 followed by a running 1612 shows 1612. The pointer
  // stays valid after the walk because it refers to the stored list.
  PanelForEachLevelQuest([&](const QuestDialogRecord& r, int32_t q) {
    if (PanelQuestState(q) == 1) {
      shown = &r, shownQuest = q;
      return true;
    }
    if (level == r.bytes[0]) shown = &r, shownQuest = q;
    return false;
  });
  // With nothing to show, the texts and the current level quest stay as they were.
  if (shown == nullptr) return;
  const int32_t minLevel = shown->bytes[0];
  PanelSetText(kQuestLevelTitle, FormatW(u"{0xFF00FF00}[%d] %s{END}", minLevel,
                                         QuestScriptText("getName", shownQuest)));
  std::vector<std::u16string> info;
  if (ScriptState != nullptr) {
    // The script may return several strings; only the first is shown, and an empty list clears the
    // line.
    LuaDispatcher call(ScriptState, "getInfo", 1, shownQuest);
    call.PopWStringList(info);
  }
  PanelSetText(kQuestLevelInfo, info.empty() ? std::u16string() : info.front());
  QuestWindowState& s = GetQuestWindowState();
  // The tab and the completion work on this quest, so it has to be stored before they read it.
  s.CurrentLevelQuest = shownQuest;
  s.CurrentLevelQuestLevel = static_cast<uint16_t>(minLevel);
  // The window's texts now show this quest: its state line and goal panel test its record.
  GetStaticContentState().ShownQuestId = static_cast<int16_t>(shownQuest);
  const int32_t money = QuestScriptInt("getRewardMoney", shownQuest);
  // A reward of 0 or less empties the line instead of showing a zero.
  PanelSetText(kQuestLevelMoney,
               money > 0 ? FormatW(StringText(1015557), money) : std::u16string());
  const int32_t exp = QuestScriptInt("getRewardExp", shownQuest);
  PanelSetText(kQuestLevelExp, exp > 0 ? FormatW(StringText(1015558), exp) : std::u16string());
}

// Without a control that has a dialog, the quest window itself is used.
void OnLevelQuestTab(CGUIControl* control) {
  CGUIDialog& window =
      control != nullptr && control->dialog != nullptr ? *control->dialog : PanelWindow();
  // The old controls go first, since the three buttons are added anew on every press of the tab.
  window.RemoveNonFixedControls();
  // All three buttons share one place, so the code below leaves at most one of them visible.
  window.AddButton(kQuestLevelAcceptButton, 95, 347, GuiSprite(u"btn_quest_accept.spr"), 0, 0,
                   nullptr);
  window.AddButton(kQuestLevelCancelButton, 95, 347, GuiSprite(u"btn_quest_cancel.spr"), 0, 0,
                   nullptr);
  window.AddButton(kQuestLevelCompleteButton, 95, 347, GuiSprite(u"btn_quest_complete.spr"), 0, 0,
                   nullptr);
  for (uint32_t id = kQuestLevelTitle; id <= kQuestLevelHint; ++id) PanelSetText(id, u"");
  // This must run before the state test below, because showing the text sets the current level
  // quest that the test reads.
  if (UpdateLevelQuestButtons()) ShowLevelQuestText();
  const QuestWindowState& s = GetQuestWindowState();
  if (PanelQuestState(s.CurrentLevelQuest) == 1) {
    // A running quest offers complete once its goal is reached and cancel until then.
    const bool reached = s.LevelQuestGoalReached != 0;
    PanelShow(kQuestLevelCancelButton, reached ? 0 : 1);
    PanelShow(kQuestLevelCompleteButton, reached ? 1 : 0);
    PanelShow(kQuestLevelAcceptButton, 0);
  } else {
    // The accept button follows the fresh answer, so it is hidden when no quest fits the level.
    PanelShow(kQuestLevelAcceptButton, UpdateLevelQuestButtons() ? 1 : 0);
    PanelShow(kQuestLevelCancelButton, 0);
    PanelShow(kQuestLevelCompleteButton, 0);
  }
  PanelSetText(kQuestDescription, u"");
  PanelRelayTree();
}

void OnLevelQuestComplete() {
  QuestWindowState& s = GetQuestWindowState();
  const int32_t q = s.CurrentLevelQuest;
  const int32_t kinds = QuestScriptInt("getRewardItemKind", q);
  QuestScriptInt("getRewardPvpPoint", q);
  // With more than one kind of reward the player must have chosen one; a negative index means no
  // choice, and then only a notice appears and nothing is reported.
  if (kinds > 1 && GetScriptingState().ChosenRewardIndex < 0) {
    AddTextNotice(1074173, 255, 0, 0, 1600);
    return;
  }
  const int32_t goals = QuestScriptInt("getGoalItemKind", q);
  std::vector<std::pair<int32_t, int32_t>> remembered;  // (item, pocket)
  // Goals are numbered from 1. Only those with an item fill a row: of six goals whose first two
  // have no item, goals 3 to 6 are remembered.
  for (int32_t k = 1; k <= goals && remembered.size() < kGoalRows; ++k) {
    const int32_t item = QuestScriptInt("getGoalItem", q, k, 2);
    QuestScriptInt("getGoalItemCount", q, k, 2);
    if (item > 0) remembered.emplace_back(item, GetItemPocket(item, -1));
  }
  // Runs after each report: the reached mark is cleared and the buttons are worked out again. When
  // no quest fits, the complete button is hidden only after the last report.
  const auto afterReport = [&](bool last) {
    s.LevelQuestGoalReached = 0;
    if (UpdateLevelQuestButtons()) {
      PanelShow(kQuestLevelCompleteButton, 0);
      PanelShow(kQuestLevelCancelButton, 0);
      PanelShow(kQuestLevelAcceptButton, 1);
    } else if (last) {
      PanelShow(kQuestLevelCompleteButton, 0);
    }
  };
  for (const auto& [item, pocket] : remembered) {
    // An item whose pocket has no slots is left out of the reports.
    if (GetPocketSlotCount(pocket) <= 0) continue;
    PanelSendReport(q, item);
    afterReport(false);
  }
  // The report with item 0 closes the series and goes out even for a quest without goal items. Two
  // goal items in usable pockets thus make three reports.
  PanelSendReport(q, 0);
  afterReport(true);
}

void OnQuestWindowAvailableTab(CGUIControl* control) {
  CGUIDialog& window =
      control != nullptr && control->dialog != nullptr ? *control->dialog : PanelWindow();
  // This takes away the non-fixed buttons that the level page added.
  window.RemoveNonFixedControls();
  PanelSetText(kQuestDescription, u"");
  for (uint32_t id = kQuestLevelTitle; id <= kQuestLevelHint; ++id) PanelSetText(id, u"");
  if (auto* tree = dynamic_cast<CGUIListBoxTree*>(window.GetControl(kQuestTree, kGuiListBoxTree))) {
    // The category is cleared before it is set up and filled, so its old entries do not stay
    // beside the new ones.
    tree->ClearCategory(0);
    InitQuestTreeCategories(0);
    FillQuestWindowTree();
  }
  PanelRelayTree();
}

void ClaimQuestItem() {
  // The claim needs a free slot in pocket 3; without one only a box appears.
  if (FindFreeSlotInPocket(3) < 0) return ShowTextBox(1016087);
  const auto m = BuildFieldMsg216(79);
  GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
}

bool QuestTabsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kQuestAvailableTab:
      OnQuestWindowAvailableTab(event.control);
      // The page switch removes controls from the window, so the event must not carry a pointer to
      // one of them any further.
      event.control = nullptr;
      return true;
    case kQuestLevelTab:
      OnLevelQuestTab(event.control);
      event.control = nullptr;
      return true;
    case kQuestLevelCompleteButton:
      OnLevelQuestComplete();
      return true;
    case 16063:
      ClaimQuestItem();
      return true;
    case kQuestJournalAcceptButton:
      OnQuestEntryRequest();
      return true;
    case kQuestJournalRefuseButton:
      OnQuestEntryAction(3);
      return true;
    default:  // 15351
      OnQuestEntryAction(2);
      return true;
  }
}

}  // namespace vaelmoor
