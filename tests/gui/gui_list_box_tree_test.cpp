/*
 * Checks the quest tree list in its two homes, the quest dialog and the journal dialog. Nodes are
 * added by category, a rebuild turns the visible ones into rows for the checked tab, presses open
 * and close groups, and Render fills the detail texts and rewards of the selected quest. The
 * second fixture derives from the first and points the shared helpers at the journal's tree. Quest
 * data comes from fake ports; DetailQuestId, AccountLevel and QuestTrees are globals that carry
 * over from one step to the next.
 */
#include "gui/gui_list_box_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/gui_button.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/quest_window_ids.h"
#include "gui_test_support.h"
#include "support/quest_route_port_fake.h"
#include "support/quest_script_port_fake.h"
#include "support/quest_tree_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Pt;

// The quest dialog 16000 with its four tab radios, its detail static 16008 and the tree 16007:
// 22-pixel rows, six of them, at (10, 10); the in-progress tab (16002, category 1) checked.
class QuestTreeTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetQuestScriptPort(&quests_);
    dialog_ = &Dialog(kQuestDialogId, 0, 0, 400, 400);
    for (uint32_t radio :
         {kQuestAvailableTab, kQuestUnderWayTab, kQuestCompletedTab, kQuestLevelTab}) {
      CGUIRadioButton* r = nullptr;
      ASSERT_TRUE(dialog_->AddRadioButton(radio, 1, 300, 10, nullptr, 0, 1, 0, &r));
      radios_.push_back(r);
    }
    ASSERT_TRUE(dialog_->AddStatic(kQuestDescription, 0, 300, nullptr, 0, 1, &detail_));
    ASSERT_TRUE(dialog_->AddListBoxTree(kQuestTree, 10, 10, 216, 22, 6, &tree_));
    tree_->scrollBarWidth = 16;
    dialog_->Refresh();
    // A rebuild shows the category of the checked tab, so most tests add their quests to category
    // 1.
    Tab(kQuestUnderWayTab);
  }
  void TearDown() override {
    // The port pointer and the account level are global: the first would point at a destroyed
    // member, the second would change how right presses act in later tests.
    SetQuestScriptPort(nullptr);
    AccountLevel = 0;
    GuiTest::TearDown();
  }
  // An id that belongs to none of the radios, such as 0, leaves all of them unchecked, which
  // stands for no tab at all.
  void Tab(uint32_t radio) {
    for (CGUIRadioButton* r : radios_) r->checked = r->id == radio ? 1 : 0;
  }
  int32_t Quest(uint32_t category, int32_t parent, uint32_t questId, int32_t level) {
    // The level has to be known before the node is added, because the node takes it over at that
    // moment.
    quests_.integers[{"getNeedLevel", static_cast<int32_t>(questId)}] = level;
    return tree_->AddQuestNode(category, parent, questId, u"quest");
  }
  bool Press(int32_t row, uint32_t message = WM_LBUTTONDOWN) {
    // The point lies 5 pixels into the row as it is scrolled now: row 1 at position 0 gives 15 +
    // 22 = 37. A row above the scroll position would fall outside the list.
    const int32_t y = 15 + 22 * (row - tree_->scrollBar.position);
    return tree_->HandleMouse(message, 20, y, 0, Pt(20, y));
  }
  // Groups have data 0 and quests their number, so {0, 102} reads as a group followed by quest
  // 102.
  std::vector<uint32_t> RowData() {
    std::vector<uint32_t> out;
    for (int32_t i = 0; i < tree_->GetItemCount(); ++i) out.push_back(tree_->GetItem(i)->data);
    return out;
  }

  test::QuestScriptPortFake quests_;
  test::QuestTreePortFake tree_port_;
  CGUIDialog* dialog_ = nullptr;
  std::vector<CGUIRadioButton*> radios_;
  CGUIStatic* detail_ = nullptr;
  CGUIListBoxTree* tree_ = nullptr;
};

