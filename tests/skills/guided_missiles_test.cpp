/*
 * Steps guided missile effects one Update at a time and checks their position, remaining path,
 * speed and end. F::Counter holds the path still to fly: flying uses it up, and at 0 a missile
 * changes to its impact motion or starts to fade, depending on its kind. The kind passed to
 * Missile selects the flight rule, while target, aim point and skill link are set on the effect
 * before the first Update.
 */
#include "skills/guided_missiles.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class GuidedMissilesTest : public EffectKindTest {
 protected:
  // Each missile starts at (100, 300), so the x values expected below are 100 plus the distance
  // flown.
  jObject_Effect& Missile(int32_t kind, int32_t counter, float speed) {
    jObject_Effect& e = Parent(kind, 100.0, 300.0);
    F::Counter(e) = counter;
    e.moveSpeed = speed;
    return e;
  }
};

TEST_F(GuidedMissilesTest, StraightGuidedMissileWaitsFliesAndImpacts) {
  jObject_Effect& e = Missile(1782, 100, 40.0f);
  // The phase delays the flight: two updates pass without movement and the third flies 40 pixels,
  // leaving 100 - 40 = 60. Two more updates take the path to 20 and then to 0, where it stops
  // instead of going negative.
  e.phase = 2;
  Update(e);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 140.0);
  EXPECT_EQ(F::Counter(e), 60);
  Update(e);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.GetMotion(), 1);
  Show(e, 1, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);  // the last frame, delay or not
}

TEST_F(GuidedMissilesTest, CappedPathAndGeometricSpeed) {
  jObject_Effect& capped = Missile(1533, 5000, 400.0f);
  Update(capped);
  EXPECT_EQ(F::Counter(capped), 300);  // cut to 500, then 200 to the forward point
  Update(capped);
  Update(capped);
  EXPECT_EQ(F::Counter(capped), 0);
  EXPECT_EQ(capped.GetMotion(), 1);

  jObject_Effect& faster = Missile(1494, 10000, 10.0f);
  faster.accel = 2.0f;
  Update(faster);
  EXPECT_EQ(faster.moveSpeed, 24.0f);  // (10 + 2) x 2
  Update(faster);
  EXPECT_EQ(faster.moveSpeed, 52.0f);
}

TEST_F(GuidedMissilesTest, ReachingItsTargetTakesTheTargetsXAndKeepsItsY) {
  Monster(0, 512, 150.0, 400.0);
  jObject_Effect& e = Missile(1783, 1000, 30.0f);
  e.targetKind = 2;
  e.targetId = 512;
  // The limit of 10 rounds makes a missile that never arrives fail the checks below instead of
  // looping forever.
  for (int32_t i = 0; i < 10 && e.GetMotion() == 0; ++i) Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 150.0);
  EXPECT_LT(e.GetY(), 400.0);

  // Neither id 99 exists, but the target kind decides what happens: with kind 1 the missile stays
  // in place and keeps its path, with kind 4 it flies on by its speed of 30.
  jObject_Effect& lost = Missile(1783, 1000, 30.0f);
  lost.targetKind = 1;
  lost.targetId = 99;
  Update(lost);
  EXPECT_DOUBLE_EQ(lost.GetX(), 100.0);
  EXPECT_EQ(F::Counter(lost), 1000);

  jObject_Effect& on = Missile(1783, 1000, 30.0f);
  on.targetKind = 4;
  on.targetId = 99;
  Update(on);
  EXPECT_DOUBLE_EQ(on.GetX(), 130.0);  // flies straight on
}

TEST_F(GuidedMissilesTest, ScaledMissileTakesItsFactorFromTheSkill) {
  LoadSkills({{31000, {{5, 0.5f}}}});
  jObject_Effect& e = Missile(1492, 100, 20.0f);
  e.SetLink(31000, 1);
  // The missile moves first and is scaled afterwards: it covers the full 20 pixels, then its speed
  // becomes 20 x 0.5 = 10. An unknown skill gives the factor 0, so the speed drops to 0.
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 120.0);
  EXPECT_EQ(e.moveSpeed, 10.0f);

  jObject_Effect& unknown = Missile(1493, 100, 20.0f);
  unknown.SetLink(77, 1);
  Update(unknown);
  EXPECT_EQ(unknown.moveSpeed, 0.0f);
}

TEST_F(GuidedMissilesTest, DashFadesWhenItsPathIsUsedUp) {
  jObject_Effect& e = Missile(1484, 40, 32.0f);
  // The path goes from 40 to 8, then to 0, and only the update that uses it up starts the fade.
  Update(e);
  EXPECT_EQ(e.fading, 0);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -15.0f);
}

TEST_F(GuidedMissilesTest, AimedMissileLaunchesThenFliesWithItsTrailAndFades) {
  ParticleEmitPortFake particles;
  jObject_Effect& e = Missile(1228, 500, 0.0f);
  e.aimX = 400.0f;
  e.aimY = 300.0f;
  // The launch motion is on its last frame, so the first Update only switches to the flight motion
  // and sets the speed to 15. Movement and the first trail particle follow on the second Update.
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.moveSpeed, 15.0f);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 115.0);
  ASSERT_EQ(particles.emissions.size(), 1u);  // startDelay 0
  EXPECT_EQ(particles.emissions[0].kind, 1033);
  EXPECT_EQ(e.phase, 1);
  Update(e);
  EXPECT_EQ(particles.emissions.size(), 1u);
  EXPECT_EQ(e.fading, 0);

  // This kind begins to fade on its first flying update, long before steps of 15 could use up a
  // path of 150.
  jObject_Effect& short_one = Missile(1343, 150, 15.0f);
  short_one.aimX = 400.0f;
  short_one.aimY = 300.0f;
  Show(short_one, 1, 0, 3);
  Update(short_one);
  EXPECT_EQ(short_one.fading, 1);
  EXPECT_EQ(short_one.alphaStep, -20.0f);
}

}  // namespace
}  // namespace vaelmoor::test
