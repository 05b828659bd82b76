/*
 * Flies lobbed and flat projectile kinds one update at a time and checks position, remaining
 * distance, motion and end of use. `Lob` sets up a flight whose length is already known, while the
 * target test starts from a bare `Parent` so that the first update has to work that length out.
 * The counter falls by the speed on each update, the arch is measured from it, and reaching the
 * aim point leads to the impact.
 */
#include "skills/lobbed_projectiles.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class LobbedProjectilesTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // These are the kinds the impact test expects to be created on landing.
    LoadSkillEffects({1790, 1967});
  }
  // A lob from (100, 300) aimed right at (300, 300): a flight of 200 at `speed`.
  jObject_Effect& Lob(int32_t kind, float speed = 20.0f) {
    jObject_Effect& e = Parent(kind, 100.0, 300.0);
    e.aimX = 300.0f;
    e.aimY = 300.0f;
    e.phase = 200;
    // The full length stays in `phase` while this counter runs down, so both must start at the
    // same 200.
    F::Counter(e) = 200;
    e.SetMoveDirection(300.0f, 300.0f);
    e.moveSpeed = speed;
    return e;
  }
};

// The height term shrinks with the counter's distance from half the flight. At 180 it is 80/100 of
// 30, so y rises by 24 to 276; at 80 it is 20/100 of 30, a drop of 6.
TEST_F(LobbedProjectilesTest, ArchClimbsThenFallsAndIsLevelAtTheMiddle) {
  jObject_Effect& e = Lob(1266);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 120.0);
  EXPECT_EQ(F::Counter(e), 180);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.0 + (80.0 / 100.0) * -30.0);  // climbing
  for (int32_t i = 0; i < 4; ++i) Update(e);
  EXPECT_EQ(F::Counter(e), 100);  // at the middle: no height term
  const double mid = e.GetY();
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetY(), mid + 6.0);  // coming down: 20 / 100 of 30
  EXPECT_EQ(e.IsLoop(), 1);
}

TEST_F(LobbedProjectilesTest, LandsOnItsPointIntoTheImpactAndEndsWhenItHasPlayed) {
  jObject_Effect& e = Lob(1268, 32.0f);
  // Six steps of 32 cover 192 of the 200, so the seventh would overshoot; the position is set to
  // the aim point exactly.
  for (int32_t i = 0; i < 7; ++i) Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.0);
  EXPECT_EQ(e.GetScale(), 4.5f);
  e.SetLoop(1);
  Show(e, 1, 2, 1);
  Update(e);
  EXPECT_EQ(e.IsLoop(), 0);
  EXPECT_EQ(e.inUse, 1);
  e.SetDelay(0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(e.moveSpeed, 0.0f);

  jObject_Effect& quick = Lob(1928);
  Show(quick, 1, 2, 3);
  Update(quick);
  EXPECT_EQ(quick.inUse, 0);  // its last frame, delay or not
}

TEST_F(LobbedProjectilesTest, ShortOrStillFlights) {
  jObject_Effect& below = Lob(1266);
  // A flight of zero length has no middle to measure the arch from, and must still land in a
  // single update.
  below.phase = 0;  // the landing point right below
  F::Counter(below) = 0;
  below.aimX = 100.0f;
  below.aimY = 400.0f;
  Update(below);
  EXPECT_EQ(below.GetMotion(), 1);
  EXPECT_DOUBLE_EQ(below.GetY(), 400.0);

  jObject_Effect& still = Lob(1266, 0.0f);
  for (int32_t i = 0; i < 5; ++i) Update(still);
  EXPECT_EQ(still.GetMotion(), 0);
  EXPECT_DOUBLE_EQ(still.GetX(), 100.0);

  // Acceleration would give 31 + 5 = 36, but the speed is held at 32.
  jObject_Effect& fast = Lob(1266, 31.0f);
  fast.accel = 5.0f;
  Update(fast);
  EXPECT_EQ(fast.moveSpeed, 32.0f);
}

// The acquiring update spends itself on the target: it stores the distance 500 - 100 = 400 and
// clears the target kind, and only the next update moves.
TEST_F(LobbedProjectilesTest, AcquiresItsTargetWithoutMovingThenFlies) {
  Monster(0, 512, 500.0, 300.0);
  jObject_Effect& e = Parent(1941, 100.0, 300.0);
  e.targetKind = 2;
  e.targetId = 512;
  e.moveSpeed = 20.0f;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  EXPECT_EQ(e.targetKind, 0);
  EXPECT_EQ(e.phase, 400);
  EXPECT_EQ(F::Counter(e), 400);
  EXPECT_EQ(e.workB, 400);
  EXPECT_EQ(e.aimX, 500.0f);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 120.0);

  jObject_Effect& blind = Parent(1942, 100.0, 300.0);
  blind.targetKind = 2;
  blind.targetId = -1;
  Update(blind);
  EXPECT_EQ(blind.inUse, 0);  // a monster is in use

  jObject_Effect& waiting = Parent(1943, 100.0, 300.0);
  waiting.targetKind = 1;
  waiting.targetId = 99;
  Update(waiting);
  EXPECT_EQ(waiting.inUse, 1);
  EXPECT_EQ(waiting.targetKind, 1);
}

TEST_F(LobbedProjectilesTest, ImpactEffectsOfTheirKinds) {
  jObject_Effect& e = Lob(1956, 32.0f);
  e.SetLink(31000, 2);
  // The effect ends on landing, so the loop stops there instead of updating an ended effect.
  for (int32_t i = 0; i < 7 && e.inUse != 0; ++i) Update(e);
  EXPECT_EQ(e.inUse, 0);
  auto made = Made(1967);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 300.0);
  EXPECT_EQ(made[0]->fxState, 2);
  EXPECT_EQ(made[0]->skillId, 31000);

  jObject_Effect& big = Lob(1789);
  big.SetDirection(-1);
  big.moveSpeed = 7.0f;
  Show(big, 1, 2, 1);
  Update(big);
  made = Made(1790);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->moveSpeed, 7.0f);
  EXPECT_EQ(made[0]->GetDirection(), -1);
  EXPECT_EQ(made[0]->fxState, 2);
}

TEST_F(LobbedProjectilesTest, FlatShotsSlideUntilTheirLastFrame) {
  jObject_Effect& e = Parent(1946, 100.0, 300.0);
  e.moveSpeed = 20.0f;
  F::Counter(e) = 100;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 120.0);
  EXPECT_EQ(F::Counter(e), 80);
  // Motion 1 on its last frame ends the shot even with delay left.
  Show(e, 1, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  jObject_Effect& late = Parent(1962, 100.0, 300.0);
  late.moveSpeed = 20.0f;
  Show(late, 1, 0, 3);
  Update(late);
  EXPECT_DOUBLE_EQ(late.GetX(), 100.0);  // only in motion 0
}

}  // namespace
}  // namespace vaelmoor::test
