/*
 * Passes both port calls on unchanged to the namespace's free functions.
 */
#include "ui/events/quest_tree_adapter.h"

#include "ui/dialogs/quest_tree_filling.h"
#include "ui/events/quest_list_rebuild.h"

namespace vaelmoor {

void QuestTreeAdapter::AddQuestToQuestTree(uint32_t tab, int32_t questId) {
  // Without the qualifier the name would find this method and recurse.
  vaelmoor::AddQuestToQuestTree(tab, questId);
}

void QuestTreeAdapter::RebuildQuestTrees() {
  vaelmoor::RebuildQuestTrees();
}

}  // namespace vaelmoor
