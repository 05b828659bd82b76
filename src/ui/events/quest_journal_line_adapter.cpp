#include "ui/events/quest_journal_line_adapter.h"

#include <initializer_list>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"

namespace vaelmoor {
namespace {

void EmptyStatics(CGUIDialog& journal, std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (CGUIStatic* line = journal.GetStatic(id)) line->SetTextNoResize(u"");
}

bool Checked(CGUIDialog& journal, uint32_t id) {
  const CGUIRadioButton* tab = journal.GetRadioButton(id);
  return tab != nullptr && tab->checked;
}

// The tree group the checked tab's quests go to: 1 in progress, 2 completed, 3 letters (none
// added), 0 when the available tab or no tab is checked.
uint32_t CheckedGroup(CGUIDialog& journal) {
  if (Checked(journal, kQuestJournalUnderWayTab)) return 1;
  if (Checked(journal, kQuestJournalCompletedTab)) return 2;
  if (Checked(journal, kQuestJournalLetterTab)) return 3;
  return 0;
}

// The player's quests of the checked tab's state go to its group; each one added, and each one
// seen on the letters tab, empties the detail statics.
void AddCheckedTabQuests(CGUIDialog& journal, CGUIListBoxTree& tree) {
  const uint32_t group = CheckedGroup(journal);
  if (group == 0 || g_pMyInfoState == nullptr) return;
  for (const auto& [q, record] : g_pMyInfoState->Quests().m_QuestData) {
    bool added = group == 3;
    if (group == 1 && record.state == 1 && q != 194 && q != 195 && q != 196) added = true;
    if (group == 2 && record.state == 2) added = true;
    if (!added) continue;
    // A quest the tab lists already keeps its one row.
    if (group != 3 && tree.FindNodeByData(group, q) == nullptr) AddQuestToQuestListTree(group, q);
    EmptyStatics(journal, {kQuestJournalHeading, kQuestJournalInfo, kQuestJournalMoney,
                           kQuestJournalGoals, kQuestJournalHint});
  }
}

}  // namespace

void QuestJournalLineAdapter::ToggleInformationWindow() {
  CGUIDialog& info = GetMenuDialogs().InformationWindowDialog;
  info.SetVisible(info.visible != 0 ? 0 : 1);
}

void QuestJournalLineAdapter::ToggleQuestJournal() {
  CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
  journal.SetVisible(journal.visible != 0 ? 0 : 1);
  EmptyStatics(journal, {kQuestJournalDescription, kQuestJournalTitle});
  if (journal.visible == 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  auto* tree =
      dynamic_cast<CGUIListBoxTree*>(journal.GetControl(kQuestJournalTree, kGuiListBoxTree));
  if (tree == nullptr) return;
  AddCheckedTabQuests(journal, *tree);
  // Tab 0 is cleared before its category nodes are made, as every filler's caller does.
  tree->ClearCategory(0);
  InitQuestTreeCategories15335(0);
  FillQuestListCategoryTree();
  tree->RebuildRowsAlt();
  tree->UpdateRects();
  journal.focus = 1;
  journal.Refresh();
}

}  // namespace vaelmoor