// Each source holds another level for quest 10, so the number tells which was read: the record's 7
// for category 0, the script's 8 for 1 and 2, none for 3. AddQuestNodeB takes 9 from the table for
// category 0 and accepts a null text, which AddQuestNode refuses with -1.
TEST_F(QuestTreeTest, NodesTakeTheirLevelFromTheSourceOfTheirCategory) {
  quests_.recordLevels[10] = 7;
  quests_.tableLevels[10] = 9;
  quests_.integers[{"getNeedLevel", 10}] = 8;
  struct Case {
    uint32_t category;
    uint32_t level;
  };
  for (const Case c : {Case{0, 7}, Case{1, 8}, Case{2, 8}, Case{3, 0}}) {
    const int32_t node = tree_->AddQuestNode(c.category, -1, 10, u"q");
    ASSERT_GT(node, 0);
    EXPECT_EQ(tree_->FindNodeById(c.category, node)->level, c.level) << c.category;
  }
  const int32_t alt = tree_->AddQuestNodeB(0, -1, 10, nullptr);
  EXPECT_EQ(tree_->FindNodeById(0, alt)->level, 9u);
  EXPECT_EQ(tree_->AddQuestNode(4, -1, 10, u"q"), -1);
  EXPECT_EQ(tree_->AddQuestNode(1, -1, 10, nullptr), -1);
  EXPECT_EQ(tree_->AddQuestNodeB(-1, -1, 10, u"q"), -1);

  // Children take their parent's depth plus one; an unknown parent means the top level.
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  const int32_t child = Quest(1, group, 11, 1);
  EXPECT_EQ(tree_->FindNodeById(1, child)->depth, 1);
  EXPECT_EQ(tree_->FindNodeById(1, Quest(1, 999, 12, 1))->depth, 0);
  // Clearing also starts the node ids again from 0, so ids kept from before must no longer be
  // used; the old child's id finds nothing now.
  tree_->ClearAllCategories();
  EXPECT_EQ(tree_->nextNodeId, 0);
  EXPECT_EQ(tree_->FindNodeById(1, child), nullptr);
}

// The group "empty" holds another group but no quest at any depth, so neither gets a row, even
// when expanded. The one row left is checked by its node id, since data 0 would fit any group.
TEST_F(QuestTreeTest, GroupsWithoutQuestsNeverGetARow) {
  const int32_t empty = tree_->AddQuestNode(1, -1, 0, u"empty");
  const int32_t inner = tree_->AddQuestNode(1, empty, 0, u"inner");
  tree_->FindNodeById(1, empty)->expanded = 1;
  tree_->FindNodeById(1, inner)->expanded = 1;
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  Quest(1, group, 100, 3);
  tree_->RebuildRows();
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(tree_->GetItem(0)->nodeId, group);
  EXPECT_EQ(tree_->GetItem(1), nullptr);
}

// The levels are 20, 5 and 12. A left press opens the group as 102, 103, 101, that is 5, 12, 20,
// and a right press the other way round. Either button closes an open group, so the order can
// change only when it is opened again.
TEST_F(QuestTreeTest, ALeftPressSortsFromTheLowestLevelARightPressFromTheHighest) {
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  Quest(1, group, 101, 20);
  Quest(1, group, 102, 5);
  Quest(1, group, 103, 12);
  tree_->RebuildRows();
  ASSERT_EQ(tree_->GetItemCount(), 1);
  // A press on the tree also empties the shared held item, as the checks after it show.
  HeldItemRef.itemId = 77;
  EXPECT_TRUE(Press(0));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 102, 103, 101}));
  EXPECT_EQ(tree_->selected, 0);
  EXPECT_TRUE(Press(0, WM_RBUTTONDOWN));  // collapses
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0}));
  EXPECT_TRUE(Press(0, WM_RBUTTONDOWN));
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 101, 103, 102}));
  for (const ListBoxTreeNode* child : tree_->FindNodeById(1, group)->children)
    EXPECT_EQ(child->shown, 1);
}

// The group "sub" keeps its expanded state while "top" is closed, so opening "top" again brings
// back 201 and 202 without another press on "sub".
TEST_F(QuestTreeTest, CollapsingHidesEverythingBelowAndSubGroupsKeepTheirState) {
  const int32_t top = tree_->AddQuestNode(1, -1, 0, u"top");
  const int32_t sub = tree_->AddQuestNode(1, top, 0, u"sub");
  Quest(1, sub, 201, 1);
  Quest(1, sub, 202, 2);
  Quest(1, top, 203, 3);
  tree_->RebuildRows();
  Press(0);  // top expands: sub and 203
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 0, 203}));
  Press(1);  // sub expands
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 0, 201, 202, 203}));
  // Press works out its point from the scroll position, so row 0 must be at the top for the point
  // to land inside the list.
  tree_->scrollBar.SetPosition(0);
  Press(0);  // top collapses
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0}));
  Press(0);
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 0, 201, 202, 203}));
}

