#pragma once

#include <cstdint>

namespace vaelmoor {

// The quest window's tree (16007 of dialog 16000) keeps four tabs; each tab has its category
// nodes, under which the quests hang. Main thread.

// Adds the category nodes of one tab (0 to 3; others add nothing and keep -1) and keeps their
// handles: the first node, category 4, the level node with its 20 bands of ten levels,
// categories 1, 2, 3 and 5.
void InitQuestTreeCategories(uint32_t group);

// Puts a quest into a tab under the tab's first node and again under the node of its category
// in the quest list records (a level band for category 0, by the script's needed level).
// Level quests (1600 to 1799), 1474, 1538, unknown quests and those without a category are
// left out; a failed insert under the category shows its box.
void AddQuestToQuestTree(uint32_t tab, int32_t questId);

// Tab 0: every quest of the quest list records the player may start now, under the first node
// and its category's node.
void FillQuestWindowTree();

// Whether the player may be offered the quest list record `index` now.
bool IsQuestListRecordOffered(int32_t index);

}  // namespace vaelmoor
