/*
 * Empties and refills the journal's tree and the quest window's tree in one pass. Both go through
 * the same order: clear the nodes, make the group or category nodes, add the quests, then rebuild
 * the rows and rects. A missing journal tree doesn't stop the window's tree from being rebuilt.
 */
#include "ui/events/quest_list_rebuild.h"

#include <cstdint>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_static.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"

namespace vaelmoor {
namespace {

// The detail text is emptied even when the tree is missing or of another type; the caller then
// gets null and skips the filling.
CGUIListBoxTree* EmptiedTree(CGUIDialog& dialog, uint32_t tree_id, uint32_t static_id) {
  if (CGUIStatic* line = dialog.GetStatic(static_id)) line->SetTextNoResize(u"");
  auto* tree = dynamic_cast<CGUIListBoxTree*>(dialog.GetControl(tree_id, kGuiListBoxTree));
  if (tree == nullptr) return nullptr;
  tree->RemoveAllItems();
  tree->ClearAllCategories();
  return tree;
}

}  // namespace

void RebuildQuestTrees() {
  GetQuestWindowState().QuestListSelectedQuest = -1;
  NpcQuestDialogs& dialogs = GetNpcQuestDialogs();
  if (CGUIListBoxTree* journal =
          EmptiedTree(dialogs.QuestJournalDialog, kQuestJournalTree, kQuestJournalDescription)) {
    for (uint32_t tab = 0; tab <= 3; ++tab) {
      InitQuestListGroupNodes(tab);
      FillQuestListTab(static_cast<int32_t>(tab));
    }
    journal->RebuildRowsAlt();
    journal->UpdateRects();
  }
  CGUIListBoxTree* window = EmptiedTree(dialogs.QuestDialog, kQuestTree, kQuestDescription);
  if (window == nullptr) return;
  // The category nodes must exist before the loop below hangs quests under them. Tab 0 gets no
  // quests here.
  for (uint32_t tab = 0; tab <= 2; ++tab) InitQuestTreeCategories(tab);
  if (g_pMyInfoState != nullptr) {
    // The progress map is ordered by quest number; quests 194 to 196 stay off the second tab.
    for (const auto& [quest, record] : g_pMyInfoState->Quests().m_QuestData) {
      if (record.state == 1 && (quest < 194 || quest > 196)) AddQuestToQuestTree(1, quest);
      if (record.state == 2) AddQuestToQuestTree(2, quest);
    }
  }
  window->RebuildRows();
  window->UpdateRects();
}

}  // namespace vaelmoor
