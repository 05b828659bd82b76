/*
 * Keeps one quest tree per category in memory and turns the tree of the checked tab into the flat
 * list of rows that is drawn and clicked. Rebuild copies the nodes that the expanded flags let
 * through into visibleRows, and a press on a row finds its way back to the node by nodeId. Since
 * rows are copies, a change to the nodes shows after the next rebuild. The same code serves the
 * quest dialog and the quest journal, told apart by the control's id. A press stores the selected
 * index, and drawing that row fills the detail text and sets DetailQuestId, from which DrawRewards
 * works. Reward cells, link spans and the daily-mission toggle are shared through QuestTrees.
 */
#include "gui/gui_list_box_tree.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "core/app_globals.h"
#include "gui/daily_mission_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/list_rows.h"
#include "gui/own_state_port.h"
#include "gui/quest_route_port.h"
#include "gui/quest_script_port.h"
#include "gui/quest_tree_port.h"
#include "gui/quest_window_ids.h"
#include "platform/format.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// The two items the daily-mission panel of the journal's first page shows in its reward cells.
constexpr int32_t kDailyMissionPanelRewardA = 8891006;
constexpr int32_t kDailyMissionPanelRewardB = 8990157;

}  // namespace

// Both names refer into g_GuiState, and DetailQuestId is a field of QuestTrees, so a write through
// one is seen through the other.
QuestTreeShared& QuestTrees = g_GuiState.questTrees;
int32_t& DetailQuestId = g_GuiState.questTrees.detailQuestId;

namespace {

// Quests the quest code never puts into a tree on its own.
constexpr int32_t kHiddenQuestFirst = 1600;
// Both ends belong to the range: EnsureQuestNode turns away 1600 and 1799, but takes 1599 and
// 1800.
constexpr int32_t kHiddenQuestLast = 1799;
// A wheel notch is divided by 7 here, not by the notch's 120.
constexpr int32_t kTreeWheelDivisor = 7;
constexpr int32_t kHotHeight = 18;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kSelectedColour = 0xFFFFFF00;
constexpr uint32_t kLowLevelColour = 0xFFB4B4B4;
constexpr uint32_t kExpandedGroupColour = 0xFFB6F4FB;
// The longest text, in char16_t units, that LayoutLinkText reads; a link beyond it gets no span.
constexpr size_t kLinkTextMax = 1024;

// Stops at the terminator or after kTextUnits - 1 units and then writes a terminator, so `out`
// must have room for kTextUnits units. A longer caption is cut.
void CopyNodeText(char16_t* out, const char16_t* text) {
  int32_t n = 0;
  while (n < ListBoxTreeNode::kTextUnits - 1 && text[n] != 0) {
    out[n] = text[n];
    ++n;
  }
  out[n] = 0;
}

// Frees the whole subtree, children first, because their pointers are lost with the node. The
// pointer in the parent's or category's vector is left as it is, so the caller must clear that
// vector or be about to destroy it.
void DeleteNode(ListBoxTreeNode* node) {
  if (node == nullptr) return;
  for (ListBoxTreeNode* child : node->children) DeleteNode(child);
  delete node;
}

// Top-level nodes, their children and grandchildren in order; a null met ends with null.
template <typename Match>
ListBoxTreeNode* Walk(const std::vector<ListBoxTreeNode*>& top, Match match) {
  // A node is tested before those below it, and the first match wins. The search ends at
  // grandchildren, so a node added any deeper could not be found by id or by data.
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

// A missing dialog or radio button counts as unchecked, so callers can pass the result of
// FindDialog straight in.
bool Checked(const CGUIDialog* d, uint32_t radioId) {
  if (d == nullptr) return false;
  const CGUIRadioButton* radio = d->GetRadioButton(radioId);
  return radio != nullptr && radio->checked != 0;
}

// The first checked radio button of the list decides.
int32_t TabOf(const CGUIDialog* d, std::initializer_list<std::pair<uint32_t, int32_t>> order) {
  for (auto [radioId, tab] : order)
    if (Checked(d, radioId)) return tab;
  return -1;
}

// Dialog 15335's page index (15337 -> 0 .. 15340 -> 3), -1 when none is checked.
int32_t QuestListPage(const CGUIDialog* d) {
  // Pages are not tree categories: the under-way tab is page 0 but category 1 in GetQuestTabAlt,
  // and the list tab is page 2 but category 0. Pages index the saved rows and snapshots in
  // QuestTrees, categories index the trees.
  return TabOf(d, {{kQuestJournalUnderWayTab, 0},
                   {kQuestJournalCompletedTab, 1},
                   {kQuestJournalListTab, 2},
                   {kQuestJournalLetterTab, 3}});
}

// Data 0 is what marks a group, so 0 cannot serve as a quest id in a tree.
bool IsGroup(const ListBoxTreeNode& node) {
  return node.data == 0;
}

// A quest, or a group with a quest somewhere below it, gets a row.
bool HasRow(const ListBoxTreeNode& node) {
  // A group without quests stays in the tree but gets no row; it appears by itself at the first
  // rebuild after a quest was added to it.
  return !IsGroup(node) || CGUIListBoxTree::CountQuests(&node) > 0;
}

void EmptyStatic(CGUIDialog* d, uint32_t staticId) {
  if (d == nullptr) return;
  if (CGUIStatic* s = d->GetStatic(staticId)) s->SetTextNoResize(nullptr);
}

void SetStaticText(CGUIDialog* d, uint32_t staticId, const std::u16string& text) {
  if (d == nullptr) return;
  if (CGUIStatic* s = d->GetStatic(staticId)) s->SetTextNoResize(text.c_str());
}

void MoveControl(CGUIDialog* d, uint32_t controlId, int32_t px, int32_t py) {
  if (d == nullptr) return;
  if (CGUIControl* c = d->GetControlById(controlId)) {
    c->SetLocation(px, py);
    c->UpdateRects();
  }
}

// The last text of the list that is not an answer choice; entry 0 when every one is.
std::u16string LastWithoutAnswer(const std::vector<std::u16string>& texts) {
  // The test comes before the decrement, so the body sees size - 1 down to 0 and an empty list is
  // never indexed.
  for (size_t i = texts.size(); i-- > 0;)
    if (texts[i].find(u"ANSWER_") == std::u16string::npos) return texts[i];
  return texts.empty() ? std::u16string() : texts.front();
}

// The quest's detail text from the script lists: the step's info entry while in progress.
std::u16string ScriptDetailText(int32_t questId) {
  QuestScriptPort& quests = GetQuestScriptPort();
  const std::vector<std::u16string> info = quests.QuestTexts("getInfo", questId);
  const std::vector<std::u16string> contents = quests.QuestTexts("getContents", questId);
  // With four info texts, step 2 shows info[2], while step 4 lies outside the list and falls back
  // to the contents. A quest without a progress step shows the first info text, and one without
  // info texts goes to the contents at once.
  if (info.empty()) return LastWithoutAnswer(contents);
  int32_t step = 0;
  if (!quests.QuestProgressStep(questId, &step)) return info.front();
  if (step >= 0 && step < static_cast<int32_t>(info.size())) return info[static_cast<size_t>(step)];
  return LastWithoutAnswer(contents);
}

// Cut where the text passes 210 pixels, with "..." behind, once it is 231 pixels or wider.
std::u16string FitRowText(CTextRenderer& renderer, const std::u16string& text) {
  if (renderer.GetTextWidth(text) < 231) return text;
  // The prefix grows by one unit and is measured anew each time, so `n` ends at the last length
  // that still fits into 210 pixels; the dots come on top of that. A text of 220 pixels never gets
  // here and stays whole.
  size_t n = 0;
  while (n < text.size() &&
         renderer.GetTextWidth(std::u16string_view(text).substr(0, n + 1)) <= 210)
    ++n;
  return text.substr(0, n) + u"...";
}

// The quest text's link spans, laid out where static 15341 shows it.
void LayOutAtDetailStatic(const CGUIDialog* d, const std::u16string& text) {
  const CGUIStatic* place = d != nullptr ? d->GetStatic(kQuestJournalDescription) : nullptr;
  // The spans are absolute positions, dialog plus static, and would be wrong after the dialog is
  // moved. DrawDetails therefore lays them out again each time it draws the selected row.
  if (place == nullptr) return;
  CGUIListBoxTree::LayoutLinkText(d->x + place->x, d->y + place->y, text, place->width);
}

// The bracketed words of a text: "[" to "]", where "]]" stands for one "]" inside a word; each
// word cut to 64 characters.
std::vector<std::u16string> BracketedWords(std::u16string_view text) {
  // "To [Old]]Gate] or [Inn]" gives "Old]Gate" and "Inn". "[]" gives an empty word, which still
  // counts as one.
  constexpr size_t kWordMax = 64;
  std::vector<std::u16string> words;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'[') continue;
    std::u16string word;
    size_t j = i + 1;
    for (; j < text.size(); ++j) {
      if (text[j] == u']') {
        if (j + 1 < text.size() && text[j + 1] == u']') {
          if (word.size() < kWordMax) word.push_back(u']');
          ++j;
          continue;
        }
        break;
      }
      // Units past the 64th are read but not stored, so the scan still reaches the closing
      // bracket.
      if (word.size() < kWordMax) word.push_back(text[j]);
    }
    if (j >= text.size()) break;  // an unclosed word is no word
    words.push_back(std::move(word));
    // Goes on behind the closing bracket, so a "[" inside a word does not start another word.
    i = j;
  }
  return words;
}

