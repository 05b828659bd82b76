/*
 * Runs moving skill effects one update at a time and checks how each kind flies, arrives, makes
 * its follow-up and ends. Flier() sets a budget in workA, a speed and a point to move to. Many
 * kinds spend the budget by the distance they move, while others use workA as a countdown or a
 * phase, or end on arrival whatever it holds. Follow-up effects are looked up with Made(),
 * particles through a recording port.
 */
#include "skills/moving_skill_effects.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

class MovingSkillEffectsTest : public EffectKindTest {
 protected:
  // A flier of `kind` at (500, 300) with `budget` and `speed`, aimed at (x, y).
  jObject_Effect& Flier(int32_t kind, int32_t budget, float speed, float x, float y) {
    jObject_Effect& e = Parent(kind);
    e.workA = budget;
    e.moveSpeed = speed;
    e.SetMoveTarget(x, y);
    return e;
  }
  // Updates until the effect ends; the number of updates, or -1 after `limit`.
  static int32_t UpdatesUntilEnd(jObject_Effect& e, int32_t limit = 200) {
    // Counts from this call on, so updates a test has already run are not included.
    for (int32_t n = 1; n <= limit; ++n) {
      Update(e);
      if (e.inUse == 0) return n;
    }
    return -1;
  }
};

TEST_F(MovingSkillEffectsTest, BoltBudgetEndsAfterFourStepsOrWaitsAtItsPoint) {
  // The budget runs 100, 68, 36, 4 and then below zero: the fourth step ends the bolt, three after
  // the one made here.
  jObject_Effect& bolt = Flier(1239, 100, 32.0f, 1500.0f, 300.0f);
  Update(bolt);
  EXPECT_EQ(bolt.workA, 68);
  EXPECT_DOUBLE_EQ(bolt.GetX(), 532.0);
  EXPECT_EQ(bolt.IsLoop(), 1);
  EXPECT_NEAR(bolt.GetAngle(), 0.0f, 0.01f);  // straight to the right: 90 - 90 (3.1415 for pi)
  EXPECT_EQ(UpdatesUntilEnd(bolt), 3);

  // The point is 10 away, so the step of 32 is cut to 10 and the budget pays only for that: 100 -
  // 10 = 90.
  jObject_Effect& near = Flier(1253, 100, 32.0f, 510.0f, 300.0f);
  Update(near);
  Update(near);
  EXPECT_EQ(near.workA, 90);  // arrived: it moves 0 and keeps its budget
  EXPECT_EQ(near.inUse, 1);
}

TEST_F(MovingSkillEffectsTest, Bolt1234FadesUnder150AndEndsOnArrival) {
  // 200 - 32 = 168 is still above 150; the next step leaves 136 and starts the fade.
  jObject_Effect& e = Flier(1234, 200, 32.0f, 1500.0f, 300.0f);
  Update(e);
  EXPECT_EQ(e.workA, 168);
  EXPECT_EQ(e.fading, 0);
  Update(e);
  EXPECT_EQ(e.workA, 136);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);

  // Already on its point, it ends in the first update with nearly all its budget unspent.
  jObject_Effect& there = Flier(1234, 900, 32.0f, 500.0f, 300.0f);
  Update(there);
  EXPECT_EQ(there.inUse, 0);
}

TEST_F(MovingSkillEffectsTest, RushingShotFliesAheadAtItsCastersHeight) {
  // The caster stands 50 higher than the shot: x runs on from the shot's own 500 to 468, but y is
  // taken from the caster.
  own_->SetPos(400.0, 250.0);
  jObject_Effect& e = Parent(1203);
  e.workA = 50;
  e.moveSpeed = 32.0f;
  e.SetDirection(-1);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 468.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 250.0);
  Update(e);
  EXPECT_EQ(e.workA, 0);  // 18 - 32 is below 1
  const double x = e.GetX();
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), x);
}

TEST_F(MovingSkillEffectsTest, LandingShotTakesItsSecondMotionAndMakesItsFollowUp) {
  LoadSkillEffects({1590});
  // 40 - 32 leaves 8, so the second update lands the shot. The follow-up appears in that update,
  // at the landing place, with the skill link but no target and no speed.
  jObject_Effect& e = Flier(1589, 40, 32.0f, 1500.0f, 300.0f);
  e.SetLink(31400, 2);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 0);
  EXPECT_TRUE(Made(1590).empty());
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  const auto made = Made(1590);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), e.GetX());
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(made[0]->targetId, -1);
  EXPECT_EQ(made[0]->skillId, 31400);
  EXPECT_EQ(made[0]->moveSpeed, 0.0f);
  // With 2 as the last argument the second motion outlasts the update; with 1 it is over and the
  // effect ends, without making another 1590.
  Show(e, 1, 2, 2);
  Update(e);
  EXPECT_EQ(e.inUse, 1);
  Show(e, 1, 2, 1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(Made(1590).size(), 1u);
}

