#include "features/minigame/minigame_hud.h"

#include <gtest/gtest.h>

#include "features/features_state.h"
#include "features/field_handlers/stage_event_rewards.h"
#include "features/minigame/minigame_hud_adapter.h"

namespace vaelmoor {
namespace {

class MinigameHudTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFeaturesState(); }
  void TearDown() override { ResetFeaturesState(); }
  static MinigameHud& Hud() { return GetFeaturesState().Minigame; }
};

TEST_F(MinigameHudTest, TheResetClearsSlotsAndNamesAndKeepsThePartyMatch) {
  Hud().partyMatch = {4, 1};
  Hud().scoreSlots[2] = 30;
  Hud().names[5][0] = u'W';
  MinigameHudAdapter adapter;
  EXPECT_EQ(adapter.PartyMatchValue(0), 4);
  EXPECT_EQ(adapter.PartyMatchValue(1), 1);
  EXPECT_EQ(adapter.PartyMatchValue(2), -1) << "only two values";
  EXPECT_EQ(adapter.PartyMatchValue(-1), -1);
  adapter.Reset();
  EXPECT_EQ(Hud().scoreSlots[2], -1);
  EXPECT_EQ(Hud().names[5][0], u'\0');
  EXPECT_EQ(adapter.PartyMatchValue(0), 4);
}

TEST_F(MinigameHudTest, TheLeavingFirstPlayerResetsTheSameRecord) {
  Hud().scoreSlots[0] = 12;
  StageEventRewards events;
  events.ResetMinigameHud();
  EXPECT_EQ(Hud().scoreSlots[0], -1);
}

}  // namespace
}  // namespace vaelmoor
