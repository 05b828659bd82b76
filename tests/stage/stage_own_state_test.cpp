// What the stage does for the own state's field messages.
#include "stage/stage_own_state.h"

#include <gtest/gtest.h>

#include "gui/gui_dialog.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

using StageOwnStateTest = StageTest;

TEST_F(StageOwnStateTest, TheItemQuestWindowOpensWithTheFocusTakenFromTheTopDialog) {
  TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(16024, false, 200, 100);
  CGUIDialog& top = dialogs.Add(700, true, 50, 50);
  top.focus = 1;
  StageOwnState stage_side;
  stage_side.ShowQuestRewardDialog();
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(top.focus, 0);
}

}  // namespace
}  // namespace vaelmoor::test