// A dialog or static that is not there counts as having no text.
bool HasText(const CGUIDialog* d, uint32_t staticId) {
  const CGUIStatic* s = d != nullptr ? d->GetStatic(staticId) : nullptr;
  return s != nullptr && s->text[0] != u'\0';
}

// A new node's sort level: category 0 from the quest records (or, for dialog 15335's tree, the
// quest table), 1 and 2 from the scripts' "getNeedLevel", 3 and groups none.
int32_t NeededLevel(uint32_t category, uint32_t questId, bool fromQuestTable) {
  if (questId == 0 || category > 2) return 0;
  QuestScriptPort& quests = GetQuestScriptPort();
  if (category == 0)
    return fromQuestTable ? quests.QuestTableLevel(questId) : quests.QuestRecordLevel(questId);
  return quests.QuestInteger("getNeedLevel", static_cast<int32_t>(questId), 0);
}

// Gives the id of the string DrawRow shows in brackets at the right of a quest row; 0 means no
// tag. The ids do not follow the order of the states (state 1 is 1015123, state 4 is 1015121), so
// an offset cannot replace the switch.
int32_t StateTagText(int32_t state) {
  switch (state) {
    case 0:
      return 1015120;
    case 1:
      return 1015123;
    case 2:
      return 1015124;
    case 3:
      return 1015125;
    case 4:
      return 1015121;
    case 5:
      return 1015126;
    default:
      return 0;
  }
}

}  // namespace

// Removes the first "[" and then the first "]", keeping the words between: "[Daily] Hunt" becomes
// "Daily Hunt". The result tells only whether a "]" was found. The row drawing skips a quest when
// it is false, so a name needs its closing bracket to be shown at all.
bool StripBrackets(std::u16string& name) {
  const size_t open = name.find(u'[');
  if (open != std::u16string::npos) name.erase(open, 1);
  const size_t close = name.find(u']');
  if (close == std::u16string::npos) return false;
  name.erase(close, 1);
  return true;
}

// Gives the tree category of the journal's checked tab, or -1 while the journal is missing, hidden
// or without a checked tab. The numbers index `categories`.
int32_t GetQuestTabAlt() {
  const CGUIDialog* list = FindDialog(kQuestJournalDialogId);
  if (list == nullptr || !list->visible) return -1;
  return TabOf(list, {{kQuestJournalUnderWayTab, 1},
                      {kQuestJournalCompletedTab, 2},
                      {kQuestJournalListTab, 0},
                      {kQuestJournalLetterTab, 3}});
}

// The journal wins when both dialogs are visible: with the quest dialog on its completed tab (2)
// and the journal on its list tab (0) the result is 0. The quest dialog's own tab counts only
// while GetQuestTabAlt answers -1.
int32_t GetQuestTab() {
  int32_t tab = -1;
  const CGUIDialog* quest = FindDialog(kQuestDialogId);
  if (quest != nullptr && quest->visible)
    tab = TabOf(quest, {{kQuestUnderWayTab, 1},
                        {kQuestCompletedTab, 2},
                        {kQuestAvailableTab, 0},
                        {kQuestLevelTab, 3}});
  const int32_t alt = GetQuestTabAlt();
  return alt != -1 ? alt : tab;
}

// Both comparisons are strict, as std::sort demands: two nodes of the same level must answer false
// either way round.
bool CompareNodeLevelLess(const ListBoxTreeNode* a, const ListBoxTreeNode* b) {
  return a->level < b->level;
}

bool CompareNodeLevelGreater(const ListBoxTreeNode* a, const ListBoxTreeNode* b) {
  return a->level > b->level;
}

// A null text keeps the caption the node already has. Level and the selected, expanded and shown
// flags are not touched.
void ListBoxTreeNode::Set(uint32_t newData, int32_t newDepth, int32_t newNodeId,
                          const char16_t* newText) {
  data = newData;
  depth = newDepth;
  nodeId = newNodeId;
  if (newText != nullptr) CopyNodeText(text, newText);
}