TEST_F(MovingSkillEffectsTest, ForwardShotRunsItsBudgetThenPlaysItsEnd) {
  jObject_Effect& e = Parent(1864);
  e.workA = 40;
  e.moveSpeed = 20.0f;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 520.0);
  EXPECT_EQ(e.GetMotion(), 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  Show(e, 1, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(MovingSkillEffectsTest, HomingDartBurstsIntoAParticleOnArrival) {
  ParticleEmitPortFake particles;
  // The point is 25 below: steps of 10, 10 and 5, so the third update arrives. The budget of 0
  // does not stop this kind.
  jObject_Effect& e = Flier(1218, 0, 10.0f, 500.0f, 325.0f);
  e.layer = 2;
  e.SetDirection(-1);
  Update(e);
  Update(e);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_TRUE(particles.emissions.empty());
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  ASSERT_EQ(particles.emissions.size(), 1u);
  const auto& p = particles.emissions[0];
  EXPECT_EQ(p.kind, 1015);
  EXPECT_FLOAT_EQ(p.y, 325.0f);
  EXPECT_EQ(p.layer, 2u);
  EXPECT_FLOAT_EQ(p.angle, e.GetAngle());
  EXPECT_FLOAT_EQ(p.scale, 0.7f);
  EXPECT_EQ(p.facing, -1);
}

TEST_F(MovingSkillEffectsTest, GliderSpawnsItsStrikeOnceWhenItArrives) {
  LoadSkillEffects({1248});
  jObject_Effect& e = Flier(1247, 0, 32.0f, 540.0f, 300.0f);
  e.fxState = 3;
  e.attackPower = 61;
  e.targetKind = 2;
  e.targetId = 8;
  Update(e);  // onto the point
  EXPECT_TRUE(Made(1248).empty());
  Update(e);  // the step that moves nothing reports the arrival
  Update(e);
  const auto made = Made(1248);
  // The strike takes over the glider's attack power and target, while the glider's own fxState
  // drops from 3 to 0.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->attackPower, 61);
  EXPECT_EQ(made[0]->targetKind, 2);
  EXPECT_EQ(made[0]->targetId, 8);
  EXPECT_EQ(made[0]->workA, 1);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 540.0);
  EXPECT_EQ(e.fxState, 0);
}

TEST_F(MovingSkillEffectsTest, TransparentFadingFlightWaitsSeventeenFramesThenFlies) {
  jObject_Effect& e = Flier(1311, 0, 16.0f, 900.0f, 300.0f);
  e.alpha = 0.0f;
  // Sixteen updates only raise alpha; the seventeenth brings it to 255 and already makes the first
  // step of 16.
  for (int32_t n = 0; n < 16; ++n) Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  Update(e);
  EXPECT_EQ(e.alpha, 255.0f);
  EXPECT_DOUBLE_EQ(e.GetX(), 516.0);
}

TEST_F(MovingSkillEffectsTest, CirclingSpiritSweepsHalfACircle) {
  jObject_Effect& e = Parent(1308);
  Show(e, 1, 0, 3);
  // For this kind workA is a phase, not a budget: 1 runs the sweep, while the 7 below ends the
  // effect in its first update.
  e.workA = 1;
  // 495 - 315 = 180 degrees, which at 10 a frame takes 18 updates.
  e.heading = 495;
  e.moveSpeed = 40.0f;
  // From 495 down by 10 a frame while above 315: 17 more positions, then the end.
  EXPECT_EQ(UpdatesUntilEnd(e), 18);

  jObject_Effect& odd = Parent(1308);
  Show(odd, 1, 0, 3);
  odd.workA = 7;
  Update(odd);
  EXPECT_EQ(odd.inUse, 0);
}

TEST_F(MovingSkillEffectsTest, WaitingDashCountsDownThenDashesToItsPoint) {
  // Here workA counts updates: two of them bring it to 0 without moving. The third starts the dash
  // with a step of 0.5, although moveSpeed was given as 0.
  jObject_Effect& e = Flier(1305, 2, 0.0f, 503.0f, 300.0f);
  Show(e, 1, 0, 3);
  Update(e);
  Update(e);
  EXPECT_EQ(e.workA, 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.5);
  EXPECT_EQ(e.GetMotion(), 1);
  // The limit lets a dash that never arrives fail the check below instead of looping forever.
  int32_t n = 0;
  while (e.GetMotion() == 1 && n++ < 20) Update(e);
  EXPECT_EQ(e.GetMotion(), 2);
  EXPECT_DOUBLE_EQ(e.GetX(), 503.0);
}

TEST_F(MovingSkillEffectsTest, TetheredSpiritEndsWhenItsCasterLeavesMotionTwo) {
  jObject_Effect& e = Parent(1309);
  Show(e, 1, 0, 3);
  // While the caster is in motion 2 the spirit is held at x 400, away from its start at 500;
  // motion 0 ends it in the next update.
  own_->m_ownMotion = 2;
  Update(e);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  own_->m_ownMotion = 0;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
