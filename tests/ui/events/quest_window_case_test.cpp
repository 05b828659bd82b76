// The quest windows' own cases: the quest call panels and the completion report.
#include "ui/events/quest_window_case.h"

#include <gtest/gtest.h>

#include "gamedata/quest_tables.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/menu_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "scripting/item_quest_window.h"
#include "scripting/scripting_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "support/feature_window_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/quest_script_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Test data lives in the global table Q, keyed by quest id, so a test adds quests by running one
// more assignment. An unknown quest or an absent list falls back to an empty table, which makes
// the counts 0 and the items 0 instead of raising a Lua error. Item positions start at 1: with
// goals = {8800001} and counts = {3}, getGoalItem(id, 1) gives 8800001 and getGoalItemCount(id, 1)
// gives 3. The tests of the NPC's complete button define the further functions that path calls.
constexpr const char* kScript = R"lua(
Q = {}
local function q(id) return Q[id] or {} end
function getRewardItemKind(id) return #(q(id).rewards or {}) end
function getGoalItemKind(id) return #(q(id).goals or {}) end
function getGoalItem(id, n) return (q(id).goals or {})[n] or 0 end
function getGoalItemCount(id, n) return (q(id).counts or {})[n] or 0 end
)lua";

// Fixture for clicks on the quest windows. It loads the Lua quest functions and sets up a bare
// item-quest dialog whose one control is the complete button, so a test can click it without
// building the whole window. Tests of the NPC's window put their own button on the shared NPC
// dialog instead.
class QuestWindowCaseTest : public test::UiCaseTest {
 protected:
  QuestWindowCaseTest() {
    EXPECT_EQ(Run(kScript), "");
    // The dialog has no layout of its own; its id and the button's id are what mark a click as the
    // item-quest window's completion.
    report_.id = kItemQuestDialogId;
    report_.visible = 1;
    report_.AddButton(kItemQuestCompleteButton, 10, 10, nullptr, 0, 1, &button_);
  }
  void TearDown() override {
    report_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  CGUIDialog report_;
  CGUIButton* button_ = nullptr;
  // The fixture's texts are the letter T followed by the id, so an expected u"T1074173" shows
  // which string was chosen and does not depend on its wording.
  test::StringTableFixture strings_{{1074173, 1074231, 110021, 1065207, 1065264}};
};

// Quest 41 offers two reward kinds and no reward has been chosen, so the click brings a notice and
// leaves the report open. Quest 42 offers one kind, which needs no choice: it is reported with
// reward 0 and the window closes.
TEST_F(QuestWindowCaseTest, TwoRewardKindsNeedAChoiceAndOneReportsRewardZero) {
  // ConnectField can fail with a fatal assertion, which by itself would leave only that helper.
  // The wrapper ends the test too, so the message checks below do not run without a connection.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run("Q[41] = {rewards = {1, 2}} Q[42] = {rewards = {7}}"), "");
  ScriptingState& s = GetScriptingState();
  s.CompletionQuestId = 41;
  Click(button_);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1074173"), 255, 0, 0, 1600));
  EXPECT_TRUE(report_.visible);
  s.CompletionQuestId = 42;
  Click(button_);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // In message 124 the quest id is a 16-bit value at offset 12 and the reward a 32-bit value at
  // offset 16.
  EXPECT_EQ(Type(sent[0]), 124);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 42);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_FALSE(report_.visible);
  EXPECT_EQ(s.ChosenRewardIndex, 0);
}

// The item-quest report, like the NPC's, sends the meeting the NPC's talk recorded first.
TEST_F(QuestWindowCaseTest, TheItemQuestReportSendsTheRecordedMeetingFirst) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run("Q[44] = {rewards = {7}}"), "");
  ScriptingState& s = GetScriptingState();
  s.CompletionQuestId = 44;
  // The meeting is set by hand, as an NPC's talk would have left it. Its second value is the quest
  // id, which message 125 carries at offset 16.
  s.meetReport = {3, 44, 1, 5};
  Click(button_);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 125);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 44);
  EXPECT_EQ(Type(sent[1]), 124);
  // A goal value of 0 means there is no meeting to report, even though the other values of the
  // record are still set. The second click therefore sends the completion alone.
  s.meetReport.goalValue = 0;
  // The first report closed the window, so the dialog and its button are made visible again before
  // the next click.
  report_.visible = 1;
  button_->visible = 1;
  Click(button_);
  // Sent() hands out what went out since it was last called: two messages above, one here. A test
  // that reads it twice for the same click would find nothing the second time.
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 124);
  s.meetReport = {};
}