// Takes values and no pointer, so the row does not follow later changes of the node; nodeId is the
// way back to it. Level and children are not copied and must be read from the node.
void ListBoxTreeRow::FromNode(const ListBoxTreeNode& node) {
  data = node.data;
  selected = node.selected;
  CopyNodeText(text, node.text);
  depth = node.depth;
  nodeId = node.nodeId;
  expanded = node.expanded;
  shown = node.shown;
}

// Static, so every tree list shares these. ResetRememberedState must fill in the same starting
// values as here, -1 for selections and 0 for values.
std::array<int32_t, 3> CGUIListBoxTree::RememberedSelections = {-1, -1, -1};
std::array<int32_t, 3> CGUIListBoxTree::RememberedValues = {};

void CGUIListBoxTree::ResetRememberedState() {
  RememberedSelections.fill(-1);
  RememberedValues.fill(0);
}

CGUIListBoxTree::CGUIListBoxTree(CGUIDialog* owner)
    : CGUIListBoxBase(owner, kGuiListBoxTree, true) {}

// The tree owns its nodes. The vectors are destroyed right after this body, so they need no
// clearing.
CGUIListBoxTree::~CGUIListBoxTree() {
  for (auto& category : categories)
    for (ListBoxTreeNode* node : category) DeleteNode(node);
}

// Returns the new node's id, or -1 when memory runs out. An unknown parent id is no error: the
// node then goes to the top level with depth 0, and so does parent -1, which FindNodeById never
// finds. The category must be 0 to 3, which both callers check first, because it indexes
// `categories` directly.
int32_t CGUIListBoxTree::AddNode(uint32_t category, int32_t parentNodeId, uint32_t questId,
                                 const char16_t* text, int32_t level) {
  ListBoxTreeNode* parent = FindNodeById(category, parentNodeId);
  auto* node = new (std::nothrow) ListBoxTreeNode();
  if (node == nullptr) return -1;
  // Ids count up across all categories and are taken only once the allocation has succeeded, so no
  // two live nodes share one.
  const int32_t newId = nextNodeId++;
  node->Set(questId, parent != nullptr ? parent->depth + 1 : 0, newId, text);
  node->level = static_cast<uint32_t>(level);
  (parent != nullptr ? parent->children : categories[category]).push_back(node);
  return newId;
}

// For category 0 the level comes from the quest records, whereas AddQuestNodeB reads the quest
// table. A null text is refused here, while AddQuestNodeB lets it through and the node keeps its
// default caption.
int32_t CGUIListBoxTree::AddQuestNode(uint32_t category, int32_t parentNodeId, uint32_t questId,
                                      const char16_t* text) {
  if (category > 3 || text == nullptr) return -1;
  return AddNode(category, parentNodeId, questId, text, NeededLevel(category, questId, false));
}

int32_t CGUIListBoxTree::AddQuestNodeB(int32_t category, int32_t parentNodeId, uint32_t questId,
                                       const char16_t* text) {
  if (category < 0 || category > 3) return -1;
  const auto c = static_cast<uint32_t>(category);
  return AddNode(c, parentNodeId, questId, text, NeededLevel(c, questId, true));
}

// Clears the vector after the deletes so that no freed pointer stays behind. nextNodeId runs on,
// as nodes of the other categories keep their ids. Rows already built still name the freed nodes,
// whose ids now find nothing, so a rebuild should follow.
void CGUIListBoxTree::ClearCategory(uint32_t category) {
  if (category > 3) return;
  for (ListBoxTreeNode* node : categories[category]) DeleteNode(node);
  categories[category].clear();
}

void CGUIListBoxTree::ClearAllCategories() {
  for (uint32_t c = 0; c < kCategories; ++c) ClearCategory(c);
  // Ids may start at 0 again because no node is left that holds an earlier one. Old rows still
  // carry such ids and must be rebuilt before they are used.
  nextNodeId = 0;
}

// Drops the rows but not the nodes or their expanded flags, so a rebuild brings the same view
// back. `selected` and `hover` are row indices and mean nothing without the rows. The saved scroll
// positions stay.
void CGUIListBoxTree::RemoveAllItems() {
  visibleRows.clear();
  selected = -1;
  hover = -1;
  scrollBar.SetTrackRange(0, 1);
}

void CGUIListBoxTree::Rebuild(int32_t tab) {
  RemoveAllItems();
  // The rows are gone by now, so tab -1, with no dialog visible or no tab checked, leaves an empty
  // list.
  if (tab < 0 || tab >= kCategories) return;
  const auto addRow = [this](const ListBoxTreeNode& node) {
    visibleRows.emplace_back();
    visibleRows.back().FromNode(node);
  };
  for (const ListBoxTreeNode* top : categories[tab]) {
    // A null ends just the level it stands in: behind a null child the next top-level node still
    // gets its row, whereas Walk gives up the whole search.
    if (top == nullptr) break;
    if (!HasRow(*top)) continue;
    addRow(*top);
    // `expanded` decides here, `shown` is not asked. An open group holding one quest and a closed
    // subgroup of three quests gives three rows: the group, the quest and the subgroup.
    if (!top->expanded) continue;
    for (const ListBoxTreeNode* child : top->children) {
      if (child == nullptr) break;
      if (!HasRow(*child)) continue;
      addRow(*child);
      if (!IsGroup(*child) || !child->expanded) continue;
      for (const ListBoxTreeNode* grandchild : child->children) {
        if (grandchild == nullptr) break;
        if (HasRow(*grandchild)) addRow(*grandchild);
      }
    }
  }
  // The real range must be in place before the saved position is capped, or it would be held
  // against the range 0 to 1 that RemoveAllItems set. Capping is needed because the list may have
  // become shorter since the position was saved. The thumb comes last, as it depends on both.
  scrollBar.SetTrackRange(0, static_cast<int32_t>(visibleRows.size()));
  scrollBar.position = savedPositions[static_cast<size_t>(tab)];
  scrollBar.Cap();
  scrollBar.UpdateThumbRect();
}

void CGUIListBoxTree::RebuildRows() {
  Rebuild(GetQuestTab());
}

// Looks at the journal alone and leaves the list empty when that is not visible, while RebuildRows
// accepts the tab of either dialog.
void CGUIListBoxTree::RebuildRowsAlt() {
  Rebuild(GetQuestTabAlt());
}

// Orders the direct children of one node by level; their own children keep their order. std::sort
// is not stable, so quests of equal level may change places. Tab -1 becomes a huge category
// number, which FindNodeById rejects. The rows show the new order after a rebuild.
void CGUIListBoxTree::Sort(int32_t tab, int32_t nodeId, uint8_t ascending) {
  ListBoxTreeNode* node = FindNodeById(static_cast<uint32_t>(tab), nodeId);
  if (node == nullptr) return;
  std::vector<ListBoxTreeNode*>& children = node->children;
  // A null child would stop every walk anyway; the comparators must never see one.
  if (std::find(children.begin(), children.end(), nullptr) != children.end()) return;
  std::sort(children.begin(), children.end(),
            ascending ? CompareNodeLevelLess : CompareNodeLevelGreater);
}

