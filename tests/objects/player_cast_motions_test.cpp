/*
 * Drives the player's cast and reaction motions one update at a time and checks what is left in
 * the player, the spawned effects and the particles. A test puts the player on a motion, frame and
 * tick with Show, or at a motion's end with AtEnd, sets the fields that steer it and calls the
 * matching update. State carries over within a test, so later steps lean on values left by earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "objects/player_motion_fixture.h"
#include "objects/player_skill_file.h"

namespace vaelmoor {
namespace {

class PlayerCastMotionsTest : public test::PlayerMotionTest {};

TEST_F(PlayerCastMotionsTest, ChannelFiresThreeShotsAtTheHeldCountdowns) {
  player_.m_skillId = 32502;
  player_.m_targetKind = 4;
  player_.m_targetIds = {10003, 8, -1, -1, -1, -1};
  player_.m_effectKind2 = 1650;
  player_.m_actionStep = 21;
  Show(31, 1, 4);
  // The countdown is written by hand before each of the 21 updates, so the values 20 to 0 are met
  // once each and three of them fire. 10003 becomes kind 2 with id 3, 8 stays id 8 as kind 1.
  for (int32_t hold = 20; hold >= 0; --hold) {
    player_.m_frameValues[1] = hold;
    player_.UpdateMotion31();
  }
  const auto shots = EffectsOf(1650);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0]->targetKind, 2);
  EXPECT_EQ(shots[0]->targetId, 3);
  EXPECT_EQ(shots[1]->targetKind, 1);
  EXPECT_EQ(shots[1]->targetId, 8);
  EXPECT_EQ(shots[2]->targetKind, 0) << "a missing target: untargeted";
  EXPECT_EQ(shots[2]->targetId, -1);

  AtEnd(31);
  player_.UpdateMotion31();
  EXPECT_EQ(player_.GetMotion(), 31);
  EXPECT_EQ(player_.GetFrame(), 0) << "step 21 repeats the channel";
}

TEST_F(PlayerCastMotionsTest, SlidingCastsNeverEnd) {
  for (int32_t m : {22, 30, 31}) {
    player_.m_skillId = 500;
    player_.m_actionStep = 3;
    player_.m_sliding = 1;
    player_.m_slideSpeed = 3.0f;
    AtEnd(m);
    if (m == 22) player_.UpdateMotion22();
    if (m == 30) player_.UpdateMotion30();
    if (m == 31) player_.UpdateMotion31();
    EXPECT_EQ(player_.GetMotion(), m);
    EXPECT_EQ(player_.m_skillId, 500) << m;
    // One update takes 0.5 off the slide, 3.0 to 2.5, and the cast outlives its end while
    // m_sliding is set; the second update, with the flag cleared, ends it.
    EXPECT_FLOAT_EQ(player_.m_slideSpeed, 2.5f);
    player_.m_sliding = 0;
    if (m == 22) player_.UpdateMotion22();
    if (m == 30) player_.UpdateMotion30();
    if (m == 31) player_.UpdateMotion31();
    EXPECT_EQ(player_.m_skillId, 0) << m;
  }
  // m_sliding is still 0 from the loop, so this cast can end; it moves on into motion 12.
  player_.m_skillId = 31604;
  player_.m_actionStep = 35;
  AtEnd(22);
  player_.UpdateMotion22();
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_EQ(player_.m_effectKind, 1833);
}

TEST_F(PlayerCastMotionsTest, RestParticlesOnlyOnTheFramesLastTickAndNotAtABoard) {
  player_.m_skillId = 3;
  Show(19, 0, 2);
  player_.UpdateMotion19();
  EXPECT_TRUE(particles_.emissions.empty());
  Show(19, 0, 1);
  player_.UpdateMotion19();
  ASSERT_EQ(particles_.emissions.size(), 1u);
  EXPECT_EQ(particles_.emissions[0].kind, 1010);
  player_.m_omokSeatA = 0;
  player_.m_omokSeatB = 1;
  particles_.emissions.clear();
  Show(19, 1, 1);
  player_.UpdateMotion19();
  EXPECT_TRUE(particles_.emissions.empty());
  EXPECT_EQ(player_.GetFrame(), 0) << "held at frame 0";
  // Clearing seat A alone is enough to leave the board; seat B still holds 1.
  player_.m_omokSeatA = -1;
  for (int32_t id : {12345, 22304}) {
    particles_.emissions.clear();
    player_.m_skillId = id;
    Show(19, 0, 1);
    player_.UpdateMotion19();
    EXPECT_EQ(particles_.emissions.size(), id == 22304 ? 1u : 0u) << id;
  }
}

TEST_F(PlayerCastMotionsTest, SoulSkillKeepsItsCastWhileTheCountdownRuns) {
  player_.m_skillId = 2012;  // a soul-warrior skill
  ASSERT_TRUE(jObject_Player::IsMusaSkillId(2012));
  player_.m_soulHold = 4;
  AtEnd(17);
  player_.UpdateMotion17();
  EXPECT_EQ(player_.m_skillId, 2012);
  EXPECT_EQ(player_.GetMotion(), 17);
  player_.m_soulHold = 0;
  player_.UpdateMotion17();
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_NE(player_.GetMotion(), 17);
}

TEST_F(PlayerCastMotionsTest, BoltsWithoutARecordAreNotFired) {
  player_.m_skillId = 31511;
  Show(31, 1, 1);
  player_.UpdateMotion31();
  EXPECT_TRUE(spawner_.requests.empty());
  test::LoadSkill(31511, 4, 1000, 0, 0.0);
  // The frame is set again so that the loaded record is the only difference from the first update.
  Show(31, 1, 1);
  player_.UpdateMotion31();
  ASSERT_EQ(EffectsOf(1535).size(), 1u);
  EXPECT_EQ(F::SkillParamF(*EffectsOf(1535)[0]), 3000.0f);

  player_.m_skillId = 33102;
  Show(23, 4, 2);
  player_.UpdateMotion23();
  // The request list already holds the bolt from above, so only effects of kind 1917 are counted.
  EXPECT_TRUE(EffectsOf(1917).empty());
}

TEST_F(PlayerCastMotionsTest, LockReactionStopsOrWaits) {
  player_.m_lockState = 1;
  player_.m_reactMode = 3;
  player_.m_skillId = 500;
  Show(15, 0, 4);
  player_.UpdateMotion15();
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_EQ(player_.GetMotion(), 15) << "mode 3 keeps the reaction";
  player_.m_reactMode = 0;
  player_.UpdateMotion15();
  EXPECT_EQ(player_.m_lockState, 0);
  EXPECT_EQ(player_.GetMotion(), 9);

  player_.m_lockState = 1;
  player_.m_sliding = 1;
  // A speed of 0.2 is little enough for one update to finish the slide, which is when the pending
  // turn takes effect.
  player_.m_slideSpeed = 0.2f;
  player_.m_turnEffectPending = 1;
  Show(16, 0, 4);
  player_.UpdateMotion16();
  EXPECT_EQ(player_.GetDirection(), -1) << "turned round at the slide's end";
  EXPECT_EQ(player_.m_stanceKind, 39);
  EXPECT_EQ(player_.m_sliding, 0);
  EXPECT_NE(player_.GetMotion(), 16);
}

TEST_F(PlayerCastMotionsTest, HeldLockSkillStandsWithItsMoveSpeedOnceItsCountdownEnds) {
  struct Case {
    int32_t skill;
    int32_t countdown;
    int32_t motion;
    float moveSpeed;
  };
  // With 3 left, skill 31506 stays in motion 16; at 0 it and 32506 go to motion 0 and keep speed
  // 3, while 500 goes to motion 9 and loses it.
  for (const Case& c : {Case{31506, 3, 16, 3.0f}, Case{31506, 0, 0, 3.0f}, Case{32506, 0, 0, 3.0f},
                        Case{500, 0, 9, 0.0f}}) {
    player_.m_lockState = 0;
    player_.m_sliding = 1;
    player_.m_slideSpeed = 2.0f;
    player_.moveSpeed = 3.0f;
    player_.m_skillId = c.skill;
    player_.m_effectKind = 1700;
    Show(16, 0, 4);
    player_.m_frameValues[0] = c.countdown;
    player_.UpdateMotion16();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.skill << " " << c.countdown;
    EXPECT_FLOAT_EQ(player_.moveSpeed, c.moveSpeed) << c.skill << " " << c.countdown;
    if (c.countdown == 0) {
      EXPECT_EQ(player_.m_skillId, 0) << c.skill;
      EXPECT_EQ(player_.m_effectKind, 0) << c.skill;
      EXPECT_EQ(player_.m_sliding, 0) << c.skill;
      EXPECT_FLOAT_EQ(player_.m_slideSpeed, 0.0f) << c.skill;
    }
  }
}

}  // namespace
}  // namespace vaelmoor
