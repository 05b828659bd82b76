// The yes-replies of the inventory's item-use and tier questions.
#include "ui/events/confirmation_replies_case.h"

#include <gtest/gtest.h>

#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the yes-buttons of question boxes on one stand-alone dialog. A reply finds its cell
// either in the box's first game value or in the inventory state, and the cases cover both.
class ConfirmationRepliesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { box_.id = 31000; }
  void TearDown() override {
    // The stage is a local of the test body and already gone here, so the pointer is cleared
    // before the base teardown runs.
    g_pMyStage = nullptr;
    UiCaseTest::TearDown();
  }
  // Shows the box again before each press, so a closed box afterwards is the reply's doing. A kept
  // value of -1 means that no cell was stored.
  void Press(uint32_t id, int32_t kept = -1) {
    box_.visible = 1;
    box_.gameValues[0] = kept;
    // A box's buttons come with its question.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  CGUIDialog box_;
};

TEST_F(ConfirmationRepliesCaseTest, TheItemRepliesUseTheCellTheirQuestionKept) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Inventory().RightClickPocket = 4;
  Press(37748, 9);
  EXPECT_EQ(box_.visible, 0);
  Inventory().Question70889Cell = 5;
  // The box now holds -1, so cell 5 can only come from the inventory state; the pocket is still 4.
  Press(38056);
  EXPECT_EQ(box_.visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  struct Use {
    uint8_t pocket;
    uint8_t cell;
  };
  const Use uses[] = {{4, 9}, {4, 5}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Type(sent[i]), 111) << i;
    EXPECT_EQ(sent[i][12], uses[i].pocket) << i;
    EXPECT_EQ(sent[i][13], uses[i].cell) << i;
  }

  // Without a kept cell the box closes and nothing goes.
  Press(37748, -1);
  EXPECT_EQ(box_.visible, 0);
  // Sent hands over just what arrived since its last call, so the two earlier messages do not show
  // up here.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfirmationRepliesCaseTest, TheSteeringStopSendsOnlyWhileTheSteeringLasts) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The conditions are met one at a time: no stage, then a stage with a player who is not
  // steering, then steering. The box stays open until the last one holds.
  Press(37625);
  EXPECT_EQ(box_.visible, 1) << "no stage";
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  Press(37625);
  EXPECT_EQ(box_.visible, 1) << "the steering has ended";
  EXPECT_TRUE(Sent().empty());
  player.m_steeringMode = 1;
  Press(37625);
  EXPECT_EQ(box_.visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 382);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 0);
}

}  // namespace
}  // namespace vaelmoor
