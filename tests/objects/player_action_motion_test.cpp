/*
 * Checks how the player's motion 12 is updated: which effects it creates at a given point, and
 * what follows when it ends. A test sets the skill or the action step, puts the motion at a chosen
 * point with Show or at its end with AtEnd, and makes one UpdateMotion12 call per point. The
 * outcome depends on the skill id, the action step, the repeat count and the sliding flag, so
 * tests that go through several cases set these again each time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/player_motion_fixture.h"

namespace vaelmoor {
namespace {

class PlayerActionMotionTest : public test::PlayerMotionTest {};

TEST_F(PlayerActionMotionTest, DashOfSkill32201LeavesOnlyThroughMotion11) {
  player_.m_skillId = 32201;
  player_.m_skillStage = 2;
  Show(12, 1, 1);
  player_.UpdateMotion12();
  EXPECT_DOUBLE_EQ(player_.GetX(), 450.0);
  EXPECT_EQ(player_.m_targetIds[0], 50);
  ASSERT_EQ(EffectsOf(1246).size(), 1u);
  EXPECT_DOUBLE_EQ(EffectsOf(1246)[0]->GetY(), 210.0);

  // The end of the motion is tried twice, first while sliding, which must change nothing, and then
  // with the slide over, which moves on to motion 11 and keeps the skill id.
  player_.m_sliding = 1;
  AtEnd(12);
  player_.UpdateMotion12();
  EXPECT_EQ(player_.GetMotion(), 12) << "no end step while sliding";
  EXPECT_EQ(player_.m_skillId, 32201);
  player_.m_sliding = 0;
  AtEnd(12);
  player_.UpdateMotion12();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(player_.m_skillId, 32201) << "the action goes on in motion 11";
}

TEST_F(PlayerActionMotionTest, AimOnThePlayerItselfGivesNoDirection) {
  player_.m_skillId = 33408;
  player_.m_skillStage = 1;
  Show(12, 1, 3);
  player_.UpdateMotion12();
  // Aiming at one's own position gives a vector of length zero. Normalising it by plain division
  // would yield NaN, so the direction has to come out as three zeros.
  ASSERT_EQ(EffectsOf(1956).size(), 1u);
  const jObject_Effect& e = *EffectsOf(1956)[0];
  EXPECT_EQ(e.dirX, 0.0f);
  EXPECT_EQ(e.dirY, 0.0f);
  EXPECT_EQ(e.dirZ, 0.0f);
  EXPECT_FALSE(std::isnan(e.dirX));
  EXPECT_EQ(F::HitCount(*EffectsOf(1956)[0]), 2);
  EXPECT_DOUBLE_EQ(e.GetY(), 150.0);

  player_.m_skillId = 11406;
  player_.m_skillStage = 2;
  player_.m_targetKind = 2;
  // The effect's targetId comes out as 9 for this 10009, and with the target to the right the
  // direction is exactly 1 along x.
  player_.m_targetIds[0] = 10009;
  Show(12, 1, 3);
  player_.UpdateMotion12();
  ASSERT_EQ(EffectsOf(1941).size(), 1u);
  const jObject_Effect& blade = *EffectsOf(1941)[0];
  EXPECT_FLOAT_EQ(F::TargetX(*EffectsOf(1941)[0]), 400.0f + 100.0f + 150.0f);
  EXPECT_FLOAT_EQ(blade.dirX, 1.0f);
  EXPECT_EQ(blade.targetId, 9);
  EXPECT_EQ(blade.moveSpeed, 21.0f);
}

TEST_F(PlayerActionMotionTest, ThrownBladeRepeatsAndIsPlacedAheadOnlyAtTheLast) {
  player_.m_skillId = 32411;
  // One repeat makes two passes. The first throws from x 400 and ends by going back to frame 0 and
  // using up the repeat; the second throws from 650 and ends by clearing the skill.
  player_.m_repeatCount = 1;
  Show(12, 1, 1);
  player_.UpdateMotion12();
  ASSERT_EQ(EffectsOf(1531).size(), 1u);
  EXPECT_DOUBLE_EQ(EffectsOf(1531)[0]->GetX(), 400.0);
  EXPECT_EQ(EffectsOf(2581).size(), 1u) << "the second hit while one repeat is left";
  AtEnd(12);
  player_.UpdateMotion12();
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.m_repeatCount, 0);
  Show(12, 1, 1);
  player_.UpdateMotion12();
  ASSERT_EQ(EffectsOf(1531).size(), 2u);
  EXPECT_DOUBLE_EQ(EffectsOf(1531)[1]->GetX(), 650.0);
  AtEnd(12);
  player_.UpdateMotion12();
  EXPECT_EQ(player_.m_skillId, 0);
}

TEST_F(PlayerActionMotionTest, StepFourSlidesIntoMotion11WithTheListedKind) {
  own_.id_record_skill = 31105;
  for (int32_t skill : {31105, 31106}) {
    player_.m_skillId = skill;
    player_.m_actionStep = 4;
    player_.m_sliding = 0;
    player_.m_targetIds[5] = 7;
    // The slide starts at speed 30 with the motion still 12; the later Show(12, 3, 1) point hands
    // over to motion 11 with the speed and effect kind belonging to the skill.
    Show(12, 3, 2);
    player_.UpdateMotion12();
    EXPECT_EQ(player_.m_slideSpeed, 30.0f);
    EXPECT_EQ(player_.GetMotion(), 12);
    Show(12, 3, 1);
    player_.UpdateMotion12();
    EXPECT_EQ(player_.GetMotion(), 11);
    EXPECT_EQ(player_.m_slideSpeed, skill == 31105 ? 18.0f : 17.0f);
    EXPECT_EQ(player_.m_effectKind, skill == 31105 ? 1559 : 1205);
    // The handover also resets this target slot, which the loop fills with 7 beforehand.
    EXPECT_EQ(player_.m_targetIds[5], -1);
  }
}

TEST_F(PlayerActionMotionTest, EndChainsByStepAndFishingState) {
  struct Case {
    int32_t step, fishing;
    int32_t motion, stepAfter;
  };
  // Steps 26 and 27 move on to 27 and 30 as they enter motion 11, and 41 restarts motion 12 as
  // step 2. Step 3 branches on the fishing state: 0 ends the action with motion 9 and step 0,
  // while 1, 2 and 3 keep step 3 and lead to motions 10, 19 and 12.
  for (const Case& c :
       {Case{14, 0, 23, 14}, Case{18, 0, 11, 18}, Case{19, 0, 11, 19}, Case{26, 0, 11, 27},
        Case{27, 0, 11, 30}, Case{41, 0, 12, 2}, Case{42, 0, 13, 42}, Case{16, 0, 7, 0},
        Case{3, 0, 9, 0}, Case{3, 1, 10, 3}, Case{3, 2, 19, 3}, Case{3, 3, 12, 3}}) {
    player_.m_skillId = 500;
    player_.m_actionStep = c.step;
    player_.m_fishingState = static_cast<int8_t>(c.fishing);
    player_.m_sliding = 0;
    player_.SetAction(0);
    AtEnd(12);
    player_.UpdateMotion12();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.step << " " << c.fishing;
    EXPECT_EQ(player_.m_actionStep, c.stepAfter) << c.step;
    if (c.step == 16) {
      EXPECT_EQ(player_.m_airState, 5);
    }
  }
}

TEST_F(PlayerActionMotionTest, DashAtTheEndNeedsAMapView) {
  map_.has_map_view = false;
  player_.m_skillId = 51203;
  player_.m_actionStep = 18;
  AtEnd(12);
  player_.UpdateMotion12();
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_EQ(player_.m_sliding, 0) << "not even the slide";
  map_.has_map_view = true;
  player_.m_targetIds[0] = 60;
  // The refused call left the motion at its end, so no second AtEnd is needed: the same end step
  // now runs, starts motion 11 and raises the action step from 18 to 19.
  player_.UpdateMotion12();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(player_.m_actionStep, 19);
  EXPECT_EQ(player_.m_slideSpeed, 2.5f);
  EXPECT_DOUBLE_EQ(player_.GetX(), 460.0);
}

}  // namespace
}  // namespace vaelmoor
