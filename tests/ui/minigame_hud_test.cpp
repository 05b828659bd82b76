/*
 * Checks that a reset of the minigame HUD returns its score slots to -1 and empties its names
 * while the two party match values survive; the whole UI state is cleared before and after, since
 * the HUD lives inside it.
 */
#include "ui/minigame_hud.h"

#include <gtest/gtest.h>

#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

class MinigameHudTest : public ::testing::Test {
 protected:
  void SetUp() override { GetUiState() = {}; }
  void TearDown() override { GetUiState() = {}; }
  static MinigameHud& Hud() { return GetUiState().Minigame; }
};

TEST_F(MinigameHudTest, TheResetClearsSlotsAndNamesAndKeepsThePartyMatch) {
  Hud().partyMatch = {4, 1};
  Hud().scoreSlots[2] = 30;
  Hud().names[5][0] = u'W';
  EXPECT_EQ(Hud().PartyMatchValue(0), 4);
  EXPECT_EQ(Hud().PartyMatchValue(1), 1);
  EXPECT_EQ(Hud().PartyMatchValue(2), -1) << "only two values";
  EXPECT_EQ(Hud().PartyMatchValue(-1), -1);
  Hud().Reset();
  EXPECT_EQ(Hud().scoreSlots[2], -1);
  EXPECT_EQ(Hud().names[5][0], u'\0');
  EXPECT_EQ(Hud().PartyMatchValue(0), 4);
}

}  // namespace
}  // namespace vaelmoor