TEST_F(QuestTreeTest, PressesOutsideTheRowsOrTheirHotAreaTakeNothing) {
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  Quest(1, group, 300, 1);
  tree_->RebuildRows();
  DetailQuestId = 5;
  // The six rows end at y = 10 + 6 * 22 = 142. A press at 300 is not taken and leaves the shown
  // quest's number as it was.
  EXPECT_FALSE(tree_->HandleMouse(WM_LBUTTONDOWN, 20, 300, 0, Pt(20, 300)));
  EXPECT_EQ(DetailQuestId, 5);
  // Inside the list but below the 18-pixel hot band of row 0.
  EXPECT_TRUE(tree_->HandleMouse(WM_LBUTTONDOWN, 20, 30, 0, Pt(20, 30)));
  // The press at y = 30, 20 pixels into row 0, is taken and resets the shown quest, but it does
  // not open the group.
  EXPECT_EQ(DetailQuestId, -1);
  EXPECT_EQ(tree_->GetItemCount(), 1);
  EXPECT_FALSE(Press(1));  // no such row
  EXPECT_FALSE(tree_->HandleMouse(WM_LBUTTONUP, 20, 15, 0, Pt(20, 15)));
  // A row height of 0 must be turned away before a row is worked out from it.
  tree_->rowHeight = 0;
  EXPECT_FALSE(Press(0));
}

// The first bracketed part of the record's text becomes the place and the second the person;
// inside brackets a doubled "]]" stands for one "]". The right press acts as a shortcut at account
// level 2 but not at level 0.
TEST_F(QuestTreeTest, GameMastersRouteToTheQuestsPlaceWithARightPress) {
  test::QuestRoutePortFake route;
  Quest(1, -1, 600, 1);
  tree_->RebuildRows();
  quests_.recordTexts[600] = u"Go to [Old Mill] and see [Brother ]]Tuck].";
  EXPECT_TRUE(Press(0, WM_RBUTTONDOWN));  // account level 0: no shortcut
  EXPECT_TRUE(route.places.empty());
  AccountLevel = 2;
  EXPECT_TRUE(Press(0, WM_RBUTTONDOWN));
  ASSERT_EQ(route.places.size(), 1u);
  EXPECT_EQ(route.places[0].first, u"Old Mill");
  EXPECT_EQ(route.places[0].second, u"Brother ]Tuck");
  EXPECT_TRUE(route.routeFlag);
  EXPECT_TRUE(Press(0));  // a left press clears the flag
  EXPECT_FALSE(route.routeFlag);
  AccountLevel = 0;
}

// The route is asked for only while the detail static holds text. The first press on the quest
// finds it empty and sends nothing; the same press with a text sends quest 610.
TEST_F(QuestTreeTest, ChoosingAQuestWithItsTextShownAsksForItsRoute) {
  test::QuestRoutePortFake route;
  Tab(kQuestAvailableTab);
  const int32_t group = tree_->AddQuestNode(0, -1, 0, u"g");
  tree_->AddQuestNode(0, group, 610, u"q");
  tree_->RebuildRows();
  Press(0);
  ASSERT_EQ(tree_->GetItemCount(), 2);
  route.routeFlag = true;
  Press(1);  // no detail text yet
  EXPECT_TRUE(route.routes.empty());
  detail_->SetTextNoResize(u"the quest's text");
  Press(1);
  ASSERT_EQ(route.routes.size(), 1u);
  EXPECT_EQ(route.routes[0].kind, 3);
  EXPECT_EQ(route.routes[0].questId, 610);
  EXPECT_FALSE(route.routes[0].questList);
}

// One notch moves 17 * 3 = 51 rows. The hundred rows leave room for the whole step down, and the
// step back up ends at 0.
TEST_F(QuestTreeTest, OneWheelNotchScrollsSeventeenTimesTheWheelLines) {
  for (uint32_t q = 1; q <= 100; ++q) Quest(1, -1, q, 1);
  tree_->RebuildRows();
  ASSERT_EQ(tree_->GetItemCount(), 100);
  EXPECT_TRUE(tree_->HandleMouse(WM_MOUSEWHEEL, 20, 20, MakeWParam(0, static_cast<uint16_t>(-120)),
                                 Pt(20, 20)));
  EXPECT_EQ(tree_->scrollBar.position, 51);
  EXPECT_TRUE(tree_->HandleMouse(WM_MOUSEWHEEL, 20, 20, MakeWParam(0, 120), Pt(20, 20)));
  EXPECT_EQ(tree_->scrollBar.position, 0);
}

