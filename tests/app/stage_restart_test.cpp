// The message box's restart reply: the stage is entered again where the player stands.
#include "app/stage_restart.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "core/chapter_machine.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// Each test drives the reply handler through process-wide state, so the fixture resets that state
// on both sides of the test.
class StageRestartTest : public ::testing::Test {
 protected:
  StageRestartTest() { ResetAppState(); }
  ~StageRestartTest() override {
    // The stage was a local of the test body and is already destroyed here, so the global must not
    // keep its address.
    g_pMyStage = nullptr;
    ResetAppState();
  }
};

TEST_F(StageRestartTest, TheCurrentMapAndPositionBecomeTheWarpTargetAndTheStageFadesOut) {
  MyStage stage;
  jObject_MyPlayer player;
  // The fractions lie on either side of one half: 412.6 must give 413 and 230.2 must give 230,
  // which rules out both truncating and rounding up.
  player.SetPos(412.6, 230.2);
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  StageState& state = GetStageState();
  state.CurrentTheme = 12;
  state.CurrentStage = 3;
  // A stale target unlike the current theme 12 shows that the reply overwrites it.
  state.WarpTheme = 40;
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  StageRestart().OnReply37012();
  EXPECT_EQ(state.WarpTheme, 12);
  EXPECT_EQ(state.WarpStage, 3);
  EXPECT_EQ(state.WarpX, 413);
  EXPECT_EQ(state.WarpY, 230);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 6);
}

TEST_F(StageRestartTest, WithoutAnOwnPlayerTheMapIsKeptAndTheKeptPositionStays) {
  StageState& state = GetStageState();
  state.CurrentTheme = 7;
  state.CurrentStage = 1;
  // No stage is set in this test, so these values must survive while theme and stage are still
  // copied.
  state.WarpX = 55;
  state.WarpY = 66;
  StageRestart().OnReply37012();
  EXPECT_EQ(state.WarpTheme, 7);
  EXPECT_EQ(state.WarpStage, 1);
  EXPECT_EQ(state.WarpX, 55);
  EXPECT_EQ(state.WarpY, 66);
  EXPECT_EQ(ChapterPhase.load(), 6);
}

}  // namespace
}  // namespace vaelmoor
