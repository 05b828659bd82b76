/*
 * Checks that StageEventRewards::ResetMinigameHud() works on the record in the shared UI state:
 * score slot 0 starts at 12, so reading -1 afterwards proves the reset reached that same record.
 */
#include "features/field_handlers/stage_event_rewards.h"

#include <gtest/gtest.h>

#include "ui/minigame_hud.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

class StageEventRewardsHudTest : public ::testing::Test {
 protected:
  void SetUp() override { GetUiState() = {}; }
  void TearDown() override { GetUiState() = {}; }
  static MinigameHud& Hud() { return GetUiState().Minigame; }
};

TEST_F(StageEventRewardsHudTest, TheLeavingFirstPlayerResetsTheSameRecord) {
  Hud().scoreSlots[0] = 12;
  StageEventRewards events;
  events.ResetMinigameHud();
  EXPECT_EQ(Hud().scoreSlots[0], -1);
}

}  // namespace
}  // namespace vaelmoor