void CGUIListBoxTree::SortChildren(int32_t nodeId, uint8_t ascending) {
  Sort(GetQuestTab(), nodeId, ascending);
}

void CGUIListBoxTree::SortChildrenAlt(int32_t nodeId, uint8_t ascending) {
  Sort(GetQuestTabAlt(), nodeId, ascending);
}

// Adds a quest through the tree port unless it is hidden or already in the category, and then
// brings the new node's `shown` flag in line with its parent. The rows are not rebuilt here.
void CGUIListBoxTree::EnsureQuestNode(uint32_t category, int32_t questId) {
  if (category > 3) return;
  if (questId >= kHiddenQuestFirst && questId <= kHiddenQuestLast) return;
  if (FindNodeByData(category, questId) != nullptr) return;
  GetQuestTreePort().AddQuestToQuestTree(category, questId);
  // Looked up again because this second search is what tells whether the port added a node.
  ListBoxTreeNode* node = FindNodeByData(category, questId);
  if (node == nullptr) return;
  const auto holds = [node](const ListBoxTreeNode* parent) {
    for (const ListBoxTreeNode* child : parent->children)
      if (child != nullptr && child->nodeId == node->nodeId) return true;
    return false;
  };
  for (const ListBoxTreeNode* top : categories[category]) {
    if (top == nullptr) return;
    // The parent is searched from above, first the top node, then its children. A quest that sits
    // at the top level has no parent, and the loop ends without touching it.
    const ListBoxTreeNode* parent = holds(top) ? top : nullptr;
    for (const ListBoxTreeNode* child : top->children)
      if (parent == nullptr && child != nullptr && holds(child)) parent = child;
    if (parent != nullptr) {
      if (parent->expanded) node->shown = 1;
      return;
    }
  }
}

// The list stays empty until the caller rebuilds the rows. This method sets no expanded flag
// itself.
void CGUIListBoxTree::ExpandToQuest(uint32_t category, int32_t questId) {
  RemoveAllItems();
  EnsureQuestNode(category, questId);
}

// -1 is what AddNode returns on failure and stands for no node, so it is refused before the
// search. The pointer belongs to the tree and is good until its category is cleared.
ListBoxTreeNode* CGUIListBoxTree::FindNodeById(uint32_t category, int32_t wanted) const {
  if (category > 3 || wanted == -1) return nullptr;
  return Walk(categories[category], [&](const ListBoxTreeNode& n) { return n.nodeId == wanted; });
}

// Gives the first match in walk order. Groups all carry 0, so a search for 0 would return the
// first group and not a quest.
ListBoxTreeNode* CGUIListBoxTree::FindNodeByData(uint32_t category, int32_t wanted) const {
  if (category > 3) return nullptr;
  return Walk(categories[category],
              [&](const ListBoxTreeNode& n) { return static_cast<int32_t>(n.data) == wanted; });
}

// Counts the quests below a node, one group further down included, but neither the node nor
// subgroups: two quests and a subgroup with three more make 5. A null met on the way discards the
// sum and gives -1, which differs from 0 for an empty group; CountQuests turns it into 0 for
// callers that print or compare.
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

int32_t CGUIListBoxTree::CountQuests(const ListBoxTreeNode* node) {
  return std::max(CountQuestNodes(node), 0);
}

// The pointer goes into visibleRows, so the next rebuild or RemoveAllItems makes it invalid. An
// index out of range gives null.
ListBoxTreeRow* CGUIListBoxTree::GetItem(int32_t at) {
  return at >= 0 && at < GetItemCount() ? &visibleRows[static_cast<size_t>(at)] : nullptr;
}

// A press on a group opens or closes it, with the children sorted by rising level on a left press
// and falling level on a right one; a quest is just selected. `row` indexes visibleRows unchecked,
// so the caller must have tested it, as HandleMouse does.
bool CGUIListBoxTree::PressQuestDialogRow(int32_t row, bool left) {
  const int32_t nodeId = visibleRows[static_cast<size_t>(row)].nodeId;
  ListBoxTreeNode* node = FindNodeById(static_cast<uint32_t>(GetQuestTab()), nodeId);
  if (node != nullptr && IsGroup(*node)) {
    node->expanded = node->expanded ? 0 : 1;
    for (ListBoxTreeNode* child : node->children)
      if (child != nullptr) child->shown = node->expanded;
    // Sorting must come before RebuildRows, which copies the children in the order it finds them.
    // `row` is still the group's index afterwards, because a toggle changes only the rows below
    // it.
    if (node->expanded) SortChildren(nodeId, left ? 1 : 0);
    RebuildRows();
    if (node->expanded) scrollBar.SetPosition(row);
    EmptyStatic(FindDialog(kQuestDialogId), kQuestDescription);
  }
  // Must follow the rebuild, which sets the selection back to -1. A toggled group ends up selected
  // too.
  selected = row;
  const CGUIDialog* questDialog = FindDialog(kQuestDialogId);
  // The description tested here is the one on screen before this press, as DrawDetails puts in the
  // new quest's text when the row is next drawn. With an empty description no route is asked for.
  if (node != nullptr && questDialog != nullptr && questDialog->visible &&
      Checked(questDialog, kQuestAvailableTab) && HasText(questDialog, kQuestDescription) &&
      GetQuestRoutePort().RouteFlag())
    GetQuestRoutePort().ShowQuestRoute(3, static_cast<int32_t>(node->data), false);
  return true;
}

void CGUIListBoxTree::RouteToQuestPlace(int32_t row) {
  const std::u16string text =
      GetQuestScriptPort().QuestRecordText(visibleRows[static_cast<size_t>(row)].data);
  // The first and the last bracketed word name the place; a text with a single pair of brackets
  // passes the same word twice, and a text without any does nothing.
  const std::vector<std::u16string> words = BracketedWords(text);
  if (words.empty()) return;
  GetQuestRoutePort().RouteToNamedPlace(words.front(), words.back());
}