// The saved position is looked up by tab, here 1, and applied on each rebuild. A saved 50 does not
// fit twenty rows and is brought into their range.
TEST_F(QuestTreeTest, RebuildsRestoreTheScrollPositionSavedForTheTab) {
  for (uint32_t q = 1; q <= 20; ++q) Quest(1, -1, q, 1);
  tree_->savedPositions[1] = 9;
  tree_->RebuildRows();
  EXPECT_EQ(tree_->scrollBar.position, 9);
  tree_->savedPositions[1] = 50;  // capped to the rows there are
  tree_->RebuildRows();
  EXPECT_LT(tree_->scrollBar.position, 20);
  Tab(0);  // no tab: no rows
  tree_->RebuildRows();
  EXPECT_EQ(tree_->GetItemCount(), 0);
}

TEST_F(QuestTreeTest, QuestsComeInThroughTheQuestCodeOnceAndNeverTheHiddenRange) {
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  tree_->FindNodeById(1, group)->expanded = 1;
  Quest(1, group, 400, 1);
  tree_->RebuildRows();
  tree_->ExpandToQuest(1, 400);  // already there
  EXPECT_TRUE(tree_port_.added.empty());
  // The quest was found, so the quest code is not asked, but the rows are emptied by the call and
  // need a rebuild before they can be read again.
  EXPECT_EQ(tree_->GetItemCount(), 0);
  // Quest 1650 falls in the hidden range and category 4 does not exist; neither request may reach
  // the quest code.
  tree_->EnsureQuestNode(1, 1650);
  tree_->EnsureQuestNode(4, 401);
  EXPECT_TRUE(tree_port_.added.empty());

  // The quest code adds the node under the expanded group: it is shown; under a closed one not.
  tree_port_.onAdd = [&](uint32_t category, int32_t questId) {
    tree_->AddQuestNode(category, group, static_cast<uint32_t>(questId), u"new");
  };
  tree_->EnsureQuestNode(1, 402);
  ASSERT_EQ(tree_port_.added.size(), 1u);
  EXPECT_EQ(tree_port_.added[0], std::make_pair(1u, 402));
  EXPECT_EQ(tree_->FindNodeByData(1, 402)->shown, 1);
  tree_->FindNodeById(1, group)->expanded = 0;
  tree_->EnsureQuestNode(1, 403);
  EXPECT_EQ(tree_->FindNodeByData(1, 403)->shown, 0);
}

// With none of its radios checked, or with the dialog hidden, the quest dialog gives -1.
TEST_F(QuestTreeTest, TabsFollowTheCheckedRadioButtons) {
  struct Case {
    uint32_t radio;
    int32_t tab;
  };
  for (const Case c : {Case{kQuestAvailableTab, 0}, Case{kQuestUnderWayTab, 1},
                       Case{kQuestCompletedTab, 2}, Case{kQuestLevelTab, 3}}) {
    Tab(c.radio);
    EXPECT_EQ(GetQuestTab(), c.tab) << c.radio;
  }
  Tab(0);
  EXPECT_EQ(GetQuestTab(), -1);
  Tab(kQuestAvailableTab);
  dialog_->visible = 0;
  EXPECT_EQ(GetQuestTab(), -1);
  dialog_->visible = 1;

  CGUIDialog& list = Dialog(kQuestJournalDialogId, 0, 0, 400, 400);
  CGUIRadioButton* r15340 = nullptr;
  // The radio is created checked, so the journal's tab 3 counts at once and goes before the quest
  // dialog's own tab, which is 0.
  ASSERT_TRUE(list.AddRadioButton(kQuestJournalLetterTab, 1, 0, 0, nullptr, 0, 1, 1, &r15340));
  EXPECT_EQ(GetQuestTabAlt(), 3);
  EXPECT_EQ(GetQuestTab(), 3);
  r15340->checked = 0;
  EXPECT_EQ(GetQuestTab(), 0);  // none checked there: the quest dialog's tab stands
  // Hiding the journal makes its checked radio count for nothing.
  list.visible = 0;
  r15340->checked = 1;
  EXPECT_EQ(GetQuestTabAlt(), -1);
}

TEST_F(QuestTreeTest, SortingOrdersAndGroupCounts) {
  ListBoxTreeNode low;
  low.level = 1;
  ListBoxTreeNode high;
  high.level = 9;
  EXPECT_TRUE(CompareNodeLevelLess(&low, &high));
  EXPECT_FALSE(CompareNodeLevelLess(&high, &low));
  EXPECT_TRUE(CompareNodeLevelGreater(&high, &low));
  // For a null node this count is 0, whereas CountQuestNodes answers -1.
  EXPECT_EQ(CGUIListBoxTree::CountQuests(nullptr), 0);
}

