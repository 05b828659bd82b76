#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gui/gui_list_box_base.h"

namespace vaelmoor {

// A node of the tree list (the quest tree): data is the quest id, 0 for a grouping node.
struct ListBoxTreeNode {
  static constexpr int32_t kTextUnits = 257;

  // Stores data, depth and node id and, when text is not null, copies it (cut to 256 units).
  void Set(uint32_t newData, int32_t newDepth, int32_t newNodeId, const char16_t* newText);

  uint32_t data = 0;
  uint32_t level = 0;
  uint8_t flag = 0;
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
  uint8_t flag = 0;
  char16_t text[ListBoxTreeNode::kTextUnits] = {};
  int32_t depth = 0;
  int32_t nodeId = 0;
  uint8_t expanded = 0;
  uint8_t shown = 0;
};

// The tree list box (type 16). Its building, drawing and mouse handling come with the quest
// window; the toolkit gives the class, its layout and its node lookups. Owns its nodes.
class CGUIListBoxTree : public CGUIListBoxBase {
 public:
  static constexpr int32_t kCategories = 4;

  explicit CGUIListBoxTree(CGUIDialog* owner);
  ~CGUIListBoxTree() override;

  ListBoxTreeNode* FindNodeById(uint32_t category, int32_t nodeId) const;
  ListBoxTreeNode* FindNodeByData(uint32_t category, int32_t data) const;
  static int32_t CountQuestNodes(const ListBoxTreeNode* node);
  ListBoxTreeNode* GetItem(int32_t at) const;
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }

  std::vector<ListBoxTreeNode*> categories[kCategories];
  std::vector<ListBoxTreeNode*> visibleRows;
  int32_t nextNodeId = 1;

  // What the tree lists remember across windows: three selections and three further values,
  // shared by every tree list of the process. Start-up resets them. Main thread.
  static std::array<int32_t, 3> RememberedSelections;
  static std::array<int32_t, 3> RememberedValues;
  static void ResetRememberedState();
};

}  // namespace vaelmoor