bool CGUIListBoxTree::PressQuestListRow(int32_t row, bool left) {
  CGUIDialog* owner = FindDialog(kQuestJournalDialogId);
  const int32_t page = QuestListPage(owner);
  // Both reward cells go back to their places for quests first. Only opening the daily-mission
  // panel moves them again, so every other way through this method leaves them right.
  MoveControl(owner, kQuestJournalRewardCell1, 481, 350);
  MoveControl(owner, kQuestJournalRewardCell2, 523, 350);
  CGUIControl* toggleButton =
      owner != nullptr ? owner->GetControlById(kQuestJournalMissionRewardButton) : nullptr;
  // Row 0 of the under-way page is the switch of the daily-mission view. It returns before the
  // node and selection code, so whatever node stands first in that tree can be neither opened nor
  // selected by a press.
  if (page == 0 && row == 0) {
    QuestTrees.DailyMissionViewShown = QuestTrees.DailyMissionViewShown ? 0 : 1;
    if (toggleButton != nullptr) toggleButton->visible = QuestTrees.DailyMissionViewShown;
    if (QuestTrees.DailyMissionViewShown) {
      MoveControl(owner, kQuestJournalRewardCell1, 424, 306);
      MoveControl(owner, kQuestJournalRewardCell2, 534, 306);
      // The panel's rewards replace those of the quest shown before.
      QuestTrees.rewardItems = {};
      QuestTrees.rewardItems[0].itemId = kDailyMissionPanelRewardA;
      QuestTrees.rewardItems[1].itemId = kDailyMissionPanelRewardB;
    }
    return true;
  }
  if (page == 0) {
    // Any other row of this page closes the daily-mission view; otherwise Render would keep
    // stopping before the rewards and the scroll bar.
    QuestTrees.DailyMissionViewShown = 0;
    if (toggleButton != nullptr) toggleButton->visible = 0;
  }
  const int32_t nodeId = visibleRows[static_cast<size_t>(row)].nodeId;
  ListBoxTreeNode* node = FindNodeById(static_cast<uint32_t>(GetQuestTabAlt()), nodeId);
  if (node != nullptr && IsGroup(*node)) {
    node->expanded = node->expanded ? 0 : 1;
    // One row is remembered per page, so opening a second group replaces the entry of the first,
    // and closing any group sets it to -1.
    if (page >= 0)
      QuestTrees.savedExpandedRow[static_cast<size_t>(page)] = node->expanded ? row : -1;
    for (ListBoxTreeNode* child : node->children)
      if (child != nullptr) child->shown = node->expanded;
    if (node->expanded) SortChildrenAlt(nodeId, left ? 1 : 0);
    RebuildRowsAlt();
    if (node->expanded) scrollBar.SetPosition(row);
    EmptyStatic(owner, kQuestJournalDescription);
    EmptyStatic(owner, kQuestJournalTitle);
    EmptyStatic(owner, kQuestJournalHeading);
  }
  selected = row;
  if (node != nullptr && owner != nullptr && owner->visible &&
      Checked(owner, kQuestJournalListTab) && HasText(owner, kQuestJournalDescription) &&
      GetQuestRoutePort().RouteFlag())
    GetQuestRoutePort().ShowQuestRoute(3, static_cast<int32_t>(node->data), true);
  // Without a checked page there is no slot for the row and the snapshot, yet the press counts as
  // handled.
  if (page < 0) return true;
  const auto p = static_cast<size_t>(page);
  QuestTrees.savedSelectedRow[p] = row;
  std::vector<QuestTreeRowSnapshot>& snapshot = QuestTrees.snapshots[p];
  // Taken after a possible toggle, so it records the rows as they stand now. At most one entry is
  // marked as selected: a press on row 3 marks entry 3, while row 0 is never marked.
  snapshot.clear();
  const int32_t keep = QuestTrees.savedSelectedRow[p];
  for (int32_t i = 0; i < GetItemCount(); ++i) {
    const ListBoxTreeRow& r = visibleRows[static_cast<size_t>(i)];
    snapshot.push_back({i, r.depth, static_cast<uint8_t>(keep != 0 && i == keep ? 1 : 0),
                        r.expanded, static_cast<int32_t>(r.data)});
  }
  return true;
}

bool CGUIListBoxTree::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                  int64_t lParam) {
  bool answer = false;
  // The steps common to the lists come first. When they settle the message, their answer is final
  // and nothing below runs.
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  switch (message) {
    case WM_MOUSEMOVE:
      if (ContainsPoint(px, py)) OnMouseEnter();
      return false;
    case WM_MOUSEWHEEL: {
      const auto lines = static_cast<int32_t>(GetWheelScrollLines());
      // A turn away from the user has a positive delta and must lower the position, hence the
      // minus. One notch of 120 gives 120 / 7 = 17, which at 3 lines per notch scrolls by 51 rows.
      // A delta below 7 gives 0.
      const int32_t steps = -(GetWheelDeltaWParam(wParam) / kTreeWheelDivisor);
      scrollBar.Scroll(steps * lines);
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      const int32_t count = GetItemCount();
      if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
      // Forgets the quest whose rewards are shown. DrawDetails sets it again when a selected quest
      // is next drawn; with a group selected it stays -1 and DrawRewards empties the cells.
      DetailQuestId = -1;
      const int32_t row = RowAtPoint(py);
      const bool left = message == WM_LBUTTONDOWN;
      const bool validRow = RowIsValid(row, count);
      // For a game master a left press switches the route flag off and a right press sets out for
      // the quest's place. Both then go on as ordinary presses. This happens before the hot area
      // is tested, so it works on the whole row.
      if (validRow && IsGameMaster()) {
        if (left)
          GetQuestRoutePort().SetRouteFlag(false);
        else
          RouteToQuestPlace(row);
      }
      if (!validRow) return false;
      // The hot area is the top 18 pixels of the row, without the last 10 pixels of the control's
      // width. A press beside it selects nothing but is still answered as handled.
      const Rect cell = RowRect(row);
      if (px < cell.left || px >= cell.left + width - 10 || py < cell.top ||
          py >= cell.top + kHotHeight)
        return true;
      HeldItemRef.Clear();
      if (id == kQuestTree) return PressQuestDialogRow(row, left);
      if (id == kQuestJournalTree) return PressQuestListRow(row, left);
      return true;
    }
    default:
      return false;
  }
}