// The tree is opened with a left press, so level 4 comes before level 6 and row 1 is quest 500.
// Its progress of 1 picks the second info entry, "step one". The name of 501 lacks a closing
// bracket, and drawing has to cope with that.
TEST_F(QuestTreeTest, DrawingShowsLevelAndNameAndFillsTheSelectedQuestsDetails) {
  Renderer();
  test::StringTableFixture strings({1015123});
  const int32_t group = tree_->AddQuestNode(1, -1, 0, u"group");
  Quest(1, group, 500, 4);
  Quest(1, group, 501, 6);
  quests_.names[500] = u"[Wolves]";
  quests_.names[501] = u"no closing bracket";
  quests_.tableStates[500] = 1;
  quests_.texts[{"getInfo", 500}] = {u"step zero", u"step one"};
  quests_.progress[500] = 1;
  tree_->RebuildRows();
  Press(0);
  ASSERT_EQ(RowData(), (std::vector<uint32_t>{0, 500, 501}));
  tree_->selected = 1;
  // Only quads of the next Render may count, so anything drawn earlier is dropped first.
  textDevice_.quads.clear();
  tree_->Render();
  std::set<uint32_t> colours;
  for (const auto& q : textDevice_.quads) colours.insert(q.colour);
  EXPECT_TRUE(colours.count(0xFFB6F4FBu));  // the expanded group's caption
  EXPECT_TRUE(colours.count(0xFFFFFF00u));  // the selected quest
  EXPECT_EQ(std::u16string(detail_->text), u"step one");

  // Past the info list the last contents entry that is no answer choice is shown.
  quests_.progress[500] = 2;
  // Progress 2 is past the two info entries. Reading the contents from the end, the entry
  // beginning with ANSWER is skipped and "intro" is found.
  quests_.texts[{"getContents", 500}] = {u"intro", u"ANSWER_yes"};
  tree_->Render();
  EXPECT_EQ(std::u16string(detail_->text), u"intro");
}

// Dialog 15335 with its page radios, its detail statics, button 24231 and the tree 15352.
class QuestListTreeTest : public QuestTreeTest {
 protected:
  void SetUp() override {
    // The base set-up builds the quest dialog first. Hiding it leaves the journal as the only
    // visible one, and tree_ and detail_ are then pointed at the journal's controls, so Press and
    // RowData work on its tree. That tree has the same corner and row height, which Press relies
    // on.
    QuestTreeTest::SetUp();
    dialog_->visible = 0;
    list_ = &Dialog(kQuestJournalDialogId, 0, 0, 600, 500);
    for (uint32_t radio : {kQuestJournalUnderWayTab, kQuestJournalCompletedTab,
                           kQuestJournalListTab, kQuestJournalLetterTab}) {
      CGUIRadioButton* r = nullptr;
      ASSERT_TRUE(list_->AddRadioButton(radio, 2, 500, 10, nullptr, 0, 1, 0, &r));
      pages_.push_back(r);
    }
    ASSERT_TRUE(list_->AddStatic(kQuestJournalDescription, 0, 400, nullptr, 0, 1, &detail_));
    ASSERT_TRUE(list_->AddStatic(kQuestJournalRewardCell1, 0, 0, nullptr, 0, 1, &slot_));
    ASSERT_TRUE(list_->AddButton(kQuestJournalMissionRewardButton, 0, 0, nullptr, 0, 1, &toggle_));
    toggle_->visible = 0;
    ASSERT_TRUE(list_->AddListBoxTree(kQuestJournalTree, 10, 10, 319, 22, 15, &tree_));
    tree_->scrollBarWidth = 16;
    list_->Refresh();
  }
  void Page(uint32_t radio) {
    for (CGUIRadioButton* r : pages_) r->checked = r->id == radio ? 1 : 0;
  }
  CGUIDialog* list_ = nullptr;
  std::vector<CGUIRadioButton*> pages_;
  CGUIStatic* slot_ = nullptr;
  CGUIButton* toggle_ = nullptr;
};

