// The yut game's hold on the own character, as installed with the features: a running game or
// the shown board holds it back from outside actions, nothing running lets it go.
#include <gtest/gtest.h>

#include "../../features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/minigame/yut/yut_game.h"
#include "objects/free_for_action_hold.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {
namespace {

class YutFreeForActionTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    // The board dialog is ui's and outlives the features' reset: an earlier test may leave it
    // shown.
    GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
  }
  void TearDown() override {
    GetYutGame().state = 0;
    GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
    SetFreeForActionHold(nullptr);
    FeaturesTest::TearDown();
  }
};

TEST_F(YutFreeForActionTest, ARunningGameOrTheShownBoardHolds) {
  EXPECT_FALSE(FreeForActionHeld()) << "no game";
  GetYutGame().state = 3;
  EXPECT_TRUE(FreeForActionHeld()) << "a running yut game";
  GetYutGame().state = 0;
  GetEventLeagueDialogs().YutNoriBoardDialog.visible = 1;
  EXPECT_TRUE(FreeForActionHeld()) << "the yut board shown";
  GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
  EXPECT_FALSE(FreeForActionHeld()) << "both gone";
}

}  // namespace
}  // namespace vaelmoor
