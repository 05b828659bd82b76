/*
 * Tests how the player picks a movement motion from its speed, what setting a motion resets, and
 * the cap on vertical speed. Every test works directly on one player object with a small motion
 * set. The delays differ from motion to motion, so a delay read back also tells which motion it
 * came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MotionSpec;

// Eleven motions of three frames; motion n's frames have delay n + 3.
class PlayerActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<MotionSpec> specs;
    for (int16_t m = 0; m < 11; ++m) {
      const int16_t d = static_cast<int16_t>(m + 3);
      specs.push_back({u"m", {Frame(d), Frame(d), Frame(d)}});
    }
    motions_ = MakeMotionSet(specs);
    player_.motionSet = motions_.get();
    player_.SetAction(0);
    // A fixed clock of 5000 gives the stop time a known value to compare with; TearDown removes it
    // again.
    SetTestClock(5000, LocalTime{});
  }
  void TearDown() override { ClearTestClock(); }

  std::unique_ptr<jMotionSet> motions_;
  jObject_Player player_;
};

TEST_F(PlayerActionTest, MoveMotionFollowsTheHorizontalSpeed) {
  struct Case {
    float speed;
    uint8_t soulForm;
    int32_t motion;  // -1: unchanged
  };
  // Both limits are inclusive: up to 5.0 gives motion 1 and up to 9.5 motion 2. In soul form the
  // second limit rises to 11.0. Above it the motion is left as it was.
  const Case cases[] = {{0.1f, 0, 1},  {5.0f, 0, 1},  {5.1f, 0, 2},  {9.5f, 0, 2},
                        {9.6f, 0, -1}, {11.0f, 1, 2}, {11.1f, 1, -1}};
  for (const Case& c : cases) {
    // Motion 4 is not a result of the speed choice, so still finding it proves that nothing was
    // set.
    player_.SetAction(4);
    player_.moveSpeed = c.speed;
    player_.m_soulForm = c.soulForm;
    player_.ChooseMoveMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion < 0 ? 4 : c.motion) << c.speed;
    EXPECT_FLOAT_EQ(player_.moveSpeed, c.speed);
  }
}

TEST_F(PlayerActionTest, NoSpeedOrAStanceStopsTheCharacter) {
  for (float speed : {0.0f, -2.0f}) {
    player_.SetAction(1);
    player_.moveSpeed = speed;
    player_.ChooseMoveMotion();
    EXPECT_EQ(player_.GetMotion(), 9);
    EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  }
  player_.SetAction(1);
  player_.m_stopTime = 0;
  // At speed 4.0 the character would normally take motion 1; the stance overrides this, stops it
  // with motion 9 and records the clock's 5000.
  player_.m_stanceKind = 39;
  player_.moveSpeed = 4.0f;
  player_.ChooseMoveMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_stopTime, 5000u);
}

TEST_F(PlayerActionTest, SettingTheCurrentMotionRewindsAndClearsTheHolds) {
  player_.SetAction(2);
  player_.NextFrame();
  player_.SetDelay(1);
  // Entries near both ends of the array are filled so that a partial clear would be noticed.
  player_.m_frameValues[1] = 7;
  player_.m_frameValues[19] = 3;
  EXPECT_TRUE(player_.SetAction(2));
  EXPECT_EQ(player_.GetFrame(), 0);
  // Motion 2 has delay 2 + 3 = 5, which replaces the 1 set above even though the motion did not
  // change.
  EXPECT_EQ(player_.GetDelay(), 5);
  for (int32_t hold : player_.m_frameValues) EXPECT_EQ(hold, 0);
}

TEST_F(PlayerActionTest, SkillWindUp32201StartsAtDelayTwo) {
  // The skill id has to be in place before SetAction, which chooses the delay. Motion 10 normally
  // starts at 10 + 3 = 13, and this skill cuts it to 2.
  player_.m_skillId = 32201;
  player_.SetAction(10);
  EXPECT_EQ(player_.GetDelay(), 2);
  player_.m_skillId = 32202;
  player_.SetAction(10);
  EXPECT_EQ(player_.GetDelay(), 13) << "other skills keep the frame's own delay";
  player_.m_skillId = 32201;
  player_.SetAction(9);
  EXPECT_EQ(player_.GetDelay(), 12) << "only the wind-up motion";
}

TEST_F(PlayerActionTest, VerticalSpeedIsCappedAtThirty) {
  // 31.5 is cut to 30, while an upward speed of -12 passes unchanged.
  player_.SetSpeed(31.5f);
  EXPECT_FLOAT_EQ(player_.speed, 30.0f);
  player_.SetSpeed(-12.0f);
  EXPECT_FLOAT_EQ(player_.speed, -12.0f);
}

}  // namespace
}  // namespace vaelmoor