// Runs each time the selected quest row is drawn, so the text follows the quest's progress without
// a new press. The checked tab decides where the text comes from.
void CGUIListBoxTree::DrawDetails(const ListBoxTreeRow& row) {
  QuestScriptPort& quests = GetQuestScriptPort();
  const auto questId = static_cast<int32_t>(row.data);
  if (id == kQuestTree) {
    CGUIDialog* questDialog = FindDialog(kQuestDialogId);
    if (Checked(dialog, kQuestAvailableTab)) {
      SetStaticText(questDialog, kQuestDescription, quests.QuestRecordText(row.data));
      DetailQuestId = questId;
      // Having its text shown is what makes a quest read; the call repeats with every draw while
      // the row stays selected.
      quests.MarkQuestRead(questId);
    } else if (Checked(dialog, kQuestUnderWayTab) || Checked(dialog, kQuestCompletedTab)) {
      SetStaticText(questDialog, kQuestDescription, ScriptDetailText(questId));
    }
    return;
  }
  CGUIDialog* listDialog = FindDialog(kQuestJournalDialogId);
  if (Checked(dialog, kQuestJournalCompletedTab)) {
    SetStaticText(listDialog, kQuestJournalDescription, ScriptDetailText(questId));
    // Mind the two meanings of DetailQuestId: here and on the under-way tab it is the index in the
    // quest table, on the list tab the quest id. DrawRewards adds 1 to the index to get the id, so
    // index 41 stands for quest 42.
    DetailQuestId = quests.QuestTableIndex(row.data);
  } else if (Checked(dialog, kQuestJournalUnderWayTab)) {
    // The step's own text from the quest table; a step equal to the info list's length still
    // has one there, but nothing past the list is read from the scripts.
    const std::vector<std::u16string> info = quests.QuestTexts("getInfo", questId);
    // With three info texts, steps 0 to 3 take the quest table's step text. Step 4, a negative
    // step or no progress at all shows the first info text, or the contents when there are no info
    // texts.
    int32_t step = 0;
    std::u16string text;
    if (quests.QuestProgressStep(questId, &step) && step >= 0 &&
        step <= static_cast<int32_t>(info.size()))
      text = quests.QuestTableStepText(row.data, step);
    else if (info.empty())
      text = LastWithoutAnswer(quests.QuestTexts("getContents", questId));
    else
      text = info.front();
    SetStaticText(listDialog, kQuestJournalDescription, text);
    LayOutAtDetailStatic(listDialog, text);
    DetailQuestId = quests.QuestTableIndex(row.data);
  } else if (Checked(dialog, kQuestJournalListTab)) {
    const std::u16string text = quests.QuestTableText(row.data);
    SetStaticText(listDialog, kQuestJournalDescription, text);
    LayOutAtDetailStatic(listDialog, text);
    DetailQuestId = questId;
    quests.MarkQuestRead(questId);
  }
}

// Draws a group, the daily-mission switch or a quest, depending on the row's data and the checked
// tab. `top` is the row's y on screen, `index` its place in visibleRows, which is needed to
// recognise the selected row.
void CGUIListBoxTree::DrawRow(const ListBoxTreeRow& row, int32_t index, int32_t top) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const int32_t left = textRect.left;
  const int32_t textY = top + inset;
  const bool questList = id == kQuestJournalTree;
  const auto draw = [&](int32_t px, std::u16string_view text, uint32_t colour) {
    if (renderer != nullptr)
      renderer->DrawText(px, textY, text, TextDrawFlags::kDraw, 1.0f, colour, 0xFF, 0xFF000000);
  };
  if (row.data == 0) {
    // Must agree with the test in PressQuestListRow, which treats the same row as the switch.
    const bool toggleRow = questList && index == 0 && Checked(dialog, kQuestJournalUnderWayTab);
    // Frames 0 and 1 are a closed and an open group, frames 2 and 3 the daily-mission view
    // switched off and on.
    if (sprite != nullptr)
      sprite->DrawFrame(toggleRow ? QuestTrees.DailyMissionViewShown + 2 : row.expanded, left - 4,
                        top + inset - 4);
    // Each level moves the caption 10 pixels to the right: depth 0 starts at left + 20, depth 2 at
    // left + 40.
    const int32_t captionX = left + 10 * row.depth + 20;
    if (toggleRow) {
      draw(captionX, row.text, QuestTrees.DailyMissionViewShown ? 0xFF00FF96 : 0xFFFF64FF);
      return;
    }
    draw(captionX, row.text, row.expanded ? kExpandedGroupColour : kWhite);
    // The row knows nothing of its children, so the count comes from the tree itself. A node that
    // is gone counts as 0 and shows "[0]".
    const ListBoxTreeNode* node = FindNodeById(
        static_cast<uint32_t>(questList ? GetQuestTabAlt() : GetQuestTab()), row.nodeId);
    draw(left + 10 * row.depth + (questList ? 240 : 120), FormatW(u"[%d]", CountQuests(node)),
         kWhite);
    return;
  }
  QuestScriptPort& quests = GetQuestScriptPort();
  const auto questId = static_cast<int32_t>(row.data);
  // Under-way and completed quests take name and level from the scripts, quests of the list or
  // available tab from the quest table. The journal's letter tab has rows of its own kind, and
  // with no tab checked nothing is drawn.
  std::u16string name;
  int32_t level = 0;
  if (Checked(dialog,
              questList ? uint32_t{kQuestJournalUnderWayTab} : uint32_t{kQuestUnderWayTab}) ||
      Checked(dialog,
              questList ? uint32_t{kQuestJournalCompletedTab} : uint32_t{kQuestCompletedTab})) {
    name = quests.QuestName(questId);
    level = quests.QuestInteger("getNeedLevel", questId, 0);
  } else if (Checked(dialog,
                     questList ? uint32_t{kQuestJournalListTab} : uint32_t{kQuestAvailableTab})) {
    name = quests.QuestTableName(row.data);
    level = quests.QuestTableLevel(row.data);
  } else if (questList && Checked(dialog, kQuestJournalLetterTab)) {
    DrawEventRow(row, index, top);
    return;
  } else {
    return;
  }
  if (!StripBrackets(name)) return;
  uint32_t colour = kWhite;
  // Selection goes before level. For a player of level 50 the limit is 47: a quest of level 46
  // gets the low-level colour, one of level 47 stays white. The quest dialog makes no such
  // difference.
  if (index == selected)
    colour = kSelectedColour;
  else if (questList && level < GetOwnStatePort().PlayerLevel() - 3)
    colour = kLowLevelColour;
  if (renderer != nullptr)
    draw(left + 36, FitRowText(*renderer, FormatW(u"[%d] %s", level, name)), colour);
  // A name that was not cut ends at 36 + 230 = 266 at the latest, which keeps it clear of the tag
  // starting at 286.
  if (const int32_t tag = StateTagText(quests.QuestTableState(row.data)); tag != 0)
    draw(left + 286, FormatW(u"[%s]", StringText(tag)), colour);
  if (index == selected) DrawDetails(row);
}