// Walks the checks in their order: goals first, then room for the reward, then the message. Each
// click removes one obstacle, so a changed order would show up as a different text.
TEST_F(QuestWindowCaseTest, GoalsMustBeHeldAndTheRewardPocketNeedsRoom) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run("Q[43] = {rewards = {1, 2}, goals = {8800001}, counts = {3}}"), "");
  ScriptingState& s = GetScriptingState();
  s.CompletionQuestId = 43;
  // With two reward kinds the choice is an index into UseItemQuestReward. Entry 1 is given the
  // item id that the message is expected to carry.
  s.ChosenRewardIndex = 1;
  s.UseItemQuestReward[1].rewardId = 8800002;
  // The pockets array counts from 0 while GetPocketSlotCount takes pocket numbers from 1, so
  // pockets[2] is pocket 3. Both the goal item and the chosen reward belong there.
  ItemData& goal = state_->Pockets().pockets[2][0];
  goal.itemId = 8800001;
  SetItemStackCount(goal, 2);
  Click(button_);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074231");
  // Three of three goal items are now held, so the goal check passes. The goal keeps slot 0 and
  // the loop fills the slots from 1 up, which leaves no free one.
  SetItemStackCount(goal, 3);
  // A full reward pocket stops the report even with every goal met.
  for (int32_t i = 1; i < GetPocketSlotCount(3); ++i)
    state_->Pockets().pockets[2][static_cast<size_t>(i)].itemId = 8800100 + i;
  Click(button_);
  EXPECT_EQ(BoxTexts().back(), u"T110021");
  EXPECT_TRUE(Sent().empty());
  // An item id of 0 marks a slot as empty. One free slot is enough for the reward.
  state_->Pockets().pockets[2][5].itemId = 0;
  Click(button_);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The message carries the chosen reward's item id, 8800002, and not its index 1. With a single
  // reward kind the same field is 0.
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8800002u);
}

