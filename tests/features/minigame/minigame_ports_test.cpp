// The stage's and the skills' questions the installed mini-game adapters answer: the gamble
// wheel's gates and frame, the omok room and the QWKeeper windows' release.
#include <gtest/gtest.h>

#include "../features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "gui/feature_window_port.h"
#include "platform/window_messages.h"
#include "skills/event_games_port.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "ui/events/event_exchange_confirm.h"

namespace vaelmoor {
namespace {

class MinigamePortsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  void TearDown() override {
    ReleaseGambleSystem();
    DestroyQWKeeperGame();
    ReleaseAutoHunt();
    GetEventExchangeState().EventMenuCode = 0;
    SetFeatureWindowPort(nullptr);
    FeaturesTest::TearDown();
  }
};

TEST_F(MinigamePortsTest, TheGambleGatesFollowTheWheel) {
  // No wheel before the preload: nothing is open or running, the frame does nothing.
  EXPECT_FALSE(GetEventGamesPort().GambleOpen());
  EXPECT_FALSE(GetStageClickPort().GambleRunning());
  GetStageFrameFeaturePort().UpdateGambleSystem();

  GambleSystem& wheel = CreateGambleSystem();
  EXPECT_FALSE(GetEventGamesPort().GambleOpen());
  EXPECT_FALSE(GetStageClickPort().GambleRunning());
  EXPECT_FALSE(GetStageClickPort().GambleOpen());
  wheel.PrepareOpen();
  wheel.Open();
  EXPECT_TRUE(GetEventGamesPort().GambleOpen());
  EXPECT_TRUE(GetStageClickPort().GambleRunning()) << "the ring shows";
  EXPECT_TRUE(GetStageClickPort().GambleOpen());

  // The stage's frame steps the idle ring: it closes in.
  const int32_t spread = wheel.spreadX;
  GetStageFrameFeaturePort().UpdateGambleSystem();
  EXPECT_EQ(wheel.ticks, 1);
  EXPECT_EQ(wheel.spreadX, spread - 1);

  // The toolkit's reset clears the wheel's state.
  wheel.target = 3;
  GetFeatureWindowPort().ResetGamble();
  EXPECT_EQ(wheel.state, GambleSystem::kClosed);
  EXPECT_EQ(wheel.target, -1);
  EXPECT_FALSE(GetStageClickPort().GambleRunning());
}

// The auto-hunt window's buttons read the assistant's blink frame and its automatic charge;
// without an assistant both are 0.
TEST_F(MinigamePortsTest, TheAutoHuntButtonsReadTheAssistant) {
  FeatureWindowPort& windows = GetFeatureWindowPort();
  EXPECT_EQ(windows.AutoHuntRunFrame(), 0);
  EXPECT_EQ(windows.AutoHuntOptionFlag(), 0);
  AutoHunt& hunt = CreateAutoHunt();
  for (const int32_t frame : {0, 1, 2}) {
    hunt.blinkFrame = frame;
    EXPECT_EQ(windows.AutoHuntRunFrame(), frame);
  }
  hunt.autoCharge = 1;
  EXPECT_EQ(windows.AutoHuntOptionFlag(), 1);
  hunt.autoCharge = 0;
  EXPECT_EQ(windows.AutoHuntOptionFlag(), 0);
}

// The event dialogs' page is the code the event menus' openers keep.
TEST_F(MinigamePortsTest, TheEventDialogsPageIsTheOpenMenusCode) {
  EXPECT_EQ(GetFeatureWindowPort().EventPageId(), 0u);
  for (const uint32_t code : {700003u, 700004u, 700009u}) {
    GetEventExchangeState().EventMenuCode = code;
    EXPECT_EQ(GetFeatureWindowPort().EventPageId(), code);
  }
}

TEST_F(MinigamePortsTest, OnlyVisibleQWKeeperWindowsTakeTheRelease) {
  StageClickPort& clicks = GetStageClickPort();
  EXPECT_FALSE(clicks.QWKeeperWindowsMouseUp(WM_LBUTTONUP, 0, 0)) << "no game";
  QWKeeperGame& game = CreateQWKeeperGame();
  game.CreateWindows();
  EXPECT_FALSE(clicks.QWKeeperWindowsMouseUp(WM_LBUTTONUP, 0, 0)) << "all hidden";
  for (CGUIDialog* window : {&game.OnePlayerWindow, &game.TwoPlayerWindow, &game.RankingWindow}) {
    window->SetVisible(1);
    EXPECT_TRUE(clicks.QWKeeperWindowsMouseUp(WM_LBUTTONUP, 0, 0)) << window->id;
    window->SetVisible(0);
  }
}

}  // namespace
}  // namespace vaelmoor
