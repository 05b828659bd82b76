// The yes-replies of the inventory's item-use and tier questions.
#include "ui/events/confirmation_replies_case.h"

#include <gtest/gtest.h>

#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class ConfirmationRepliesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { box_.id = 31000; }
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
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