// The open and the closed quest call panel stand in for each other: each button hides its own
// panel and shows the other one at the same position.
TEST_F(QuestWindowCaseTest, TheQuestCallPanelsAlternateAtOnePlace) {
  BuildQuestCallDialog();
  BuildQuestCallClosedDialog();
  NpcQuestDialogs& n = GetNpcQuestDialogs();
  // Both panels get the same width because their place depends on it. The closed panel is expected
  // at x = 1024 - 150 = 874, its right edge on the edge of a screen 1024 wide, and the open panel
  // must return to the same x.
  n.QuestCallDialog.width = 150;
  n.QuestCallClosedDialog.width = 150;
  n.QuestCallDialog.SetVisible(1);
  Click(n.QuestCallDialog.GetButton(kQuestCallCollapseButton));
  EXPECT_FALSE(n.QuestCallDialog.visible);
  EXPECT_TRUE(n.QuestCallClosedDialog.visible);
  EXPECT_EQ(n.QuestCallClosedDialog.x, 1024 - 150);
  // This flag is set by the collapse click, which leaves the closed panel showing.
  // QuestCallPanelClosed is set by the open click further down.
  EXPECT_EQ(GetQuestWindowState().QuestCallPanelOpen, 1);
  Click(n.QuestCallClosedDialog.GetButton(kQuestCallOpenButton));
  EXPECT_TRUE(n.QuestCallDialog.visible);
  EXPECT_FALSE(n.QuestCallClosedDialog.visible);
  // The reopened panel also takes the focus, so being visible is not all that the click has to
  // bring about.
  EXPECT_TRUE(n.QuestCallDialog.focus);
  EXPECT_EQ(n.QuestCallDialog.x, n.QuestCallClosedDialog.x);
  EXPECT_EQ(n.QuestCallDialog.y, n.QuestCallClosedDialog.y);
  EXPECT_EQ(GetQuestWindowState().QuestCallPanelClosed, 1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(QuestWindowCaseTest, TheCompleteButtonReportsTheNpcsQuestWithItsPointsAndClosesTheTalk) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The NPC's completion asks the script for more than the item-quest report does: the points, the
  // reward's item id and the NPC's id. These are global Lua functions, so they are defined here
  // next to the quest's data.
  EXPECT_EQ(Run("Q[77] = {rewards = {8010001}, goals = {8800101}, counts = {2}}\n"
                "function getRewardPvpPoint(id) return 40 end\n"
                "function getRewardItem(id, n) return (Q[id].rewards or {})[n] or 0 end\n"
                "function getNPCid() return 4000001 end"),
            "");
  // The NPC's window takes its quest from RewardQuestId, whereas the item-quest report uses
  // CompletionQuestId. Setting the wrong one would leave the click without this quest.
  GetScriptingState().RewardQuestId = 77;
  // This is the shared NPC dialog and not a local one. The button added here stays on it until
  // RemoveAllControls at the end of the test.
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.visible = 1;
  CGUIButton* complete = nullptr;
  npc.AddButton(kNpcSayCompleteButton, 10, 10, nullptr, 0, 1, &complete);
  // One of the two goal items: not done yet.
  state_->Pockets().pockets[2][0].itemId = 8800101;
  SetItemStackCount(state_->Pockets().pockets[2][0], 1);
  Click(complete);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074231");
  SetItemStackCount(state_->Pockets().pockets[2][0], 2);
  // The reward's pocket is full: refused with the room box.
  auto& pocket1 = state_->Pockets().pockets[0];
  // Reward 8010001 goes to pocket 1, which is pockets[0]. Every slot gets an item with another id,
  // so the reward finds neither an empty slot nor a stack of its own kind.
  for (int32_t i = 0; i < GetPocketSlotCount(1); ++i)
    pocket1[static_cast<size_t>(i)].itemId = 8010050 + i;
  Click(complete);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BoxTexts().back(), u"T110021");
  for (ItemData& cell : pocket1) cell.itemId = 0;
  // The same button is clicked a third time without being shown again, because the two refusals
  // left it and the dialog as they were.
  Click(complete);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 124);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 77);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u) << "one reward kind";
  // The script's points follow the reward as a 16-bit value at offset 20; getRewardPvpPoint
  // returned 40.
  EXPECT_EQ(GetLe16(sent[0].data() + 20), 40);
  EXPECT_FALSE(npc.visible);
  EXPECT_FALSE(complete->visible);
  npc.RemoveAllControls();
}

// The recorded meeting is reported once the goals are held, before the reward pockets are
// looked at: a full pocket then refuses the completion only.
TEST_F(QuestWindowCaseTest, TheRecordedMeetingGoesEvenWhenARewardPocketIsFull) {
  // Quest 79 has no goals in its table, so getGoalItemKind gives 0 and the goal check passes at
  // once. That leaves the full pocket as the one reason for a refusal.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  EXPECT_EQ(Run("Q[79] = {rewards = {8010001}}\n"
                "function getRewardPvpPoint(id) return 0 end\n"
                "function getRewardItem(id, n) return (Q[id].rewards or {})[n] or 0 end\n"
                "function getNPCid() return 4000001 end"),
            "");
  ScriptingState& s = GetScriptingState();
  s.RewardQuestId = 79;
  s.meetReport = {3, 79, 1, 5};
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.visible = 1;
  CGUIButton* complete = nullptr;
  npc.AddButton(kNpcSayCompleteButton, 10, 10, nullptr, 0, 1, &complete);
  auto& pocket1 = state_->Pockets().pockets[0];
  for (int32_t i = 0; i < GetPocketSlotCount(1); ++i)
    pocket1[static_cast<size_t>(i)].itemId = 8010050 + i;
  Click(complete);
  const auto sent = Sent();
  // The one message is the meeting, 125. No 124 follows, and the room box below shows where the
  // click stopped.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 125);
  EXPECT_EQ(BoxTexts().back(), u"T110021");
  EXPECT_TRUE(npc.visible) << "the completion was refused";
  for (ItemData& cell : pocket1) cell.itemId = 0;
  // The scripting state is shared, so the recorded meeting is cleared here. Left in place, it
  // could add a 125 to a later test's messages.
  s.meetReport = {};
  npc.RemoveAllControls();
}

