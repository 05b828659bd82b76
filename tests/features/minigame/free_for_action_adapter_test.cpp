// The installed answer to the own character's free-for-action test: each game or war state the
// features keep shows through, and nothing running keeps the character free.
#include <gtest/gtest.h>

#include "../features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/minigame/yut/yut_game.h"
#include "field/field_state.h"
#include "objects/free_for_action_port.h"
#include "stage/stage_state.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {
namespace {

class FreeForActionAdapterTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    // The board dialog is ui's and outlives the features' reset: an earlier test may leave it
    // shown.
    GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
    GetStageState().GuildWarPhase = 0;
  }
  void TearDown() override {
    GetYutGame().state = 0;
    GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
    FieldEventState = 0;
    SetFreeForActionPort(nullptr);
    FeaturesTest::TearDown();
  }
};

TEST_F(FreeForActionAdapterTest, EachGameAndWarStateShowsThrough) {
  FreeForActionPort& port = GetFreeForActionPort();
  EXPECT_EQ(port.YutGameState(), 0);
  EXPECT_FALSE(port.YutDialogShown());
  EXPECT_EQ(port.WarListState(), 0);
  EXPECT_EQ(port.SideWarState(), 0);

  GetYutGame().state = 3;
  EXPECT_EQ(port.YutGameState(), 3) << "a running yut game";
  GetEventLeagueDialogs().YutNoriBoardDialog.visible = 1;
  EXPECT_TRUE(port.YutDialogShown()) << "the yut board shown";
  FieldEventState = 2;
  EXPECT_EQ(port.WarListState(), 2) << "the war against the war list";
  GetStageState().GuildWarPhase = 4;
  EXPECT_EQ(port.SideWarState(), 4) << "the war of two guilds";

  GetYutGame().state = 0;
  GetEventLeagueDialogs().YutNoriBoardDialog.visible = 0;
  EXPECT_EQ(port.YutGameState(), 0);
  EXPECT_FALSE(port.YutDialogShown());
}

}  // namespace
}  // namespace vaelmoor
