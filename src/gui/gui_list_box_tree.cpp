#include "gui/gui_list_box_tree.h"

#include <algorithm>

namespace vaelmoor {

namespace {
void CopyNodeText(char16_t* out, const char16_t* text) {
  int32_t n = 0;
  while (n < ListBoxTreeNode::kTextUnits - 1 && text[n] != 0) {
    out[n] = text[n];
    ++n;
  }
  out[n] = 0;
}

void DeleteNode(ListBoxTreeNode* node) {
  if (node == nullptr) return;
  for (ListBoxTreeNode* child : node->children) DeleteNode(child);
  delete node;
}

// Top-level nodes, their children and grandchildren in order; a null met ends with null.
template <typename Match>
ListBoxTreeNode* Walk(const std::vector<ListBoxTreeNode*>& top, Match match) {
  for (ListBoxTreeNode* node : top) {
    if (node == nullptr) return nullptr;
    if (match(*node)) return node;
    for (ListBoxTreeNode* child : node->children) {
      if (child == nullptr) return nullptr;
      if (match(*child)) return child;
      for (ListBoxTreeNode* grandchild : child->children) {
        if (grandchild == nullptr) return nullptr;
        if (match(*grandchild)) return grandchild;
      }
    }
  }
  return nullptr;
}
}  // namespace

void ListBoxTreeNode::Set(uint32_t newData, int32_t newDepth, int32_t newNodeId,
                          const char16_t* newText) {
  data = newData;
  depth = newDepth;
  nodeId = newNodeId;
  if (newText != nullptr) CopyNodeText(text, newText);
}

void ListBoxTreeRow::FromNode(const ListBoxTreeNode& node) {
  data = node.data;
  flag = node.flag;
  CopyNodeText(text, node.text);
  depth = node.depth;
  nodeId = node.nodeId;
  expanded = node.expanded;
  shown = node.shown;
}

std::array<int32_t, 3> CGUIListBoxTree::RememberedSelections = {-1, -1, -1};
std::array<int32_t, 3> CGUIListBoxTree::RememberedValues = {};

void CGUIListBoxTree::ResetRememberedState() {
  RememberedSelections.fill(-1);
  RememberedValues.fill(0);
}

CGUIListBoxTree::CGUIListBoxTree(CGUIDialog* owner)
    : CGUIListBoxBase(owner, kGuiListBoxTree, true) {}

CGUIListBoxTree::~CGUIListBoxTree() {
  for (auto& category : categories)
    for (ListBoxTreeNode* node : category) DeleteNode(node);
}

ListBoxTreeNode* CGUIListBoxTree::FindNodeById(uint32_t category, int32_t wanted) const {
  if (category > 3 || wanted == -1) return nullptr;
  return Walk(categories[category], [&](const ListBoxTreeNode& n) { return n.nodeId == wanted; });
}

ListBoxTreeNode* CGUIListBoxTree::FindNodeByData(uint32_t category, int32_t wanted) const {
  if (category > 3) return nullptr;
  return Walk(categories[category],
              [&](const ListBoxTreeNode& n) { return static_cast<int32_t>(n.data) == wanted; });
}

int32_t CGUIListBoxTree::CountQuestNodes(const ListBoxTreeNode* node) {
  if (node == nullptr) return -1;
  int32_t sum = 0;
  for (const ListBoxTreeNode* child : node->children) {
    if (child == nullptr) return -1;
    if (child->data == 0) {
      for (const ListBoxTreeNode* grandchild : child->children) {
        if (grandchild == nullptr) return -1;
        if (grandchild->data != 0) ++sum;
      }
    } else {
      ++sum;
    }
  }
  return sum;
}

ListBoxTreeNode* CGUIListBoxTree::GetItem(int32_t at) const {
  return at >= 0 && at < static_cast<int32_t>(visibleRows.size()) ? visibleRows[at] : nullptr;
}

}  // namespace vaelmoor
