#pragma once

#include "gui/quest_tree_port.h"

namespace vaelmoor {

// The toolkit's tree reaches the quest window's tree filling. Main thread.
class QuestTreeAdapter final : public QuestTreePort {
 public:
  void AddQuestToQuestTree(uint32_t tab, int32_t questId) override;
  void RebuildQuestTrees() override;
};

}  // namespace vaelmoor
