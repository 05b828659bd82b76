// The quest windows' own cases: the quest call panels and the completion report.
#include "ui/events/quest_window_case.h"

#include <gtest/gtest.h>

#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/quest_window_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks button 16038 of a hand-built report dialog and the buttons of the two quest call panels,
// then checks the notices, boxes, sent messages and visibility that follow. The Lua stub answers
// quest lookups from the table Q, so a test describes its quest there, sets CompletionQuestId and
// fills the own pockets before it clicks. ConnectField has to come before a click whose message is
// checked.
constexpr const char* kScript = R"lua(
Q = {}
local function q(id) return Q[id] or {} end
function getRewardItemKind(id) return #(q(id).rewards or {}) end
function getGoalItemKind(id) return #(q(id).goals or {}) end
function getGoalItem(id, n) return (q(id).goals or {})[n] or 0 end
function getGoalItemCount(id, n) return (q(id).counts or {})[n] or 0 end
)lua";

class QuestWindowCaseTest : public test::UiCaseTest {
 protected:
  QuestWindowCaseTest() {
    EXPECT_EQ(Run(kScript), "");
    report_.id = 16024;
    report_.visible = 1;
    // The last argument receives the created control, which the tests click.
    report_.AddButton(16038, 10, 10, nullptr, 0, 1, &button_);
  }
  void TearDown() override {
    report_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  CGUIDialog report_;
  CGUIButton* button_ = nullptr;
  test::StringTableFixture strings_{{1074173, 1074231, 110021}};
};

TEST_F(QuestWindowCaseTest, TwoRewardKindsNeedAChoiceAndOneReportsRewardZero) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Only the number of rewards reaches the code: the stub returns 2 for quest 41 and 1 for quest
  // 42.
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
  EXPECT_EQ(Type(sent[0]), 124);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 42);
  // With a single reward kind the message carries reward 0, not the 7 listed in Q[42].
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_FALSE(report_.visible);
  EXPECT_EQ(s.ChosenRewardIndex, 0);
}

TEST_F(QuestWindowCaseTest, GoalsMustBeHeldAndTheRewardPocketNeedsRoom) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_EQ(Run("Q[43] = {rewards = {1, 2}, goals = {8800001}, counts = {3}}"), "");
  ScriptingState& s = GetScriptingState();
  s.CompletionQuestId = 43;
  s.ChosenRewardIndex = 1;
  // ChosenRewardIndex 1 picks this entry, so its id is the one expected at offset 16 below.
  s.UseItemQuestReward[1].rewardId = 8800002;
  // pockets is zero-based while GetPocketSlotCount takes the pocket number, so index 2 is pocket
  // 3.
  ItemData& goal = state_->Pockets().pockets[2][0];
  goal.itemId = 8800001;
  SetItemStackCount(goal, 2);
  Click(button_);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074231");
  SetItemStackCount(goal, 3);
  // A full reward pocket stops the report even with every goal met.
  for (int32_t i = 1; i < GetPocketSlotCount(3); ++i)
    state_->Pockets().pockets[2][static_cast<size_t>(i)].itemId = 8800100 + i;
  // Slot 0 holds the goal stack and the loop filled the rest. The goal's slot does not count as
  // room, although the quest asks for exactly those 3 items.
  Click(button_);
  EXPECT_EQ(BoxTexts().back(), u"T110021");
  EXPECT_TRUE(Sent().empty());
  // One free slot is enough for the report to go out.
  state_->Pockets().pockets[2][5].itemId = 0;
  Click(button_);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8800002u);
}

TEST_F(QuestWindowCaseTest, TheQuestCallPanelsAlternateAtOnePlace) {
  BuildQuestCallDialog();
  BuildQuestCallClosedDialog();
  NpcQuestDialogs& n = GetNpcQuestDialogs();
  n.QuestCallDialog.width = 150;
  n.QuestCallClosedDialog.width = 150;
  n.QuestCallDialog.SetVisible(1);
  Click(n.QuestCallDialog.GetButton(16055));
  EXPECT_FALSE(n.QuestCallDialog.visible);
  EXPECT_TRUE(n.QuestCallClosedDialog.visible);
  // The panel stands flush with the right edge of a 1024-wide screen: 1024 - 150 = 874.
  EXPECT_EQ(n.QuestCallClosedDialog.x, 1024 - 150);
  // This flag is 1 after the click that shows QuestCallClosedDialog; QuestCallPanelClosed is 1
  // after the click that brings QuestCallDialog back.
  EXPECT_EQ(GetQuestWindowState().QuestCallPanelOpen, 1);
  Click(n.QuestCallClosedDialog.GetButton(16054));
  EXPECT_TRUE(n.QuestCallDialog.visible);
  EXPECT_FALSE(n.QuestCallClosedDialog.visible);
  EXPECT_TRUE(n.QuestCallDialog.focus);
  EXPECT_EQ(n.QuestCallDialog.x, n.QuestCallClosedDialog.x);
  EXPECT_EQ(n.QuestCallDialog.y, n.QuestCallClosedDialog.y);
  EXPECT_EQ(GetQuestWindowState().QuestCallPanelClosed, 1);
}

}  // namespace
}  // namespace vaelmoor
