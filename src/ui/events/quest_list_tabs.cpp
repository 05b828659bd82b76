#include "ui/events/quest_list_tabs.h"

#include "field/world_messages.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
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

// The common rebuild of tab t: its nodes cleared, its group nodes made and filled, then the
// tree laid out at the position kept for the shown tab.
void RebuildTab(uint32_t t) {
  ClosePanel();
  auto* tree =
      dynamic_cast<CGUIListBoxTree*>(Journal().GetControl(kQuestJournalTree, kGuiListBoxTree));
  if (tree == nullptr) return;
  tree->ClearCategory(t);
  InitQuestListGroupNodes(t);
  FillQuestListTab(static_cast<int32_t>(t));
  const int32_t shown = GetQuestTab();
  if (shown >= 0 && shown < CGUIListBoxTree::kCategories)
    tree->scrollBar.position = tree->savedPositions[static_cast<size_t>(shown)];
  tree->scrollBar.Cap();
  tree->scrollBar.UpdateThumbRect();
  tree->RebuildRowsAlt();
  tree->UpdateRects();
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