// For these rows `data` is the number of an event quest, not of a quest in the table. An unknown
// number or a title without "]" leaves the row blank.
void CGUIListBoxTree::DrawEventRow(const ListBoxTreeRow& row, int32_t index, int32_t top) {
  QuestScriptPort& quests = GetQuestScriptPort();
  EventQuestEntry entry;
  if (!quests.FindEventQuest(static_cast<int32_t>(row.data), &entry)) return;
  std::u16string name = entry.title;
  if (!StripBrackets(name)) return;
  uint32_t colour = kWhite;
  // The upper end of the level range decides: an event for levels 10 to 30 stays white for a
  // player of level 33 and gets the low-level colour at 34, when 30 < 31.
  if (index == selected)
    colour = kSelectedColour;
  else if (entry.highestLevel < GetOwnStatePort().PlayerLevel() - 3)
    colour = kLowLevelColour;
  const int32_t textY = top + inset;
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) {
    const std::u16string text = FitRowText(
        *renderer, FormatW(u"[%d ~ %d] %s", entry.lowestLevel, entry.highestLevel, name));
    renderer->DrawText(textRect.left + 36, textY, text, TextDrawFlags::kDraw, 1.0f, colour, 0xFF,
                       0xFF000000);
    const EventQuestStatus status = quests.CurrentEventQuest();
    if (status.questId == entry.questId && status.state == 1)
      renderer->DrawText(textRect.left + 286, textY, FormatW(u"[%s]", StringText(1065271)),
                         TextDrawFlags::kDraw, 1.0f, colour, 0xFF, 0xFF000000);
  }
  if (index != selected) return;
  CGUIDialog* listDialog = FindDialog(kQuestJournalDialogId);
  // The heading takes the title as stored, brackets included; `name` is the stripped copy used for
  // the row.
  SetStaticText(listDialog, kQuestJournalHeading, entry.title);
  SetStaticText(listDialog, kQuestJournalDescription,
                FormatW(u"{0xFF00FF00}%s{END}", entry.description));
  // On the letter tab this is the event quest's own id, which DrawRewards looks up without adding
  // 1.
  DetailQuestId = entry.questId;
}

// Must run after the rows, since drawing the selected one sets DetailQuestId. False comes back for
// quests 1474 and 1538 alone and makes Render stop before the scroll bar; having nothing to show
// still answers true.
bool CGUIListBoxTree::DrawRewards() {
  if (DetailQuestId == -1) {
    // Empties the cells so that they do not go on showing the items of an earlier quest.
    QuestTrees.rewardItems = {};
    return true;
  }
  const CGUIDialog* listDialog = FindDialog(kQuestJournalDialogId);
  if (listDialog == nullptr) return true;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const auto line = [&](int32_t dy, int32_t format, int32_t value) {
    if (renderer != nullptr)
      renderer->DrawText(listDialog->x + 345, listDialog->y + dy,
                         FormatW(StringText(format), value), TextDrawFlags::kDraw, 1.0f, 0xFFFFF1E3,
                         0xFF, 0xFF000000);
  };
  if (Checked(listDialog, kQuestJournalLetterTab)) {
    QuestScriptPort& quests = GetQuestScriptPort();
    EventQuestEntry entry;
    if (!quests.FindEventQuest(DetailQuestId, &entry)) entry = EventQuestEntry{};
    const EventQuestStatus status = quests.CurrentEventQuest();
    // The status describes just the current event quest, so any other letter shows a progress of
    // 0.
    const int32_t eventValue = status.questId == DetailQuestId ? status.value : 0;
    if (renderer != nullptr) {
      renderer->DrawText(listDialog->x + 345, listDialog->y + 361,
                         FormatW(StringText(1012147), entry.value32), TextDrawFlags::kDraw, 1.0f,
                         0xFFFFF1E3, 0xFF, 0xFF000000);
      renderer->DrawText(
          listDialog->x + 345, listDialog->y + 375,
          FormatW(StringText(1015029), eventValue, static_cast<int32_t>(entry.value16)),
          TextDrawFlags::kDraw, 1.0f, 0xFF00F100, 0xFF, 0xFF000000);
    }
  } else if (Checked(listDialog, kQuestJournalUnderWayTab) ||
             Checked(listDialog, kQuestJournalCompletedTab)) {
    const int32_t questId = DetailQuestId + 1;
    if (questId == 1474 || questId == 1538) return false;
    QuestScriptPort& quests = GetQuestScriptPort();
    const int32_t money = quests.QuestInteger("getRewardMoney", questId, 0);
    // Quests 1421 and 1425 show 0 here, and the script is not asked for their value.
    const int32_t exp =
        questId == 1421 || questId == 1425 ? 0 : quests.QuestInteger("getRewardExp", questId, 0);
    const int32_t fame = quests.QuestInteger("getRewardFame", questId, 0);
    const int32_t pvp = quests.QuestInteger("getRewardPvpPoint", questId, 0);
    line(333, 1012146, pvp);
    line(347, 1012145, fame);
    line(361, 1012147, exp);
    line(375, 1012144, money);
    std::array<QuestRewardItem, 4>& rewards = QuestTrees.rewardItems;
    // Emptied before they are filled, so cells this quest does not use hold nothing from the last
    // one.
    rewards = {};
    const int32_t skill = quests.QuestInteger("getRewardSkill", questId, 0);
    const int32_t kinds = quests.QuestInteger("getRewardItemKind", questId, 0);
    // A skill reward takes the first cell, and the item rewards are then not read.
    if (skill > 0) {
      rewards[0].itemId = skill;
    } else {
      // The scripts count items from 1, the cells from 0. With six kinds only items 1 to 4 are
      // read. If item 2 is missing, cell 1 stays empty and item 3 still goes to cell 2.
      for (int32_t k = 1; k <= std::min(kinds, 4); ++k) {
        const int32_t item = quests.QuestInteger("getRewardItem", questId, k);
        if (item <= 0) continue;
        rewards[static_cast<size_t>(k - 1)].itemId = item;
        rewards[static_cast<size_t>(k - 1)].count =
            quests.QuestInteger("getRewardItemCount", questId, k);
      }
    }
  }
  if (IsGameMaster() && renderer != nullptr &&
      (Checked(listDialog, kQuestJournalUnderWayTab) ||
       Checked(listDialog, kQuestJournalCompletedTab) || Checked(listDialog, kQuestJournalListTab)))
    renderer->DrawText(listDialog->x + 350, listDialog->y + 40,
                       FormatW(u"QN: %d ( %d ) ", DetailQuestId, DetailQuestId + 1),
                       TextDrawFlags::kDraw, 1.0f, 0xFFFF8232, 0xFF, 0xFF000000);
  // The journal's title: the name in the quest table of the quest whose details are shown.
  if (id == kQuestJournalTree && !Checked(listDialog, kQuestJournalLetterTab) && selected >= 0 &&
      selected < GetItemCount()) {
    // The title goes by the selected row's data, which is a quest id on each of these tabs, and
    // not by DetailQuestId, which may be a table index. A selected group leaves the title alone.
    const uint32_t questId = visibleRows[static_cast<size_t>(selected)].data;
    if (questId != 0)
      SetStaticText(FindDialog(kQuestJournalDialogId), kQuestJournalTitle,
                    GetQuestScriptPort().QuestTableName(questId));
  }
  return true;
}

