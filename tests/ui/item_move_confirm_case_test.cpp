// The yes of the emblem move question: the kept move, or the lock's red line.
#include "ui/events/item_move_confirm_case.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/item_drag_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/static/static_content_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the yes button of a hand-made question box and checks what goes to the field server, what
// stays in the hand and whether the box closes. SetUp keeps a pending move and a matching held
// item, and the tests vary the pocket lock and the send block. Both the hand and the send block
// are globals, so TearDown resets them.
class ItemMoveConfirmCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    box_.id = 31000;
    box_.visible = 1;
    box_.AddButton(38058, 0, 0, nullptr, 0, 0, nullptr);
    // These five values reappear in the message: 3, 7, 0 and 16 as bytes 12 to 15, the last 0 as
    // the four bytes from 16.
    GetStaticContentState().PendingEmblemEquip = {3, 7, 0, 16, 0};
    HeldItemRef.Set(8100005, 3, 7);
  }
  void TearDown() override {
    HeldItemRef.Clear();
    FieldSendBlocked = 0;
    UiCaseTest::TearDown();
  }
  CGUIDialog box_;
  test::StringTableFixture strings_{{1073083}};
};

TEST_F(ItemMoveConfirmCaseTest, TheKeptMoveGoesOutAndTheHeldItemIsDropped) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(box_.GetButton(38058));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 108);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 7);
  EXPECT_EQ(sent[0][14], 0);
  EXPECT_EQ(sent[0][15], 16);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(box_.visible, 0);
}

TEST_F(ItemMoveConfirmCaseTest, ThePositiveLockSendsNothingAndKeepsTheHeldItem) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  g_pMyInfoState->Pockets().moveBlock = 1;
  Click(box_.GetButton(38058));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1073083"), 255, 50, 50, 1000));
  EXPECT_EQ(HeldItemRef.itemId, 8100005);
  EXPECT_EQ(HeldItemRef.container, 3);
  EXPECT_EQ(HeldItemRef.cell, 7);
  // The box stays open after the lock's refusal, so the same button can be pressed again below.
  EXPECT_EQ(box_.visible, 1);

  // A lock below zero does not hold.
  g_pMyInfoState->Pockets().moveBlock = -1;
  Click(box_.GetButton(38058));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(HeldItemRef.itemId, -1);
}

TEST_F(ItemMoveConfirmCaseTest, TheSendBlockKeepsTheMoveQuiet) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  FieldSendBlocked = 1;
  Click(box_.GetButton(38058));
  EXPECT_TRUE(Sent().empty());
  // With sending blocked the box still closes, unlike under the lock.
  EXPECT_EQ(box_.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