// A meeting that the NPC's talk recorded is reported before the completion; a report whose goal
// value the next talk cleared stays behind. Completing quest 861 clears its flag and counter.
TEST_F(QuestWindowCaseTest, TheCompleteButtonSendsTheRecordedMeetingFirstAndEndsQuest861) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  EXPECT_EQ(Run("Q[78] = {rewards = {8010001}}\n"
                "function getRewardPvpPoint(id) return 0 end\n"
                "function getRewardItem(id, n) return (Q[id].rewards or {})[n] or 0 end\n"
                "function getNPCid() return 4000001 end"),
            "");
  ScriptingState& s = GetScriptingState();
  s.RewardQuestId = 78;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIButton* complete = nullptr;
  npc.AddButton(kNpcSayCompleteButton, 10, 10, nullptr, 0, 1, &complete);
  // The four values are all different so that each can be recognised in the message: 3 at offset
  // 12, 78 at 16, 1 at 18 and 5 at 19.
  s.meetReport = {3, 78, 1, 5};
  npc.visible = 1;
  Click(complete);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The size follows from the layout: 12 bytes before the first value, then 4 + 2 + 1 + 1 bytes of
  // values, 20 in all.
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 125);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 78);
  EXPECT_EQ(sent[0][18], 1);
  EXPECT_EQ(sent[0][19], 5);
  EXPECT_EQ(Type(sent[1]), 124);

  s.meetReport.goalValue = 0;
  npc.visible = 1;
  complete->visible = 1;
  Click(complete);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 124);
  s.meetReport = {};

  // Quest 861's flag and counter end with its completion.
  ASSERT_EQ(Run("Q[861] = {rewards = {8010001}}"), "");
  s.RewardQuestId = 861;
  // Both values start away from 0, so the zeros expected after the click can only come from the
  // completion of quest 861.
  GetQuestWindowState().Quest861Flag = 1;
  GetQuestWindowState().Quest861Counter = 4;
  npc.visible = 1;
  complete->visible = 1;
  Click(complete);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 861);
  EXPECT_EQ(GetQuestWindowState().Quest861Flag, 0);
  EXPECT_EQ(GetQuestWindowState().Quest861Counter, 0u);
  npc.RemoveAllControls();
}

// The build adds the category nodes of tabs 0, 1 and 2 only.
TEST_F(QuestWindowCaseTest, TheBuildGivesCategoryNodesToTheFirstThreeTabsOnly) {
  BuildQuestDialog();
  auto* tree =
      dynamic_cast<CGUIListBoxTree*>(GetNpcQuestDialogs().QuestDialog.GetControlById(kQuestTree));
  ASSERT_NE(tree, nullptr);
  for (uint32_t tab = 0; tab < 3; ++tab) {
    EXPECT_FALSE(tree->categories[tab].empty()) << tab;
    // The node ids kept in the window state must name nodes that are really in the tree, since the
    // tab handlers find their nodes by these ids.
    EXPECT_NE(tree->FindNodeById(tab, GetQuestWindowState().QuestTreeNodes[tab].first), nullptr)
        << tab;
  }
  EXPECT_TRUE(tree->categories[3].empty());
}

