// The soul window's view of the own character through the installed skills folder.
#include "skills/soul_warrior_state.h"

#include <gtest/gtest.h>

#include "gui/item_drag_state.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "platform/window_messages.h"
#include "skills/skills_wiring.h"
#include "support/auto_hunt_port_fake.h"

namespace vaelmoor {
namespace {

class SoulWarriorStateTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallSkills(); }
  void TearDown() override {
    SetMusaStatePort(nullptr);
    HeldItemRef.Clear();
  }
  test::AutoHuntPortFake auto_hunt_;
};

// While the assistant runs the soul window ignores a click, so the held item stays on the
// mouse; once it stops the same click lets the item go.
TEST_F(SoulWarriorStateTest, TheSoulWindowIgnoresClicksWhileTheAssistantRuns) {
  auto_hunt_.running = true;
  EXPECT_TRUE(GetMusaStatePort().AutoHuntRunning());
  HeldItemRef.itemId = 9210011;
  g_MusaWindow.HandleMouse(MusaWindow::kIcon, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(HeldItemRef.itemId, 9210011);

  auto_hunt_.running = false;
  EXPECT_FALSE(GetMusaStatePort().AutoHuntRunning());
  g_MusaWindow.HandleMouse(MusaWindow::kIcon, WM_LBUTTONUP, 0, 0);
  EXPECT_NE(HeldItemRef.itemId, 9210011);
}

}  // namespace
}  // namespace vaelmoor
