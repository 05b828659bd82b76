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

// The same category nodes for one tab of the journal's tree (15352 of dialog 15335), kept apart.
void InitQuestTreeCategories15335(uint32_t group);

// Tab 0 of the journal's tree: the quest list records the player may start now, as
// FillQuestWindowTree, under the nodes InitQuestTreeCategories15335 made for tab 0.
void FillQuestListCategoryTree();

// Whether the player may be offered the quest list record `index` now.
bool IsQuestListRecordOffered(int32_t index);

// The quest journal's tree (15352 of dialog 15335) keeps four tabs: 0 the quests that can be
// started, 1 those in progress, 2 the completed ones, 3 the letter quests; quests hang under
// the tab's group nodes, one per area name of the world map.

// Adds the shared title node and a group node per area name (at most 23) to one tab and keeps
// their handles; a tab above 3 adds nothing.
void InitQuestListGroupNodes(uint32_t tab);

// Puts a quest into a tab of the journal's tree under the group node of its quest table group;
// level quests (1600 to 1799), unknown quests and those of group 0 are left out.
void AddQuestToQuestListTree(uint32_t tab, int32_t questId);

// Fills one tab (0 to 3) of the journal's tree from the quest table and the progress map; the
// caller clears the tab and makes its group nodes first. Any other tab does nothing.
void FillQuestListTab(int32_t tab);

// Whether the quest table record `index` may be offered to the player now (the same tests as
// the quest list records').
bool IsQuestTableRecordOffered(int32_t index);

}  // namespace vaelmoor