// Taking and giving up the level quest are two buttons of which one shows at a time. Each click
// sends its message and swaps them, so the second click is made on the button that the first one
// brought up.
TEST_F(QuestWindowCaseTest, TheLevelQuestPanelTakesAndGivesUpItsQuestAndSwapsItsButtons) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  BuildQuestDialog();
  CGUIDialog& window = GetNpcQuestDialogs().QuestDialog;
  window.SetVisible(1);
  CGUIButton* take = window.GetButton(kQuestLevelAcceptButton);
  CGUIButton* drop = window.GetButton(kQuestLevelCancelButton);
  ASSERT_NE(take, nullptr);
  ASSERT_NE(drop, nullptr);
  // Both buttons act on CurrentLevelQuest and carry no quest of their own, so it has to be set
  // before either click.
  GetQuestWindowState().CurrentLevelQuest = 1650;
  Click(take);
  EXPECT_FALSE(take->visible);
  EXPECT_TRUE(drop->visible);
  Click(drop);
  EXPECT_TRUE(take->visible);
  EXPECT_FALSE(drop->visible);
  // The messages are read once, after both clicks, which also checks their order: 122 takes the
  // quest and 123 gives it up.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 122);
  EXPECT_EQ(Type(sent[1]), 123);
  for (const auto& m : sent) {
    EXPECT_EQ(m.size(), 16u);
    EXPECT_EQ(GetLe16(m.data() + 12), 1650);
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Fixture for the buttons that work on the quest window's tree and on the NPC's offer pages. It
// builds the real dialogs, while the Lua functions and the string table come from its base class.
class QuestTreeButtonsTest : public QuestWindowCaseTest {
 protected:
  void SetUp() override {
    BuildQuestDialog();
    BuildNpcSayDialog();
    Window().SetVisible(1);
    // The dialog is shared between tests and the manager's list holds a pointer to it, so it is
    // added only when it is not listed yet. Otherwise one dialog would stand in the list twice.
    if (FindDialog(kQuestDialogId) == nullptr) GUIManager.dialogList.Add(&Window());
    state_->loaded = 1;
  }
  static CGUIDialog& Window() { return GetNpcQuestDialogs().QuestDialog; }
  static CGUIListBoxTree* Tree() {
    return dynamic_cast<CGUIListBoxTree*>(Window().GetControlById(kQuestTree));
  }
  // One quest row on the in-progress tab, selected.
  static void SelectQuest(int32_t q) {
    Window().GetRadioButton(kQuestUnderWayTab)->SetChecked(1, 1, 0);
    Tree()->ClearAllCategories();
    // The parent id -1 puts the node at the top level of tab 1, and its value is the quest id that
    // the give-up button reads.
    Tree()->AddQuestNode(1, -1, static_cast<uint32_t>(q), u"quest");
    // The selection is an index into the visible rows, and rows exist only once they have been
    // rebuilt from the nodes. Setting it has to come last.
    Tree()->RebuildRows();
    Tree()->selected = 0;
  }
  // Collects the quest ids of the give-up messages, type 123, and drops the others. It uses up
  // Sent(), so call it once per click.
  std::vector<int32_t> GivenUp() {
    std::vector<int32_t> out;
    for (const auto& m : Sent())
      if (Type(m) == 123) out.push_back(GetLe16(m.data() + 12));
    return out;
  }
  test::QuestScriptPortFake script_;
};

// The quest id alone decides among three outcomes: 1832 and 950 are given up at once, 1831 brings
// a box of kind 16041 and sends nothing yet, and 1510 and 2260 are refused with a plain notice.
TEST_F(QuestTreeButtonsTest, GivingUpSendsAsksFirstOrRefusesByTheQuest) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Case {
    int32_t quest;
    bool sent;
    int32_t kind;  // the box shown, 0 none
  };
  for (const Case& c : std::vector<Case>{{1832, true, 0},
                                         {1831, false, 16041},
                                         {1510, false, kPlainNoticeKind},
                                         {2260, false, kPlainNoticeKind},
                                         {950, true, 0}}) {
    SCOPED_TRACE(c.quest);
    ClearRecentSystemMessages();
    SelectQuest(c.quest);
    // The button is looked up anew for each case, because the click can replace it; a pointer kept
    // from the previous round could refer to a removed control.
    Click(Window().GetButton(kQuestGiveUpButton));
    EXPECT_EQ(GivenUp(), c.sent ? std::vector<int32_t>{c.quest} : std::vector<int32_t>{});
    if (c.kind == 0) {
      EXPECT_TRUE(RecentSystemMessages().empty());
      EXPECT_NE(Window().GetButton(kQuestGiveUpButton), nullptr) << "the give-up button is back";
    } else {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].kind, c.kind);
    }
  }
}

// A group row (value 0) gives nothing up; an NPC dialog still open closes and the row keeps 0.
TEST_F(QuestTreeButtonsTest, GivingUpOnAGroupRowSendsNothingAndClosesTheNpcDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (FindDialog(npc.id) == nullptr) GUIManager.dialogList.Add(&npc);
  npc.SetVisible(1);
  Window().GetRadioButton(kQuestUnderWayTab)->SetChecked(1, 1, 0);
  Tree()->ClearAllCategories();
  // AddQuestNode returns the new node's id, which the next call passes as the parent. Quest 950
  // then lies below the selected group, so the test would notice if a group gave up its child.
  const int32_t group = Tree()->AddQuestNode(1, -1, 0, u"group");
  Tree()->AddQuestNode(1, group, 950, u"quest");
  Tree()->RebuildRows();
  Tree()->selected = 0;
  Click(Window().GetButton(kQuestGiveUpButton));
  EXPECT_TRUE(GivenUp().empty());
  EXPECT_EQ(npc.visible, 0);
  ASSERT_NE(Tree()->GetItem(0), nullptr);
  EXPECT_EQ(Tree()->GetItem(0)->data, 0u);
  EXPECT_NE(Window().GetButton(kQuestGiveUpButton), nullptr) << "the give-up button is back";
}