// Replaces the link spans of the previous text with those of `text`, whose top left corner is at
// `x`, `y`. It wraps at `width` to find the line each link falls on. The old spans go first, so an
// early return leaves none behind. False means the text was empty; without a renderer the answer
// is true.
bool CGUIListBoxTree::LayoutLinkText(int32_t x, int32_t y, std::u16string_view text,
                                     int32_t width) {
  QuestTrees.linkSpans.clear();
  text = text.substr(0, kLinkTextMax);
  if (text.empty()) return false;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return true;
  std::u16string piece;
  int32_t lineIndex = 0;
  for (size_t start = 0; start < text.size();) {
    // `next` is where the following line starts. A negative result is raised to 0 before the cast
    // to an unsigned type, and the test below then sees it as no progress.
    auto next = static_cast<size_t>(std::max(
        renderer->NextWrappedLine(text, piece, width, static_cast<int32_t>(start), 1.0f, false),
        0));
    // A "[" that ends a line opens its span on the next one.
    if (!piece.empty() && piece.back() == u'[' && next < text.size() && next > start + 1) {
      // In "see [Gate]", a line "see [" with `next` at 5 becomes "see " with `next` at 4, so the
      // following line starts with the bracket. The condition `next > start + 1` spares a line
      // that is nothing but "[", which would otherwise step back to its own start.
      piece.pop_back();
      --next;
    }
    if (next <= start) break;  // nothing fits: a line that never advances ends the layout
    // The index grows for lines without links too, because CollectLinks works out the height from
    // it.
    CollectLinks(x, y, piece, lineIndex++);
    start = next;
  }
  return true;
}

// Adds a span for each bracketed part of one wrapped line. The stored text leaves the outer
// brackets out, the rectangle takes them in: in "To [Gate] go" the text is "Gate", and the
// rectangle runs from behind "To " to the end of "]".
void CGUIListBoxTree::CollectLinks(int32_t x, int32_t y, std::u16string_view line,
                                   int32_t lineIndex) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;
  const auto linesAt = [&](int32_t w) {
    // At least 1, so that a span always has a height and lines below the first are moved down.
    return std::max(renderer->CountWrappedLines(line, w, 1, 1.0f, nullptr, false), 1);
  };
  for (size_t open = line.find(u'['); open != std::u16string_view::npos;) {
    // Counts nested brackets, so "[a [b] c]" is one span that ends at the last "]". The search
    // then goes on behind it, and the inner pair gets no span of its own.
    int32_t depth = 0;
    size_t close = std::u16string_view::npos;
    for (size_t j = open; j < line.size(); ++j) {
      if (line[j] == u'[') ++depth;
      if (line[j] == u']' && --depth == 0) {
        close = j;
        break;
      }
    }
    // A "[" not closed on this line gets a span up to the end of the line, and the search stops
    // there. If it is the last character, the inner text is empty, as substr may start at the very
    // end.
    const size_t end = close != std::u16string_view::npos ? close : line.size();
    QuestLinkSpan span;
    const std::u16string_view inner = line.substr(open + 1, end - open - 1);
    std::copy_n(inner.begin(), std::min<size_t>(inner.size(), QuestLinkSpan::kTextUnits - 1),
                span.text);
    span.rect.left = open == 0 ? x : x + renderer->GetTextWidth(line.substr(0, open));
    span.rect.right = x + renderer->GetTextWidth(line.substr(0, std::min(end + 1, line.size())));
    // Lines are 13 pixels high. With y = 100, line index 2 and every count at 1, the span reaches
    // from 126 to 139.
    span.rect.top = y + lineIndex * 13 * linesAt(open == 0 ? 500 : 2000);
    span.rect.bottom = y + lineIndex * 13 * linesAt(500) + 13 * linesAt(1000);
    QuestTrees.linkSpans.push_back(span);
    if (close == std::u16string_view::npos) break;
    open = line.find(u'[', close + 1);
  }
}

void CGUIListBoxTree::Render() {
  if (!visible) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const int32_t count = GetItemCount();
  if (count == 0) {
    const CGUIDialog* listDialog = FindDialog(kQuestJournalDialogId);
    const char16_t* empty = Checked(listDialog, kQuestJournalUnderWayTab)    ? StringText(1032225)
                            : Checked(listDialog, kQuestJournalCompletedTab) ? StringText(1032226)
                                                                             : u"";
    if (renderer != nullptr)
      renderer->DrawText(textRect.left + 159, textRect.top + 164, empty, TextDrawFlags::kDraw, 1.0f,
                         kWhite, 0xFF, 0xFF000000);
  } else {
    if (!QuestTrees.pageSizedOnce) {
      QuestTrees.pageSizedOnce = 1;
      // Skipped for a row height of 0, which would divide by zero. A height of 300 with rows of 18
      // makes a page of 16 whole rows.
      if (rowHeight > 0) scrollBar.pageSize = height / rowHeight;
      scrollBar.Cap();
      scrollBar.UpdateThumbRect();
    }
    // Starts at the first row in view and needs a positive row height, since otherwise `top` would
    // never move down and the loop would go through all rows.
    for (int32_t i = std::max(scrollBar.position, 0); i < count && rowHeight > 0; ++i) {
      const int32_t top = textRect.top + (i - scrollBar.position) * rowHeight;
      // Rows below the visible part are not drawn. That holds for the selected row as well: while
      // it is scrolled out of view its details are not refreshed.
      if (top + rowHeight > textRect.bottom + inset + rows) break;
      DrawRow(visibleRows[static_cast<size_t>(i)], i, top);
    }
    // Sends out the text of the rows before the daily-mission panel is drawn.
    if (renderer != nullptr) renderer->Flush();
    if (id == kQuestJournalTree && dialog != nullptr && Checked(dialog, kQuestJournalUnderWayTab))
      GetDailyMissionPort().DrawQuestPanel(dialog->x, dialog->y,
                                           QuestTrees.DailyMissionViewShown != 0);
    // While the page-0 toggle shows its own panel, neither details nor the scroll bar follow.
    if (QuestTrees.DailyMissionViewShown) return;
    if (!DrawRewards()) return;
  }
  // Too small a thumb or bar is not drawn, and the scroll position is then not saved either.
  if (scrollBar.thumbRect.bottom - scrollBar.thumbRect.top > 7 &&
      scrollBar.rcScreen.bottom - scrollBar.rcScreen.top > 35) {
    scrollBar.Render();
    const int32_t tab = id == kQuestJournalTree ? GetQuestTabAlt() : GetQuestTab();
    // Kept up to date with each draw of the bar, so that Rebuild can put the list back where it
    // was after a group is closed or the tab changes. Tab -1 has no slot.
    if (tab >= 0 && tab < kCategories)
      savedPositions[static_cast<size_t>(tab)] = scrollBar.position;
  }
}

}  // namespace vaelmoor
