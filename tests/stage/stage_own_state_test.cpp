// What the stage does for the own state's field messages.
#include "stage/stage_own_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "field/own_state_messages.h"
#include "field/own_state_stage_port.h"
#include "gui/gui_dialog.h"
#include "stage/stage_wiring.h"
#include "stage_test_fixture.h"
#include "support/options_port_fake.h"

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

// The option values (814) read the option file into the options dialog again.
TEST_F(StageOwnStateTest, TheOptionValuesReadTheOptionFileAgain) {
  InstallStage();
  OptionsPortFake options;
  uint8_t message[116] = {0x2E, 0x03, 0, 0, sizeof(message)};  // 814 and the size in the header
  OnOwnStateMessage(814, message, sizeof(message));
  EXPECT_EQ(options.calls, std::vector<std::string>{"LoadOptionData"});
  SetOwnStateStagePort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