// Row 0 of this page switches a panel instead of opening its group. The button appears and the
// reward cell moves from x = 481 to 424; a press on row 1 undoes both and opens the second group
// as usual.
TEST_F(QuestListTreeTest, RowZeroOfTheFirstPageTogglesItsPanel) {
  Page(kQuestJournalUnderWayTab);  // page 0, tab 1
  const int32_t group = tree_->AddQuestNodeB(1, -1, 0, u"event");
  tree_->AddQuestNodeB(1, group, 700, u"q");
  const int32_t second = tree_->AddQuestNodeB(1, -1, 0, u"main");
  tree_->AddQuestNodeB(1, second, 701, u"q");
  tree_->RebuildRowsAlt();
  ASSERT_EQ(tree_->GetItemCount(), 2);
  // Entries 0 and 3 are filled beforehand so that the check can show both that old rewards are
  // overwritten and that the cells the panel does not use are cleared.
  QuestTrees.rewardItems[0] = {8010001, 1, 2};  // the rewards of a quest shown before
  QuestTrees.rewardItems[3] = {8010002, 1, 2};
  EXPECT_TRUE(Press(0));
  EXPECT_EQ(QuestTrees.DailyMissionViewShown, 1);
  EXPECT_EQ(toggle_->visible, 1);
  EXPECT_EQ(slot_->x, 424);
  // The panel's own rewards: the record cleared, then its two items.
  std::vector<std::array<int32_t, 3>> rewards;
  for (const QuestRewardItem& r : QuestTrees.rewardItems)
    rewards.push_back({r.itemId, r.word, r.count});
  EXPECT_EQ(rewards, (std::vector<std::array<int32_t, 3>>{
                         {8891006, 0, 0}, {8990157, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(tree_->GetItemCount(), 2);  // the group did not open
  EXPECT_TRUE(Press(1));                // another row clears the toggle and opens its group
  EXPECT_EQ(QuestTrees.DailyMissionViewShown, 0);
  EXPECT_EQ(toggle_->visible, 0);
  EXPECT_EQ(slot_->x, 481);
  EXPECT_EQ(RowData(), (std::vector<uint32_t>{0, 0, 701}));
  // The saved rows and the snapshot are kept by page, 0 here, and not by tab, which is 1. The
  // snapshot holds one entry for each of the three rows, with the row's state and the quest's
  // depth.
  EXPECT_EQ(QuestTrees.savedExpandedRow[0], 1);
  EXPECT_EQ(QuestTrees.savedSelectedRow[0], 1);
  const auto& snapshot = QuestTrees.snapshots[0];
  ASSERT_EQ(snapshot.size(), 3u);
  EXPECT_EQ(snapshot[1].selected, 1);
  EXPECT_EQ(snapshot[1].expanded, 1);
  EXPECT_EQ(snapshot[2].questId, 701);
  EXPECT_EQ(snapshot[2].depth, 1);
}

// With two info entries, progress 2 is just past the end and takes the table's text for step 2.
// Progress 3 has no such text and falls back to the first entry. The quest dialog's tree handles
// the same position by another rule, through the contents list.
TEST_F(QuestListTreeTest, AStepAtTheEndOfTheInfoListTakesTheTablesStepTextAndReadsNoFurther) {
  Page(kQuestJournalUnderWayTab);
  tree_->AddQuestNodeB(1, -1, 800, u"[Quest]");
  tree_->RebuildRowsAlt();
  quests_.names[800] = u"[Quest]";
  quests_.texts[{"getInfo", 800}] = {u"info 0", u"info 1"};
  quests_.stepTexts[{800, 2}] = u"final step";
  quests_.tableIndices[800] = 799;
  quests_.progress[800] = 2;  // as long as the info list
  tree_->selected = 0;
  tree_->Render();
  EXPECT_EQ(std::u16string(detail_->text), u"final step");
  // In the journal the shown quest is kept as its index in the quest table, 799, not as its
  // number, 800.
  EXPECT_EQ(DetailQuestId, 799);
  quests_.progress[800] = 3;  // past it: the first info entry, no step text
  tree_->Render();
  EXPECT_EQ(std::u16string(detail_->text), u"info 0");
}

// A link's rectangle includes its brackets, while its text does not: "[Wolf]" is 6 glyphs of 8
// pixels wide. The nested link starts after 11 glyphs and ends after 18, because an inner "]" only
// closes the inner "[". An empty text gives false.
TEST_F(QuestListTreeTest, QuestTextsLayOutTheirBracketedLinks) {
  Renderer();  // 8 pixels a glyph
  EXPECT_FALSE(CGUIListBoxTree::LayoutLinkText(100, 200, u"", 80));
  ASSERT_TRUE(CGUIListBoxTree::LayoutLinkText(100, 200, u"[Wolf] and [a[b]c] x [open", 400));
  const auto& spans = QuestTrees.linkSpans;
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(std::u16string(spans[0].text), u"Wolf");
  EXPECT_EQ(spans[0].rect.left, 100);
  EXPECT_EQ(spans[0].rect.right, 100 + 6 * 8);
  EXPECT_EQ(spans[0].rect.top, 200);
  EXPECT_EQ(spans[0].rect.bottom, 213);
  EXPECT_EQ(std::u16string(spans[1].text), u"a[b]c");  // nesting counted
  EXPECT_EQ(spans[1].rect.left, 100 + 11 * 8);
  EXPECT_EQ(spans[1].rect.right, 100 + 18 * 8);
  EXPECT_EQ(std::u16string(spans[2].text), u"open");  // unmatched: to the line's end

  // Wrapped at 80 pixels, the second line's span sits 13 pixels lower.
  ASSERT_TRUE(CGUIListBoxTree::LayoutLinkText(0, 0, u"aaaaaaaa [bb]", 80));
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(std::u16string(spans[0].text), u"bb");
  EXPECT_EQ(spans[0].rect.top, 13);
  EXPECT_EQ(spans[0].rect.bottom, 26);
  EXPECT_EQ(spans[0].rect.left, 0);
}

// The scripts number quests one higher than the table index, so index 41 is asked for as 42;
// answers stored under another number would not be found. Six kinds are offered, but the record
// has four entries.
TEST_F(QuestListTreeTest, TheRewardPanelAsksTheScriptsForTheDetailQuest) {
  Renderer();
  Page(kQuestJournalCompletedTab);
  tree_->AddQuestNodeB(2, -1, 900, u"q");
  tree_->RebuildRowsAlt();
  quests_.names[900] = u"[Q]";
  quests_.tableIndices[900] = 41;  // the scripts know it as quest 42
  quests_.integers[{"getRewardItemKind", 42}] = 6;
  quests_.integers[{"getRewardItem", 42}] = 8010001;
  quests_.integers[{"getRewardItemCount", 42}] = 3;
  tree_->selected = 0;
  tree_->Render();
  EXPECT_EQ(DetailQuestId, 41);
  for (const QuestRewardItem& reward : QuestTrees.rewardItems) {
    EXPECT_EQ(reward.itemId, 8010001);  // at most four of the six kinds
    EXPECT_EQ(reward.count, 3);
  }
  // A reward skill takes the first entry, and the items that stood in the others are cleared.
  quests_.integers[{"getRewardSkill", 42}] = 77;
  tree_->Render();
  EXPECT_EQ(QuestTrees.rewardItems[0].itemId, 77);
  EXPECT_EQ(QuestTrees.rewardItems[1].itemId, 0);
  tree_->selected = -1;
  // DetailQuestId is global and outlives the selection, so both are reset to reach the state
  // without a quest, in which the rewards are emptied.
  DetailQuestId = -1;
  tree_->Render();
  EXPECT_EQ(QuestTrees.rewardItems[0].itemId, 0);
}

// After the details, static 15342 takes the shown quest's name from the quest table on every
// page but the event page; a quest whose reward panel ends the drawing (1474) gets none.
TEST_F(QuestListTreeTest, TheJournalsTitleNamesTheShownQuestFromTheQuestTable) {
  Renderer();
  CGUIStatic* title = nullptr;
  ASSERT_TRUE(list_->AddStatic(kQuestJournalTitle, 350, 82, nullptr, 0, 1, &title));
  struct Case {
    uint32_t page;
    uint32_t category;
    int32_t tableIndex;
    const char16_t* title;
  } cases[] = {
      {kQuestJournalUnderWayTab, 1, 41, u"Wolf Pelts"},
      {kQuestJournalCompletedTab, 2, 41, u"Wolf Pelts"},
      {kQuestJournalListTab, 0, 41, u"Wolf Pelts"},
      {kQuestJournalLetterTab, 3, 41, u""},
      {kQuestJournalUnderWayTab, 1, 1473, u""},  // quest 1474: the drawing ends at the rewards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    SCOPED_TRACE(c.tableIndex);
    // The title is blanked and the tree emptied for each case, so a name left from the page before
    // cannot pass, and the case's quest is alone at row 0.
    title->SetTextNoResize(u"");
    Page(c.page);
    tree_->RemoveAllItems();
    tree_->ClearAllCategories();
    // The category has to match the tab behind the page, or the rebuild would give no row to
    // select: the list page shows category 0 and the letter page category 3.
    tree_->AddQuestNodeB(c.category, -1, 900, u"q");
    tree_->RebuildRowsAlt();
    quests_.names[900] = u"[Q]";
    quests_.tableNames[900] = u"Wolf Pelts";
    quests_.tableIndices[900] = c.tableIndex;
    EventQuestEntry entry;
    entry.questId = 900;
    entry.title = u"[Hunt]";
    quests_.eventQuests[900] = entry;
    tree_->selected = 0;
    tree_->Render();
    EXPECT_EQ(std::u16string(title->text), c.title);
  }
}

// Texts on this page come from the event entry, not the quest scripts: the title goes to the
// heading as it stands, and the description is wrapped in a colour tag and its end mark. The shown
// quest is the event's own number, 950.
TEST_F(QuestListTreeTest, TheEventPageShowsItsEntriesLevelRangesAndTexts) {
  Renderer();
  CGUIStatic* heading = nullptr;
  ASSERT_TRUE(list_->AddStatic(kQuestJournalHeading, 0, 380, nullptr, 0, 1, &heading));
  Page(kQuestJournalLetterTab);  // tab 3
  tree_->AddQuestNodeB(3, -1, 950, u"e");
  tree_->AddQuestNodeB(3, -1, 951, u"f");
  tree_->RebuildRowsAlt();
  EventQuestEntry entry;
  entry.questId = 950;
  entry.lowestLevel = 10;
  entry.highestLevel = 20;
  entry.title = u"[Hunt]";
  entry.description = u"Bring ten pelts";
  quests_.eventQuests[950] = entry;
  tree_->selected = 0;
  tree_->Render();
  EXPECT_EQ(std::u16string(heading->text), u"[Hunt]");
  EXPECT_EQ(std::u16string(detail_->text), u"{0xFF00FF00}Bring ten pelts{END}");
  EXPECT_EQ(DetailQuestId, 950);
  // The tree has a row for quest 951 but the port has no entry for it, so Render leaves the number
  // and texts of the quest shown before.
  tree_->selected = 1;  // no entry for quest 951: nothing drawn, the details stay
  tree_->Render();
  EXPECT_EQ(DetailQuestId, 950);
}

// Set takes the data, the depth, the node id and the text, which may be null. The tree built here
// is a group holding quest 1500 and a second group with quest 1700, so node 4 lies on the third
// level.
TEST(ListBoxTreeTest, LookupsWalkThreeLevelsAndStopAtANull) {
  CGUIListBoxTree tree(nullptr);
  auto* top = new ListBoxTreeNode();
  top->Set(0, 0, 1, u"group");
  auto* child = new ListBoxTreeNode();
  child->Set(1500, 1, 2, nullptr);
  auto* group = new ListBoxTreeNode();
  group->Set(0, 1, 3, nullptr);
  auto* grandchild = new ListBoxTreeNode();
  grandchild->Set(1700, 2, 4, nullptr);
  group->children.push_back(grandchild);
  top->children = {child, group};
  tree.categories[1].push_back(top);
  EXPECT_EQ(tree.FindNodeById(1, 4), grandchild);
  EXPECT_EQ(tree.FindNodeByData(1, 1500), child);
  // An id of -1, category 4, which does not exist, and category 0, which is empty, each give a
  // null pointer.
  EXPECT_EQ(tree.FindNodeById(1, -1), nullptr);
  EXPECT_EQ(tree.FindNodeById(4, 1), nullptr);
  EXPECT_EQ(tree.FindNodeById(0, 1), nullptr);
  // Only nodes with data count as quests: 1500 and 1700 do, the two groups do not.
  EXPECT_EQ(CGUIListBoxTree::CountQuestNodes(top), 2);
  EXPECT_EQ(CGUIListBoxTree::CountQuestNodes(nullptr), -1);
  // One null child anywhere below spoils the whole count: the answer becomes -1, not the two
  // quests found before it.
  group->children.push_back(nullptr);
  EXPECT_EQ(CGUIListBoxTree::CountQuestNodes(top), -1);

  const std::u16string longText(300, u'n');
  ListBoxTreeNode node;
  node.Set(1, 0, 9, longText.c_str());
  // Of 300 characters 256 are kept, and a row filled from the node holds the same number, so
  // nothing more is lost in the copy.
  EXPECT_EQ(std::u16string(node.text).size(), 256u);
  ListBoxTreeRow row;
  row.FromNode(node);
  EXPECT_EQ(row.nodeId, 9);
  EXPECT_EQ(std::u16string(row.text).size(), 256u);
}

}  // namespace
}  // namespace vaelmoor
