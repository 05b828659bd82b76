#pragma once

#include <cstdint>

namespace vaelmoor {

// The quest window's tree filling, which the toolkit's tree asks when it opens a quest's node.
// Main thread.
// Implemented by: ui/
class QuestTreePort {
 public:
  virtual ~QuestTreePort() = default;
  // Inserts a quest into the quest window's tree under its category.
  virtual void AddQuestToQuestTree(uint32_t tab, int32_t questId) = 0;
  // After a new quest list: the journal's and the quest window's trees built again from it.
  virtual void RebuildQuestTrees() = 0;
};

// Installed until the windows install their own: nothing is inserted.
class NullQuestTreePort final : public QuestTreePort {
 public:
  void AddQuestToQuestTree(uint32_t, int32_t) override {}
  void RebuildQuestTrees() override {}
};

// Null restores the null implementation; the port is not owned.
void SetQuestTreePort(QuestTreePort* port);
QuestTreePort& GetQuestTreePort();

}  // namespace vaelmoor
