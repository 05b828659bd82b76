// The stage frame's steps of the QWKeeper game.
#include "features/minigame/stage_frame_event_adapter.h"

#include <gtest/gtest.h>

#include "qwkeeper/qwkeeper_test_fixture.h"

namespace vaelmoor::test {
namespace {

using StageFrameEventAdapterTest = QWKeeperTest;

TEST_F(StageFrameEventAdapterTest, TheFrameStepsTheGameAndItsRankingGate) {
  StageFrameEventAdapter events;
  game_->CreateWindows();
  game_->RequestCooldown = 3;
  game_->StartGame(true, 1, -1);
  events.UpdateQWKeeperGame();
  EXPECT_EQ(game_->GameState, 2) << "the 1P window opened";
  EXPECT_EQ(game_->RequestCooldown, 2);
  // The map's music may come back only while both game windows are hidden.
  EXPECT_FALSE(events.QWKeeperLetsMusicRestart());
  game_->Reset();
  EXPECT_TRUE(events.QWKeeperLetsMusicRestart());
  DestroyQWKeeperGame();
  EXPECT_FALSE(events.QWKeeperLetsMusicRestart());
  events.UpdateQWKeeperGame();  // nothing without a game
  game_ = &CreateQWKeeperGame();
}

}  // namespace
}  // namespace vaelmoor::test