// The accept button of an NPC's last offer page sends its tag's quest, starts a guided quest's
// step or quest 861's counter, and closes the NPC dialog; a timed quest waits for the running one.
TEST_F(QuestTreeButtonsTest, TheOfferAcceptSendsItsQuestAndClosesTheNpcDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The base fixture's strings do not include 1032006, the text of the refusal for a second timed
  // quest, so this test adds it.
  test::StringTableFixture strings({1032006});
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (FindDialog(npc.id) == nullptr) GUIManager.dialogList.Add(&npc);
  struct Case {
    int32_t quest;
    bool sent;
    uint8_t guided;
    uint32_t step;
  };
  // Quests 1106 and 1112 start the guide at steps 13 and 4. Quest 1105 is sent but starts no
  // guide, and a button without a quest, value 0, sends nothing yet still closes the dialog.
  for (const Case& c : std::vector<Case>{
           {1106, true, 1, 13}, {1112, true, 1, 4}, {1105, true, 0, 0}, {0, false, 0, 0}}) {
    SCOPED_TRACE(c.quest);
    // The window state is reset for each case. Otherwise the guided flag and step 4 left by quest
    // 1112 would still be there when 1105 expects zeros.
    GetQuestWindowState() = {};
    npc.SetVisible(1);
    CGUIButton* accept = nullptr;
    // The click removes the offer page together with this button, so each round adds a new one and
    // the old pointer must not be used again.
    npc.AddButton(49012, 140, 200, nullptr, 0, 0, &accept);
    ASSERT_NE(accept, nullptr);
    accept->userValue1 = c.quest;
    Click(accept);
    std::vector<int32_t> taken;
    for (const auto& m : Sent())
      if (Type(m) == 122) taken.push_back(GetLe16(m.data() + 12));
    EXPECT_EQ(taken, c.sent ? std::vector<int32_t>{c.quest} : std::vector<int32_t>{});
    EXPECT_EQ(GetQuestWindowState().TutorialQuestActive, c.guided);
    EXPECT_EQ(GetQuestWindowState().TutorialQuestStep, c.step);
    EXPECT_EQ(npc.visible, 0) << "the NPC dialog closes";
    EXPECT_EQ(npc.GetControlById(49012), nullptr) << "its page goes with it";
  }

  // Quest 861 starts its counter; a timed quest is refused while another runs.
  GetQuestWindowState() = {};
  // The counter starts at 9 to show that accepting quest 861 sets it to 0 and does not just leave
  // it alone.
  GetQuestWindowState().Quest861Counter = 9;
  CGUIButton* accept = nullptr;
  npc.AddButton(49012, 140, 200, nullptr, 0, 0, &accept);
  accept->userValue1 = 861;
  Click(accept);
  EXPECT_EQ(GetQuestWindowState().Quest861Flag, 1);
  EXPECT_EQ(GetQuestWindowState().Quest861Counter, 0u);
  state_->Quests().m_QuestData[77].limitTime = 30;
  state_->SetLevelPair(30);  // a timed quest's clock runs
  ClearRecentSystemMessages();
  npc.AddButton(49012, 140, 200, nullptr, 0, 0, &accept);
  accept->userValue1 = 77;
  Click(accept);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1032006");
  // Nothing has read Sent() since quest 861 was accepted, so its message can still be in the list.
  // Only the messages for quest 77 are counted.
  size_t taken = 0;
  for (const auto& m : Sent())
    if (Type(m) == 122 && GetLe16(m.data() + 12) == 77) ++taken;
  EXPECT_EQ(taken, 0u);
  GetQuestWindowState() = {};
}

