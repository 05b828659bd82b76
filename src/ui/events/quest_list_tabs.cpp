#include "ui/events/quest_list_tabs.h"

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/quest_tree_filling.h"
#include "ui/events/quest_window_state.h"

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
  QuestTrees.pageZeroToggle = 0;
  SetShown(24231, kGuiButton, false);
}

// The common rebuild of tab t: its nodes cleared, its group nodes made and filled, then the
// tree laid out at the position kept for the shown tab.
void RebuildTab(uint32_t t) {
  ClosePanel();
  auto* tree = dynamic_cast<CGUIListBoxTree*>(Journal().GetControl(15352, kGuiListBoxTree));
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
  EmptyStatics({15341, 15344, 15345, 15346, 15347, 15348});
  RebuildTab(0);
  SetShown(15359, kGuiCheckBox, false);
  for (uint32_t id : {15349u, 15350u, 15351u, 15353u}) SetShown(id, kGuiButton, false);
  Journal().Refresh();
}

void OnQuestListTabInProgress() {
  ClosePanel();
  Move(15354, 481, 350);
  Move(15355, 523, 350);
  GetQuestWindowState().QuestListSelectedQuest = -1;
  EmptyStatics({15341, 15344, 15345, 15346, 15347, 15348});
  RebuildTab(1);
  for (uint32_t id : {15349u, 15350u, 15351u}) SetShown(id, kGuiButton, false);
  SetShown(15353, kGuiButton, true);
  Journal().Refresh();
  SetShown(15359, kGuiCheckBox, false);
}

void OnQuestListTabCompleted() {
  ClosePanel();
  Move(15354, 481, 350);
  Move(15355, 523, 350);
  GetQuestWindowState().QuestListSelectedQuest = -1;
  QuestTrees.rewardItems = {};
  EmptyStatics({15341, 15342, 15344, 15345, 15346, 15347, 15348});
  RebuildTab(2);
  for (uint32_t id : {15349u, 15350u, 15351u, 15353u}) SetShown(id, kGuiButton, false);
  Journal().Refresh();
  SetShown(15359, kGuiCheckBox, false);
}

void OnQuestListTabLetters() {
  ClosePanel();
  QuestWindowState& state = GetQuestWindowState();
  if (state.LetterQuestState <= 2) {
    SetShown(15349, kGuiButton, state.LetterQuestState == 0);
    SetShown(15350, kGuiButton, state.LetterQuestState == 1);
    SetShown(15351, kGuiButton, state.LetterQuestState == 2);
  }
  EmptyStatics({15345, 15346, 15347, 15348, 15341, 15342});
  RebuildTab(3);
  SetShown(15353, kGuiButton, false);
  Journal().Refresh();
  state.ChosenLetterQuest = 0;
  SetShown(15359, kGuiCheckBox, true);
}

void RebuildCheckedQuestListTab() {
  if (Checked(15337))
    OnQuestListTabInProgress();
  else if (Checked(15338))
    OnQuestListTabCompleted();
  else if (Checked(15339))
    OnQuestListTabAvailable();
  else if (Checked(15340))
    OnQuestListTabLetters();
}

bool QuestListTabsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 15339:
      OnQuestListTabAvailable();
      return true;
    case 15337:
      OnQuestListTabInProgress();
      return true;
    case 15338:
      OnQuestListTabCompleted();
      return true;
    case 15340:
      OnQuestListTabLetters();
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
