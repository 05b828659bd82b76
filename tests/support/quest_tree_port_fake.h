#pragma once

// Installed while it lives; records the quests the tree asks to insert.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "gui/quest_tree_port.h"

namespace vaelmoor::test {

class QuestTreePortFake final : public QuestTreePort {
 public:
  QuestTreePortFake() { SetQuestTreePort(this); }
  ~QuestTreePortFake() override { SetQuestTreePort(nullptr); }
  QuestTreePortFake(const QuestTreePortFake&) = delete;
  QuestTreePortFake& operator=(const QuestTreePortFake&) = delete;

  void AddQuestToQuestTree(uint32_t tab, int32_t questId) override {
    added.emplace_back(tab, questId);
    if (onAdd) onAdd(tab, questId);
  }

  void RebuildQuestTrees() override { ++rebuilds; }

  std::vector<std::pair<uint32_t, int32_t>> added;
  int32_t rebuilds = 0;
  // What the windows do when asked to add a quest (a test puts the node in its tree).
  std::function<void(uint32_t, int32_t)> onAdd;
};

}  // namespace vaelmoor::test