// Taking a timed quest starts the own state's clock for that quest: the quest windows read its
// time left, and the frame update reports that quest when the time runs out.
TEST_F(QuestTreeButtonsTest, TakingATimedQuestStartsTheOwnStatesClockForIt) {
  test::StringTableFixture strings({1032006});
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (FindDialog(npc.id) == nullptr) GUIManager.dialogList.Add(&npc);
  GetQuestWindowState() = {};
  state_->Quests().m_QuestData[77].limitTime = 30;
  npc.SetVisible(1);
  CGUIButton* accept = nullptr;
  npc.AddButton(49012, 140, 200, nullptr, 0, 0, &accept);
  ASSERT_NE(accept, nullptr);
  accept->userValue1 = 77;
  Click(accept);
  // This is a reference into the own state, so the checks after the second click read the live
  // clock and not an earlier copy.
  const DisplayState& clock = state_->Display().displayState;
  EXPECT_EQ(clock.targetMark, 77u);
  EXPECT_EQ(clock.levelPair[0], 30u);
  // The second value is worked out from the limit: for 30 it is (30 * 5 + 5) * 8 = 155 * 8 = 1240.
  EXPECT_EQ(clock.levelPair[1], (30u * 5 + 5) * 8);
  // While that clock runs, another timed quest is refused.
  state_->Quests().m_QuestData[78].limitTime = 20;
  ClearRecentSystemMessages();
  npc.SetVisible(1);
  npc.AddButton(49012, 140, 200, nullptr, 0, 0, &accept);
  accept->userValue1 = 78;
  Click(accept);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1032006");
  // The refused quest 78 must not take over the clock: it still belongs to quest 77.
  EXPECT_EQ(clock.targetMark, 77u);
  GetQuestWindowState() = {};
  state_->Display().displayState = {};
}

// The scroll's accept sends its quest and starts it at its first text step, with the clock when
// the quest is timed.
TEST_F(QuestTreeButtonsTest, TheScrollsAcceptStartsItsQuestAtTheFirstStep) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  GetQuestWindowState() = {};
  ItemData& scroll = state_->Pockets().pockets[2][4];
  scroll.itemId = 8890155;
  // The scroll's ValueA names the quest. The window and its button hold no quest id, so the one
  // that is sent has to be found through the item and the quest's record.
  scroll.ValueA = 91;
  QUESTDATA& record = state_->Quests().m_QuestData[91];
  record.idx = 91;
  // The step starts at 3 so that the 0 expected after the click proves a restart. The limit of 12
  // makes the quest a timed one, which is why its clock is checked as well.
  record.info = 3;
  record.limitTime = 12;
  CGUIDialog scrollWindow;
  scrollWindow.id = kItemQuestDialogId;
  scrollWindow.visible = 1;
  CGUIButton* accept = nullptr;
  scrollWindow.AddButton(kItemQuestAcceptButton, 10, 10, nullptr, 0, 1, &accept);
  ASSERT_NE(accept, nullptr);
  Click(accept);
  size_t taken = 0;
  for (const auto& m : Sent())
    if (Type(m) == 122 && GetLe16(m.data() + 12) == 91) ++taken;
  EXPECT_EQ(taken, 1u);
  EXPECT_EQ(record.info, 0) << "the quest's text step starts again";
  EXPECT_EQ(state_->Display().displayState.targetMark, 91u);
  scroll = {};
  GetQuestWindowState() = {};
  state_->Display().displayState = {};
}

