/*
 * Checks where the second effects of the 31xxx skills, and of 32208, start, where they aim and how
 * many there are. The caster stands at x 400 unless a test moves it, so the expected places read
 * as offsets from there. The fakes for finding and steering decide whether a target exists, which
 * picks between a spot ahead of the caster and the target's own place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/second_effect_fixture.h"

namespace vaelmoor {
namespace {

class SecondEffects31Test : public test::SecondEffectTest {};

TEST_F(SecondEffects31Test, Skill31407StaysTwentyInsideTheMap) {
  struct Case {
    double x;
    int8_t facing;
    int8_t stage;
    double want;
  };
  // The first two cases land beyond the limits and are pulled back to 20 and 2028. The third is
  // well inside the map and shows the plain offset, 400 + 100 = 500.
  for (const Case& c :
       {Case{10.0, -1, 1, 20.0}, Case{2040.0, 1, 2, 2028.0}, Case{400.0, 1, 2, 500.0}}) {
    Clear();
    player_.SetPos(c.x, 300.0);
    player_.SetDirection(c.facing);
    player_.m_skillStage = c.stage;
    Fire(31407);
    jObject_Effect& e = OneShot();
    EXPECT_DOUBLE_EQ(e.GetX(), c.want) << c.x;
    EXPECT_EQ(e.moveSpeed, 5.0f);
    EXPECT_EQ(e.alpha, 1.0f);
  }
}

// At stage 1 without a target, start and aim are the same point. The zero distance must give the
// direction (0, 0), not NaN. Stage 3 aims 100 ahead, so the direction becomes 1 along x and ParamB
// holds that distance of 100.
TEST_F(SecondEffects31Test, Skill31208AimsFromTheCasterWithoutNaN) {
  for (int32_t skill : {31208, 32208}) {
    Clear();
    player_.m_skillStage = 1;
    Fire(skill);
    jObject_Effect& still = OneShot();
    EXPECT_EQ(F::TargetX(still), 400.0f) << "no target and S 1: the caster's own place";
    EXPECT_EQ(F::ParamA(still), 0);
    EXPECT_EQ(F::ParamC(still), 0);
    EXPECT_FALSE(std::isnan(still.dirX));
    EXPECT_EQ(still.dirX, 0.0f);
    EXPECT_EQ(still.dirY, 0.0f);

    Clear();
    player_.m_skillStage = 3;
    Fire(skill);
    jObject_Effect& e = OneShot();
    EXPECT_EQ(F::TargetX(e), 500.0f);
    EXPECT_EQ(St::StartX(e), 400.0f);
    EXPECT_EQ(F::ParamB(e), 100);
    EXPECT_FLOAT_EQ(e.dirX, 1.0f);
    EXPECT_EQ(e.moveSpeed, 15.0f);
  }
}

TEST_F(SecondEffects31Test, Skill31409FansFourShotsWhateverTheHits) {
  // A count of 9 shows that the hits do not set the number of shots; each shot carries a count of
  // 1 instead.
  player_.m_hitCount = 9;
  Fire(31409);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 4u);
  // The headings are kept unreduced. 495 is 360 + 135 and 405 is 360 + 45, so the four shots cover
  // the diagonals 225, 135, 45 and 315.
  const int32_t headings[] = {225, 495, 405, 315};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(St::MoveAngle(*shots[i]), headings[i]);
    EXPECT_EQ(F::HitCount(*shots[i]), 1);
    EXPECT_EQ(F::ParamA(*shots[i]), i);
    EXPECT_EQ(shots[i]->moveSpeed, 150.0f);
  }
}

// Facing left, the shots start at x 310, 210, 110 and 10. Each has its target straight below, from
// y 100 to y 300, and ParamA rises by 3 a shot.
TEST_F(SecondEffects31Test, Skill31403DropsARowAhead) {
  player_.SetDirection(-1);
  Fire(31403);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 4u);
  for (int32_t n = 0; n < 4; ++n) {
    EXPECT_DOUBLE_EQ(shots[n]->GetX(), 400.0 - (90 + 100 * n));
    EXPECT_DOUBLE_EQ(shots[n]->GetY(), 100.0);
    EXPECT_EQ(shots[n]->targetX, static_cast<float>(shots[n]->GetX()));
    EXPECT_EQ(shots[n]->targetY, 300.0f);
    EXPECT_EQ(F::ParamA(*shots[n]), 3 * n);
  }
}

// Without a target the spot is 130 ahead, at x 530, and the effect starts 300 behind that spot, at
// 230. With one found, it stands right at the found place.
TEST_F(SecondEffects31Test, Skill31504DropsOntoASpotAheadOrStaysOnTheTarget) {
  Fire(31504);
  jObject_Effect& e = OneShot();
  EXPECT_DOUBLE_EQ(e.GetX(), 530.0 - 300.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 279.0);
  EXPECT_EQ(e.targetY, 300.0f);
  EXPECT_EQ(F::ParamA(e), 0);

  Clear();
  steering_.found = true;
  steering_.standOnFound = true;
  steering_.foundAt = {610.0f, 290.0f};
  Fire(31504);
  EXPECT_DOUBLE_EQ(OneShot().GetX(), 610.0);
  EXPECT_EQ(F::ParamB(OneShot()), 0);
}

TEST_F(SecondEffects31Test, Skills31408And31109And31501) {
  Fire(31408);
  jObject_Effect& drop = OneShot();
  EXPECT_EQ(St::MoveAngle(drop), 270);
  EXPECT_EQ(drop.targetX, 500.0f);
  EXPECT_EQ(drop.targetY, 275.0f);
  EXPECT_DOUBLE_EQ(drop.GetX(), 400.0);

  Clear();
  Fire(31109);
  jObject_Effect& homing = OneShot();
  EXPECT_DOUBLE_EQ(homing.GetX(), 418.0);
  EXPECT_DOUBLE_EQ(homing.GetY(), 248.0);
  ASSERT_EQ(steering_.homed.size(), 1u);
  EXPECT_EQ(steering_.homed[0].range, 100.0f);
  EXPECT_EQ(steering_.homed[0].limit, 500.0f);

  Clear();
  // This skill passes the target on as it is. Kind 4 with id 10005 is not turned into kind 2 with
  // id 5, as the default projectile would do.
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = 10005;
  Fire(31501);
  jObject_Effect& kept = OneShot();
  EXPECT_EQ(kept.targetKind, 4) << "the caster's target unchanged";
  EXPECT_EQ(kept.targetId, 10005);
  EXPECT_EQ(kept.moveSpeed, 25.0f);
  EXPECT_DOUBLE_EQ(kept.GetX(), 420.0);

  Clear();
  Fire(31201);
  EXPECT_TRUE(spawner_.requests.empty());
}

}  // namespace
}  // namespace vaelmoor
