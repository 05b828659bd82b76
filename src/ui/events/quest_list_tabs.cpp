#include "ui/events/quest_list_tabs.h"

#include "core/ascii_case.h"
#include "field/world_messages.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"

namespace vaelmoor {

namespace {

CGUIDialog& Journal() {
  return GetNpcQuestDialogs().QuestJournalDialog;
}

void EmptyStatics(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (CGUIStatic* line = Journal().GetStatic(id)) line->SetTextNoResize(u"");
}

void SetShown(uint32_t id, uint32_t type, bool shown) {
  if (CGUIControl* c = Journal().GetControl(id, type)) c->visible = shown ? 1 : 0;
}

void Move(uint32_t id, int32_t x, int32_t y) {
  if (CGUIControl* c = Journal().GetControlById(id)) {
    c->SetLocation(x, y);
    c->UpdateRects();
  }
}

// Closes the side panel the tree's first row opens.
void ClosePanel() {
  QuestTrees.DailyMissionViewShown = 0;
  SetShown(kQuestJournalMissionRewardButton, kGuiButton, false);
}

CGUIListBoxTree* Tree() {
  return dynamic_cast<CGUIListBoxTree*>(Journal().GetControl(kQuestJournalTree, kGuiListBoxTree));
}

// The tree laid out at the position kept for the shown tab, its rows rebuilt from the nodes.
void LayOut(CGUIListBoxTree& tree) {
  const int32_t shown = GetQuestTab();
  if (shown >= 0 && shown < CGUIListBoxTree::kCategories)
    tree.scrollBar.position = tree.savedPositions[static_cast<size_t>(shown)];
  tree.scrollBar.Cap();
  tree.scrollBar.UpdateThumbRect();
  tree.RebuildRowsAlt();
  tree.UpdateRects();
}

ListBoxTreeNode* NodeOfRow(CGUIListBoxTree& tree, uint32_t tab, int32_t row) {
  const ListBoxTreeRow* line = tree.GetItem(row);
  return line != nullptr ? tree.FindNodeById(tab, line->nodeId) : nullptr;
}

// The common rebuild of tab t: its nodes cleared, its group nodes made and filled, then the
// tree laid out at the position kept for the shown tab.
void RebuildTab(uint32_t t) {
  ClosePanel();
  CGUIListBoxTree* tree = Tree();
  if (tree == nullptr) return;
  tree->ClearCategory(t);
  InitQuestListGroupNodes(t);
  FillQuestListTab(static_cast<int32_t>(t));
  LayOut(*tree);
}

// Gives the first rows of tab t the open and selected flags the tree saved for them when it was
// last clicked: a top-level entry brings its open flag back, any other its selected flag, and
// the row whose selected flag comes back set becomes the selected row. The rows are rebuilt
// after each changed node, so an opened group's children take the following entries.
void RestoreSavedRows(uint32_t t, const std::vector<QuestTreeRowSnapshot>& saved, int32_t rows,
                      bool lastLayOut) {
  CGUIListBoxTree* tree = Tree();
  if (tree == nullptr) return;
  int32_t remembered = -1;
  for (int32_t row = 0; row < rows && row < static_cast<int32_t>(saved.size()); ++row) {
    ListBoxTreeNode* node = NodeOfRow(*tree, t, row);
    if (node == nullptr) break;
    const QuestTreeRowSnapshot& entry = saved[static_cast<size_t>(row)];
    if (entry.depth == 0) {
      node->expanded = entry.expanded;
    } else {
      node->selected = entry.selected;
      if (entry.selected != 0) remembered = row;
    }
    LayOut(*tree);
  }
  if (lastLayOut) LayOut(*tree);
  if (remembered >= 0) tree->selected = remembered;
}

bool SameTextIgnoringCase(std::u16string a, std::u16string b) {
  AsciiToLowerW(a.data());
  AsciiToLowerW(b.data());
  return a == b;
}

// Opens the letter quest on offer in the letters tab: its area's group row (found by the area
// text of its table row) and its own row below it, which becomes the tab's position and the
// selected row.
void OpenCurrentLetterQuest() {
  CGUIListBoxTree* tree = Tree();
  if (tree == nullptr || g_pLetterQuestTbl == nullptr) return;
  std::u16string area;
  for (const auto& [key, record] : g_pLetterQuestTbl->Records()) {
    if (record->questId != CurrentLetterQuest) continue;
    const char16_t* text = g_pLetterQuestTbl->TextOf(record->areaText);
    area = std::u16string(text != nullptr ? text : u"").substr(0, 63);
    StripBrackets(area);
    break;
  }
  int32_t remembered = -1;
  int32_t groupRow = -1;
  size_t children = 0;
  for (int32_t row = 0; row < tree->GetItemCount(); ++row) {
    ListBoxTreeNode* node = NodeOfRow(*tree, 3, row);
    if (node != nullptr && SameTextIgnoringCase(node->text, area)) {
      node->expanded = 1;
      node->selected = 1;
      remembered = groupRow = row;
      children = node->children.size();
    }
    LayOut(*tree);
  }
  if (groupRow >= 0) {
    for (int32_t row = groupRow + 1;
         row <= groupRow + static_cast<int32_t>(children) && row < tree->GetItemCount(); ++row) {
      ListBoxTreeNode* node = NodeOfRow(*tree, 3, row);
      if (node != nullptr && CurrentLetterQuest != 0 && node->data == CurrentLetterQuest) {
        node->expanded = 1;
        node->selected = 1;
        remembered = row;
      }
      LayOut(*tree);
    }
  }
  if (remembered >= 0) tree->savedPositions[3] = remembered;
  LayOut(*tree);
  if (remembered >= 0) tree->selected = remembered;
}

bool Checked(uint32_t id) {
  const CGUIRadioButton* tab = Journal().GetRadioButton(id);
  return tab != nullptr && tab->checked;
}

}  // namespace

void OnQuestListTabAvailable() {
  ClosePanel();
  GetQuestWindowState().QuestListSelectedQuest = -1;
  EmptyStatics({kQuestJournalDescription, kQuestJournalHeading, kQuestJournalInfo,
                kQuestJournalMoney, kQuestJournalGoals, kQuestJournalHint});
  RebuildTab(0);
  SetShown(kQuestJournalOptionCheck, kGuiCheckBox, false);
  for (uint32_t id : {kQuestJournalAcceptButton, kQuestJournalRefuseButton,
                      kQuestJournalCompleteButton, kQuestJournalGiveUpButton})
    SetShown(id, kGuiButton, false);
  Journal().Refresh();
}

void OnQuestListTabInProgress() {
  ClosePanel();
  Move(kQuestJournalRewardCell1, 481, 350);
  Move(kQuestJournalRewardCell2, 523, 350);
  GetQuestWindowState().QuestListSelectedQuest = -1;
  EmptyStatics({kQuestJournalDescription, kQuestJournalHeading, kQuestJournalInfo,
                kQuestJournalMoney, kQuestJournalGoals, kQuestJournalHint});
  RebuildTab(1);
  RestoreSavedRows(1, QuestTrees.snapshots[0], 13, true);
  for (uint32_t id :
       {kQuestJournalAcceptButton, kQuestJournalRefuseButton, kQuestJournalCompleteButton})
    SetShown(id, kGuiButton, false);
  SetShown(kQuestJournalGiveUpButton, kGuiButton, true);
  Journal().Refresh();
  SetShown(kQuestJournalOptionCheck, kGuiCheckBox, false);
}

void OnQuestListTabCompleted() {
  ClosePanel();
  Move(kQuestJournalRewardCell1, 481, 350);
  Move(kQuestJournalRewardCell2, 523, 350);
  GetQuestWindowState().QuestListSelectedQuest = -1;
  QuestTrees.rewardItems = {};
  EmptyStatics({kQuestJournalDescription, kQuestJournalTitle, kQuestJournalHeading,
                kQuestJournalInfo, kQuestJournalMoney, kQuestJournalGoals, kQuestJournalHint});
  RebuildTab(2);
  RestoreSavedRows(2, QuestTrees.snapshots[1], 12, false);
  for (uint32_t id : {kQuestJournalAcceptButton, kQuestJournalRefuseButton,
                      kQuestJournalCompleteButton, kQuestJournalGiveUpButton})
    SetShown(id, kGuiButton, false);
  Journal().Refresh();
  SetShown(kQuestJournalOptionCheck, kGuiCheckBox, false);
}

void OnQuestListTabLetters() {
  ClosePanel();
  QuestWindowState& state = GetQuestWindowState();
  // The letter quest's state as message 862 last marked it.
  if (LetterQuestState <= 2) {
    SetShown(kQuestJournalAcceptButton, kGuiButton, LetterQuestState == 0);
    SetShown(kQuestJournalRefuseButton, kGuiButton, LetterQuestState == 1);
    SetShown(kQuestJournalCompleteButton, kGuiButton, LetterQuestState == 2);
  }
  EmptyStatics({kQuestJournalInfo, kQuestJournalMoney, kQuestJournalGoals, kQuestJournalHint,
                kQuestJournalDescription, kQuestJournalTitle});
  RebuildTab(3);
  OpenCurrentLetterQuest();
  SetShown(kQuestJournalGiveUpButton, kGuiButton, false);
  Journal().Refresh();
  state.ChosenLetterQuest = 0;
  SetShown(kQuestJournalOptionCheck, kGuiCheckBox, true);
}

void RebuildCheckedQuestListTab() {
  if (Checked(kQuestJournalUnderWayTab))
    OnQuestListTabInProgress();
  else if (Checked(kQuestJournalCompletedTab))
    OnQuestListTabCompleted();
  else if (Checked(kQuestJournalListTab))
    OnQuestListTabAvailable();
  else if (Checked(kQuestJournalLetterTab))
    OnQuestListTabLetters();
}

bool QuestListTabsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kQuestJournalListTab:
      OnQuestListTabAvailable();
      return true;
    case kQuestJournalUnderWayTab:
      OnQuestListTabInProgress();
      return true;
    case kQuestJournalCompletedTab:
      OnQuestListTabCompleted();
      return true;
    case kQuestJournalLetterTab:
      OnQuestListTabLetters();
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
