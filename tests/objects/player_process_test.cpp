/*
 * Drives a player object through Process one tick at a time and checks what each tick does to its
 * counters, fades and motion. The tests put fields right next to an edge, such as 1, 0 or 240,
 * call Process once or a few times and read the fields back. StepFishing and UpdateAutoHuntIcon
 * are also called directly where a single step is enough. The fixture supplies a motion set,
 * because a player without one has just its time stamp updated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MotionSpec;

// 20 motions of three frames; motion 2 has the delays 2, 1, 2.
std::unique_ptr<jMotionSet> TickMotions() {
  std::vector<MotionSpec> specs;
  for (int i = 0; i < 20; ++i) {
    if (i == 2) {
      specs.push_back({u"m2", {Frame(2), Frame(1), Frame(2)}});
    } else {
      specs.push_back({u"m", {Frame(3), Frame(3), Frame(3)}});
    }
  }
  return MakeMotionSet(specs);
}

// p_ holds a raw pointer into motions_, so motions_ is declared first and is therefore destroyed
// after the player.
class PlayerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // A fixed seed makes the random draws come out the same on each run.
    CrtSrand(1);
    motions_ = TickMotions();
    p_.motionSet = motions_.get();
    p_.SetAction(0);
  }
  std::unique_ptr<jMotionSet> motions_;
  jObject_Player p_;
};

// Each field starts at a value that a full tick would change. Alpha, for one, would fall from 255
// to 254 with a step of -1, so finding 255 shows that the fade did not run.
TEST_F(PlayerProcessTest, WithoutAFrameRecordOnlyTheTimeStampsChange) {
  jObject_Player bare;
  bare.timer = 5;
  bare.m_blinkFrames = 3;
  bare.nChatTicks = 7;
  bare.m_alphaFading = 1;
  bare.m_alphaStep = -1.0f;
  bare.m_deathTextTimer = 9;
  bare.tickTime = 11;
  EXPECT_FALSE(bare.Process());
  EXPECT_EQ(bare.prevTickTime, 11u);
  EXPECT_EQ(bare.timer, 5);
  EXPECT_EQ(bare.m_blinkFrames, 3);
  EXPECT_EQ(bare.nChatTicks, 7);
  EXPECT_FLOAT_EQ(bare.m_alpha, 255.0f);
  EXPECT_EQ(bare.m_deathTextTimer, 9);
}

// In these steps the delay is lowered twice a tick. A 2 goes to 1 and then 0 within one tick; a 1
// is at 0 after the first drop, and the second drop must not take it to -1.
TEST_F(PlayerProcessTest, SkillSteps18And19RunFramesAtDoubleSpeed) {
  for (const int32_t step : {18, 19}) {
    p_.SetAction(2);  // delays 2, 1, 2
    p_.m_actionStep = step;
    ASSERT_EQ(p_.GetDelay(), 2);
    p_.Process();
    EXPECT_EQ(p_.GetFrame(), 1) << "a delay-2 frame advances after one tick, step " << step;
    p_.Process();
    EXPECT_EQ(p_.GetFrame(), 2) << "a delay-1 frame too, the second drop stopping at 0";
  }
  p_.m_actionStep = 0;
  p_.SetAction(2);
  p_.Process();
  EXPECT_EQ(p_.GetFrame(), 0) << "without the step a delay-2 frame takes two ticks";
  p_.Process();
  EXPECT_EQ(p_.GetFrame(), 1);
}

TEST_F(PlayerProcessTest, TheDrawnBalloonRunsDownToZero) {
  p_.m_marks.balloonTime = 2;
  p_.Process();
  EXPECT_EQ(p_.m_marks.balloonTime, 1);
  p_.Process();
  p_.Process();
  EXPECT_EQ(p_.m_marks.balloonTime, 0) << "it stops at zero";
}

// Starting from 0, emptying takes two ticks: the first lowers the counter to -1 and keeps the
// text, the second finds it below zero, clears the text and puts the counter back to 0.
TEST_F(PlayerProcessTest, TheBalloonEmptiesOneTickAfterItsTicksRunBelowZero) {
  p_.wszChatText[0] = u'h';
  p_.nChatTicks = 0;
  p_.Process();
  EXPECT_EQ(p_.nChatTicks, -1);
  EXPECT_EQ(p_.wszChatText[0], u'h');
  p_.Process();
  EXPECT_EQ(p_.nChatTicks, 0);
  EXPECT_EQ(p_.wszChatText[0], 0);

  // Above 240 a tick adds 0.1 to the fade, here 0.5 to 0.6. At 240 the fade is set to 1.0
  // outright, since one more step would give just 0.7.
  p_.nChatTicks = 300;
  p_.fChatFade = 0.5f;
  p_.Process();
  EXPECT_NEAR(p_.fChatFade, 0.6f, 1e-6) << "fading in above 240 ticks";
  p_.nChatTicks = 240;
  p_.Process();
  EXPECT_FLOAT_EQ(p_.fChatFade, 1.0f);
}

// The release depends on the counter landing on 0, not on it being 0 or less. 2, 1, 0 releases the
// sprite, while a start at 0 goes on to -1, -2, -3 and misses that point.
TEST_F(PlayerProcessTest, TheTemporarySpriteGoesWhenItsTicksReachExactlyZero) {
  p_.m_bigHitShown = 1;
  p_.m_bigHitTimer = 2;
  p_.Process();
  EXPECT_EQ(p_.m_bigHitShown, 1);
  p_.Process();
  EXPECT_EQ(p_.m_bigHitShown, 0);
  EXPECT_EQ(p_.m_bigHitTimer, 0);

  p_.m_bigHitShown = 1;
  p_.m_bigHitTimer = 0;
  for (int i = 0; i < 3; ++i) p_.Process();
  EXPECT_EQ(p_.m_bigHitShown, 1) << "started at 0 it runs below 0 and is never released";
  EXPECT_EQ(p_.m_bigHitTimer, -3);
}

// Seat 0 is a real seat and -1 means not seated. SetAction(4) before each tick takes the character
// out of its pose, so finding motion 19 afterwards is the work of Process.
TEST_F(PlayerProcessTest, ASeatedCharacterStaysInMotion19AndBlinksOnlyByChance) {
  p_.m_omokSeatA = 0;
  std::vector<int32_t> eyes;
  for (int i = 0; i < 300; ++i) {
    p_.SetAction(4);
    p_.Process();
    EXPECT_EQ(p_.GetMotion(), 19);
    eyes.push_back(p_.m_blinkFrames);
  }
  EXPECT_NE(std::count(eyes.begin(), eyes.end(), 0), 0) << "eyes open most of the time";

  // Standing in motion 19 off the board keeps the eyes shut.
  p_.m_omokSeatA = -1;
  p_.SetAction(19);
  p_.Process();
  EXPECT_EQ(p_.m_blinkFrames, 4);
}

// One bite tick is left, so this call ends the bite. The next state 3 moves into the current state
// and its own field is cleared, along with both bite counters.
TEST_F(PlayerProcessTest, TheBiteEndsWithTheNextFishingStateAndTheFloatUp) {
  p_.m_fishingState = 1;
  p_.m_fishingNextState = 3;
  p_.nBiteTicks = 1;
  p_.nBiteAux = 9;
  p_.Process();
  EXPECT_EQ(p_.m_fishingState, 3);
  EXPECT_FLOAT_EQ(p_.fFloatBob, -30.0f);
  EXPECT_EQ(p_.GetMotion(), 12);
  EXPECT_EQ(p_.m_fishingNextState, 0);
  EXPECT_EQ(p_.nBiteTicks, 0);
  EXPECT_EQ(p_.nBiteAux, 0);

  // Then the float bobs down 0.04 a tick near the surface and turns below -10.
  p_.fFloatBob = -1.5f;
  p_.bBobUp = 0;
  p_.StepFishing();
  EXPECT_NEAR(p_.fFloatBob, -1.54f, 1e-5);
  // The step from -10 to -10.04 crosses the limit, and bBobUp turns within that same call.
  p_.fFloatBob = -10.0f;
  p_.StepFishing();
  EXPECT_NEAR(p_.fFloatBob, -10.04f, 1e-5);
  EXPECT_EQ(p_.bBobUp, 1);
}

// 30 - 20 leaves 10, still visible. The next step would go below zero, which ends the fade: the
// character is hidden and alpha returns to 255, so it is opaque when shown again.
TEST_F(PlayerProcessTest, AFadeOutHidesTheCharacterAndRestoresItsAlpha) {
  p_.visible = 1;
  p_.m_alphaFading = 1;
  p_.m_alpha = 30.0f;
  p_.m_alphaStep = -20.0f;
  p_.Process();
  EXPECT_EQ(p_.visible, 1);
  EXPECT_FLOAT_EQ(p_.m_alpha, 10.0f);
  p_.Process();
  EXPECT_EQ(p_.visible, 0);
  EXPECT_FLOAT_EQ(p_.m_alpha, 255.0f);
  EXPECT_EQ(p_.m_alphaFading, 0);
}

// 31304 is one of the two skills that keep the flag and 5 is not. Losing the flag also resets
// alpha, from 40 to 255.
TEST_F(PlayerProcessTest, TheSpecialFlagStaysOnlyWithItsTwoSkills) {
  p_.m_alpha = 40.0f;
  p_.SetSpecialFlag(1);
  p_.m_skillId = 31304;
  p_.Process();
  EXPECT_EQ(p_.GetSpecialFlag(), 1);
  EXPECT_FLOAT_EQ(p_.m_alpha, 40.0f);
  p_.m_skillId = 5;
  p_.Process();
  EXPECT_EQ(p_.GetSpecialFlag(), 0);
  EXPECT_FLOAT_EQ(p_.m_alpha, 255.0f);
}

// The timer goes from 1 to 0, which draws a new index and restarts it at 120. The index is random,
// so both 0 and 1 are accepted.
TEST_F(PlayerProcessTest, TheTimedToggleIsDrawnAnewEvery120Ticks) {
  p_.m_dead = 1;  // nTimedValue
  p_.m_deathTextTimer = 1;
  p_.Process();
  EXPECT_EQ(p_.m_deathTextTimer, 120);
  EXPECT_TRUE(p_.m_deathTextIndex == 0 || p_.m_deathTextIndex == 1);
  p_.m_dead = 0;
  p_.Process();
  EXPECT_EQ(p_.m_deathTextTimer, 120) << "only while the value is above 0";
}

// 29 and 112 are the last values before the wrap, so the counters run from 0 to 29 and from 0 to
// 112.
TEST_F(PlayerProcessTest, CountersWrapAndTheAutoHuntIconStepsEvery300Ms) {
  p_.m_riding = 1;
  p_.m_rideBobCounter = 29;
  p_.m_pulseCounter = 112;
  p_.Process();
  EXPECT_EQ(p_.m_rideBobCounter, 0);
  EXPECT_EQ(p_.m_pulseCounter, 0);

  SetTestClock(10000, LocalTime{});
  p_.m_bRenderAutoHuntIcon = 1;
  p_.m_autoHuntIconTime = 9800;
  p_.UpdateAutoHuntIcon();
  EXPECT_EQ(p_.m_autoHuntIconFrame, 0) << "200 ms: not yet";
  // Now 400 ms have passed and one step is due. Frame 2 wraps to 0, and the stamp becomes the
  // present time 10000, not 9600 + 300 = 9900.
  p_.m_autoHuntIconTime = 9600;
  p_.m_autoHuntIconFrame = 2;
  p_.UpdateAutoHuntIcon();
  EXPECT_EQ(p_.m_autoHuntIconFrame, 0);
  EXPECT_EQ(p_.m_autoHuntIconTime, 10000u);
  ClearTestClock();
}

}  // namespace
}  // namespace vaelmoor
