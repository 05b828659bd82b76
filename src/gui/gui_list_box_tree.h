#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/gui_list_box_base.h"
#include "platform/rect.h"

namespace vaelmoor {

// A node of the tree list (the quest tree): data is the quest id, 0 for a grouping node.
struct ListBoxTreeNode {
  static constexpr int32_t kTextUnits = 257;

  // Stores data, depth and node id and, when text is not null, copies it (cut to 256 units).
  void Set(uint32_t newData, int32_t newDepth, int32_t newNodeId, const char16_t* newText);

  uint32_t data = 0;
  uint32_t level = 0;
  uint8_t selected = 0;  // the quest journal's tabs give it back from their saved rows
  char16_t text[kTextUnits] = {};
  int32_t depth = 0;
  int32_t nodeId = 0;
  uint8_t expanded = 0;
  uint8_t shown = 0;
  std::vector<ListBoxTreeNode*> children;  // owned by the tree list
};

// A visible row of the tree list, copied from its node.
struct ListBoxTreeRow {
  void FromNode(const ListBoxTreeNode& node);

  uint32_t data = 0;
  uint8_t selected = 0;
  char16_t text[ListBoxTreeNode::kTextUnits] = {};
  int32_t depth = 0;
  int32_t nodeId = 0;
  uint8_t expanded = 0;
  uint8_t shown = 0;
};

// One row of a page snapshot of dialog 15335's tree.
struct QuestTreeRowSnapshot {
  int32_t row = 0;
  int32_t depth = 0;
  uint8_t selected = 0;
  uint8_t expanded = 0;
  int32_t questId = 0;
};

// A bracketed span of a laid-out quest text, for the hover tooltip and the quest dialog.
struct QuestLinkSpan {
  static constexpr int32_t kTextUnits = 64;
  char16_t text[kTextUnits] = {};  // at most 63 characters
  uint8_t flag = 0;
  Rect rect;
};

// One reward entry the quest details show: item (or skill) id, a word and the count.
struct QuestRewardItem {
  int32_t itemId = 0;
  int32_t word = 0;
  int32_t count = 0;
};

// What the two quest trees share across the program: the quest whose details are drawn, the
// page-0 toggle of dialog 15335's tree, its per-page saved rows and row snapshots, and the
// once-per-run page sizing. Reset with the toolkit's state. Main thread.
struct QuestTreeShared {
  int32_t detailQuestId = -1;
  uint8_t DailyMissionViewShown = 0;
  uint8_t pageSizedOnce = 0;
  std::array<int32_t, 4> savedExpandedRow{-1, -1, -1, -1};
  std::array<int32_t, 4> savedSelectedRow{-1, -1, -1, -1};
  std::array<std::vector<QuestTreeRowSnapshot>, 4> snapshots;
  std::vector<QuestLinkSpan> linkSpans;
  std::array<QuestRewardItem, 4> rewardItems{};
};
extern QuestTreeShared& QuestTrees;
// The quest whose details the quest tree draws (-1 none).
extern int32_t& DetailQuestId;

// The quest dialog's tab (16000: 16006 -> 0, 16002 -> 1, 16003 -> 2, 16044 -> 3), overridden by
// dialog 15335's while that one is visible; -1 when none is checked.
int32_t GetQuestTab();
// Dialog 15335's tab only (15339 -> 0, 15337 -> 1, 15338 -> 2, 15340 -> 3); -1 while hidden.
int32_t GetQuestTabAlt();
// Removes the first "[" and the first "]" of a quest or area name; false when it has no "]".
bool StripBrackets(std::u16string& name);
// The orderings that sort a group's children by level.
bool CompareNodeLevelLess(const ListBoxTreeNode* a, const ListBoxTreeNode* b);
bool CompareNodeLevelGreater(const ListBoxTreeNode* a, const ListBoxTreeNode* b);

// The tree list box (type 16): the quest tree of dialogs 16000 (list 16007) and 15335 (list
// 15352), four categories of nodes, one per tab, turned into visible rows. Owns its nodes and
// rows. Main thread.
class CGUIListBoxTree : public CGUIListBoxBase {
 public:
  static constexpr int32_t kCategories = 4;