// Four records share one category and differ in quest id and progress. Of the three quests in
// state 1 only 950 may appear on the in-progress tab, and 951 in state 2 belongs to the completed
// one.
TEST_F(QuestTreeButtonsTest, AProgressTabAddsTheQuestsOfItsStateOnce) {
  QuestArrays& lists = GetQuestArrays();
  lists.dialogList.assign(4, QuestDialogRecord{});
  const int32_t listed[] = {950, 195, 1650, 951};
  for (size_t i = 0; i < 4; ++i) {
    // The record stores the quest id less one, so quest 950 is written as 949 and must come back
    // as 950 in the tree.
    lists.dialogList[i].words[0] = static_cast<uint16_t>(listed[i] - 1);
    lists.dialogList[i].words[3] = 1;  // the first category
  }
  lists.dialogCount = 4;
  auto& quests = state_->Quests().m_QuestData;
  quests[950].state = 1;
  quests[195].state = 1;   // never listed in progress
  quests[1650].state = 1;  // a level quest
  quests[951].state = 2;
  Window().GetRadioButton(kQuestUnderWayTab)->SetChecked(1, 1, 0);
  Click(Window().GetRadioButton(kQuestUnderWayTab));
  const QuestTreeTabNodes& progress = GetQuestWindowState().QuestTreeNodes[1];
  // The nodes are looked up after the click, because the tab's handler refills the tree and a node
  // pointer from before might no longer be valid.
  const ListBoxTreeNode* first = Tree()->FindNodeById(1, progress.first);
  const ListBoxTreeNode* category = Tree()->FindNodeById(1, progress.categories[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(category, nullptr);
  ASSERT_EQ(first->children.size(), 1u) << "950 alone, under the tab's first node";
  EXPECT_EQ(first->children[0]->data, 950u);
  ASSERT_EQ(category->children.size(), 1u) << "and again under its category";
  EXPECT_EQ(category->children[0]->data, 950u);
  EXPECT_NE(Window().GetButton(kQuestGiveUpButton), nullptr);
  Window().GetRadioButton(kQuestCompletedTab)->SetChecked(1, 1, 0);
  Click(Window().GetRadioButton(kQuestCompletedTab));
  EXPECT_NE(Tree()->FindNodeByData(2, 951), nullptr);
  EXPECT_EQ(Tree()->FindNodeByData(2, 950), nullptr);
  // A null pointer here means the completed tab removes the give-up button from the dialog instead
  // of hiding it. Code that works on this button has to allow for its absence.
  EXPECT_EQ(Window().GetButton(kQuestGiveUpButton), nullptr) << "no give-up on the completed tab";
  GetQuestArrays() = {};
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Counts the clicks a control id's case receives.
TEST_F(QuestWindowCaseTest, TheInformationWindowTogglesTheJournalAndRefillsItsCheckedTab) {
  BuildQuestJournalDialog();
  CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
  journal.GetRadioButton(kQuestJournalCompletedTab)->SetChecked(1, 1, 0);
  // The completed tab's handler empties the detail static 15342 (the toggle itself does not).
  CGUIStatic* detail = journal.GetStatic(kQuestJournalTitle);
  ASSERT_NE(detail, nullptr);
  // The text is a marker: if it is gone after a click, the completed tab's handler has run, and if
  // it is still there, the handler has not.
  detail->SetTextNoResize(u"detail");
  test::MapLocationPortFake map;
  test::FeatureWindowPortFake features;
  CGUIDialog info;
  info.id = kInformationWindowDialogId;
  info.visible = 1;
  CGUIButton* quests = nullptr;
  CGUIButton* journalButton = nullptr;
  info.AddButton(kQuestJournalMenuButton, 10, 10, nullptr, 0, 1, &journalButton);
  info.AddButton(29109, 10, 40, nullptr, 0, 1, &quests);

  Click(quests);
  EXPECT_TRUE(journal.visible);
  EXPECT_EQ(std::u16string(detail->text), u"") << "opening ran the checked tab's handler";
  detail->SetTextNoResize(u"detail");
  // A selected quest is set before the journal is closed, so that the -1 expected afterwards shows
  // that closing drops the selection.
  GetQuestWindowState().QuestListSelectedQuest = 20;
  Click(quests);
  EXPECT_FALSE(journal.visible);
  EXPECT_EQ(std::u16string(detail->text), u"detail") << "closing fills nothing";
  EXPECT_EQ(GetQuestWindowState().QuestListSelectedQuest, -1) << "the selection goes first";

  // The journal button of the information window refuses where the journal stays shut.
  map.theme = 301;
  Click(journalButton);
  EXPECT_FALSE(journal.visible);
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
  // The first ground for refusal is lifted before the second is set, so each refusal has one
  // cause. The last click, with both lifted, must open the journal.
  map.theme = 1;
  features.traGrMap = true;
  Click(journalButton);
  EXPECT_FALSE(journal.visible);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1065264");
  features.traGrMap = false;
  Click(journalButton);
  EXPECT_TRUE(journal.visible);
  info.RemoveAllControls();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(QuestWindowCaseTest, TheJournalsOptionBoxSendsItsState) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  BuildQuestJournalDialog();
  auto* box = dynamic_cast<CGUICheckBox*>(
      GetNpcQuestDialogs().QuestJournalDialog.GetControlById(kQuestJournalOptionCheck));
  ASSERT_NE(box, nullptr);
  // The box's state is set before each click and goes out as a 32-bit value at offset 12 of
  // message 864. A box set to 1 sends 2 and a box set to 0 sends 1, so the state is not sent as it
  // stands.
  box->SetCheck(1);
  Click(box);
  box->SetCheck(0);
  Click(box);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 864);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 1u);
}

}  // namespace
}  // namespace vaelmoor
