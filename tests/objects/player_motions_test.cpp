/*
 * Drives the player's motion handler by hand and checks which motion follows which. A test puts
 * the player into a motion, sets the speeds, flags or clock that the handler reads, calls
 * RunMotionHandler and looks at the resulting motion number. Some endings also change skill, air
 * or push state, and these are checked along with the motion. Time comes from a test clock, so the
 * ten-second stance needs no waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MotionSpec;

// Thirty-two motions of two frames with delay 7.
class PlayerMotionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<MotionSpec> specs(32, {u"m", {Frame(7), Frame(7)}});
    motions_ = MakeMotionSet(specs);
    player_.motionSet = motions_.get();
    // A fixed start time lets a test advance the clock by exact amounts; TearDown gives the clock
    // back.
    SetTestClock(1000, LocalTime{});
  }
  void TearDown() override { ClearTestClock(); }
  // The motion at its end: last frame, delay run out.
  void AtEnd(int32_t m) {
    // The motion has to be chosen first, since the last frame is looked up in the current motion.
    player_.SetAction(m);
    player_.GoToLastFrame();
    player_.SetDelay(0);
  }

  // The player holds a bare pointer to this set; being declared first, the set is destroyed after
  // the player.
  std::unique_ptr<jMotionSet> motions_;
  jObject_Player player_;
};

TEST_F(PlayerMotionsTest, StopStanceStandsAfterTenSecondsUnlessRiding) {
  player_.moveSpeed = 0.0f;
  player_.ChooseMoveMotion();
  ASSERT_EQ(player_.GetMotion(), 9);
  // Exactly 10000 have passed here and the stance holds; one more makes 10001 and ends it, so the
  // comparison is strict.
  AdvanceTestClock(10000);
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 9) << "not later than ten seconds yet";
  AdvanceTestClock(1);
  player_.m_riding = 1;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 9) << "a rider keeps the stance";
  player_.m_riding = 0;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 0);
}

TEST_F(PlayerMotionsTest, WalkHopAndJumpTurnAsTheSpeedsSay) {
  struct Case {
    int32_t motion;
    float moveSpeed, speed;
    uint8_t rideMode;
    int32_t next;
  };
  // Motions 3 and 6 go on to 4 and 7 once the vertical speed is no longer negative, so 0 is
  // enough, but ride mode 3 holds motion 3 even at speed 2. Motion 24 needs a speed above 0: 0.5
  // turns it into 25, while 0 doesn't.
  for (const Case& c :
       {Case{1, 0.0f, 0.0f, 0, 0}, Case{1, 0.1f, 0.0f, 0, 1}, Case{3, 0.0f, 0.0f, 0, 4},
        Case{3, 0.0f, -1.0f, 0, 3}, Case{3, 0.0f, 2.0f, 3, 3}, Case{6, 0.0f, 0.0f, 0, 7},
        Case{6, 0.0f, -3.0f, 0, 6}, Case{24, 0.0f, 0.5f, 0, 25}, Case{24, 0.0f, 0.0f, 0, 24}}) {
    player_.SetAction(c.motion);
    player_.moveSpeed = c.moveSpeed;
    player_.speed = c.speed;
    player_.m_rideMode = c.rideMode;
    player_.RunMotionHandler();
    EXPECT_EQ(player_.GetMotion(), c.next) << "motion " << c.motion << " speed " << c.speed;
  }
}

TEST_F(PlayerMotionsTest, LandingEndsInTheMoveMotion) {
  // Speed 6 gives motion 2, 5 gives 1 and 0 gives 0.
  for (const auto& [h, next] : {std::pair{6.0f, 2}, std::pair{5.0f, 1}, std::pair{0.0f, 0}}) {
    AtEnd(8);
    player_.moveSpeed = h;
    player_.RunMotionHandler();
    EXPECT_EQ(player_.GetMotion(), next) << h;
  }
  player_.SetAction(8);
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 8) << "not at the end yet";
  EXPECT_EQ(player_.IsLoop(), 0) << "landing plays once";
}

TEST_F(PlayerMotionsTest, SlideSkillLandingSlidesAndEndsTheAction) {
  player_.m_skillId = 31210;
  player_.m_actionStep = 5;
  player_.SetAction(8);  // frame 0, delay 7: the slide starts
  player_.RunMotionHandler();
  EXPECT_EQ(player_.m_sliding, 1);
  EXPECT_FLOAT_EQ(player_.m_slideSpeed, 10.0f);
  // Moves the delay off the value that starts the slide, so that the calls below wear it down.
  player_.SetDelay(3);
  // The limit of 20 calls turns a slide that never ends into a failed check instead of a hang.
  for (int i = 0; i < 20 && player_.m_sliding != 0; ++i) player_.RunMotionHandler();
  EXPECT_EQ(player_.m_sliding, 0);
  EXPECT_EQ(player_.m_skillId, 0) << "the slide's end ends the action";
  EXPECT_EQ(player_.m_actionStep, 0);
}

TEST_F(PlayerMotionsTest, LeapEndsInTheJumpFallOrTheSkillAction) {
  player_.SetAction(28);
  player_.m_skillId = 31101;
  player_.m_actionStep = 4;
  player_.speed = 0.0f;
  player_.moveSpeed = 6.0f;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 7);
  EXPECT_EQ(player_.m_airState, 5);
  EXPECT_EQ(player_.m_airborne, 1);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_skillId, 0);

  // With this skill and step the leap leads into motion 12 and an effect kind, and not into the
  // fall of motion 7.
  player_.SetAction(28);
  player_.m_skillId = 32408;
  player_.m_actionStep = 16;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_EQ(player_.m_effectKind, 1312);

  player_.SetAction(28);
  player_.m_actionStep = 4;
  player_.m_riding = 1;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.GetMotion(), 28) << "a rider stays in the leap";
}

TEST_F(PlayerMotionsTest, RecoveringPoseTurnsAPushIntoAHoldWhenTheSlideEnds) {
  player_.SetAction(14);
  player_.m_pushState = 2;
  player_.m_sliding = 1;
  // The push must survive the first call; only when the slide flag has been cleared may state 2
  // have become 1.
  player_.m_slideSpeed = 0.5f;
  player_.RunMotionHandler();
  EXPECT_EQ(player_.m_pushState, 2);
  player_.RunMotionHandler();
  EXPECT_EQ(player_.m_sliding, 0);
  EXPECT_EQ(player_.m_pushState, 1);
}

}  // namespace
}  // namespace vaelmoor