  explicit CGUIListBoxTree(CGUIDialog* owner);
  ~CGUIListBoxTree() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void Render() override;

  // The new node's id, or -1 for a category above 3 or a null text. A parent id that is -1 or
  // not found puts the node at the top level.
  int32_t AddQuestNode(uint32_t category, int32_t parentNodeId, uint32_t questId,
                       const char16_t* text);
  // The same for dialog 15335's tree: a null text is taken, the level comes from the quest table.
  int32_t AddQuestNodeB(int32_t category, int32_t parentNodeId, uint32_t questId,
                        const char16_t* text);
  void ClearCategory(uint32_t category);
  void ClearAllCategories();
  void RemoveAllItems();
  void RebuildRows();
  void RebuildRowsAlt();
  void SortChildren(int32_t nodeId, uint8_t ascending);
  void SortChildrenAlt(int32_t nodeId, uint8_t ascending);
  // Empties the rows, then lets the quest code add the quest to the category unless it is
  // there already or one of 1600..1799.
  void ExpandToQuest(uint32_t category, int32_t questId);
  void EnsureQuestNode(uint32_t category, int32_t questId);

  ListBoxTreeNode* FindNodeById(uint32_t category, int32_t nodeId) const;
  ListBoxTreeNode* FindNodeByData(uint32_t category, int32_t data) const;
  static int32_t CountQuestNodes(const ListBoxTreeNode* node);
  // Quests below the node: its quest children and those of its child groups.
  static int32_t CountQuests(const ListBoxTreeNode* node);
  ListBoxTreeRow* GetItem(int32_t at);
  int32_t GetItemCount() const { return static_cast<int32_t>(visibleRows.size()); }
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }
  // Wraps the text (at most 1024 characters) at the width from (x, y) and collects the link
  // spans of its lines; false for an empty text.
  static bool LayoutLinkText(int32_t x, int32_t y, std::u16string_view text, int32_t width);
  // Appends a span for every bracketed part of one laid-out line (nesting counted; an unmatched
  // "[" runs to the line's end).
  static void CollectLinks(int32_t x, int32_t y, std::u16string_view line, int32_t lineIndex);

  std::array<int32_t, kCategories> savedPositions{};
  std::vector<ListBoxTreeNode*> categories[kCategories];
  std::vector<ListBoxTreeRow> visibleRows;
  int32_t nextNodeId = 1;

  // What the tree lists remember across windows: three selections and three further values,
  // shared by every tree list of the process. Start-up resets them. Main thread.
  static std::array<int32_t, 3> RememberedSelections;
  static std::array<int32_t, 3> RememberedValues;
  static void ResetRememberedState();

 private:
  int32_t AddNode(uint32_t category, int32_t parentNodeId, uint32_t questId, const char16_t* text,
                  int32_t level);
  void Rebuild(int32_t tab);
  void Sort(int32_t tab, int32_t nodeId, uint8_t ascending);
  bool PressQuestDialogRow(int32_t row, bool left);
  bool PressQuestListRow(int32_t row, bool left);
  // The game masters' right press: the first and last bracketed words of the quest's text name
  // the place and the target the stage routes to.
  void RouteToQuestPlace(int32_t row);
  void DrawRow(const ListBoxTreeRow& row, int32_t index, int32_t top);
  void DrawDetails(const ListBoxTreeRow& row);
  // A quest row of dialog 15335's event page, with its details when selected.
  void DrawEventRow(const ListBoxTreeRow& row, int32_t index, int32_t top);
  // The reward panel and the game-master line under the rows; false when the drawing ends there.
  bool DrawRewards();
};

}  // namespace vaelmoor
