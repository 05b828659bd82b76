/*
 * Checks projectiles that wait, fly and use up a range kept in the counter that EffectHitFields
 * exposes. Shot places one at (500, 300) with a range and a speed; the tests then set its target,
 * phase or shown frame and run Update. What a spent range does depends on the kind and on whether
 * a target is set.
 */
#include "skills/ranged_projectiles.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class RangedProjectilesTest : public EffectKindTest {
 protected:
  jObject_Effect& Shot(int32_t kind, int32_t counter, float speed = 32.0f) {
    jObject_Effect& e = Parent(kind, 500.0, 300.0);
    F::Counter(e) = counter;
    e.moveSpeed = speed;
    return e;
  }
};

TEST_F(RangedProjectilesTest, WavesWaitOneUpdateLongerThanLongShots) {
  jObject_Effect& wave = Shot(1496, 100);
  wave.phase = 30;
  // The shot is built by hand in pool slot 398 and borrows the wave's sprite and motion set, so
  // both run side by side in one loop on the same frames.
  jObject_Effect& shot = PooledEffect(398, 1545, 500.0, 300.0);
  shot.sprite = wave.sprite;
  shot.motionSet = wave.motionSet;
  shot.active = 0;
  shot.phase = 30;
  F::Counter(shot) = 100;
  int32_t wave_at = 0, shot_at = 0;
  for (int32_t n = 1; n <= 40; ++n) {
    Update(wave);
    Update(shot);
    if (wave_at == 0 && wave.GetMotion() == 1) wave_at = n;
    if (shot_at == 0 && shot.GetMotion() == 1) shot_at = n;
  }
  EXPECT_EQ(wave_at, 31);
  EXPECT_EQ(shot_at, 30);
}

TEST_F(RangedProjectilesTest, WaveFadesWhenItsRangeIsSpent) {
  // The range of 40 pays for one step of 32 and leaves 8. The second step would take it to -24,
  // but it stops at 0 and the fade starts.
  jObject_Effect& e = Shot(1497, 40);
  e.SetDirection(-1);
  Show(e, 1, 0, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 468.0);
  EXPECT_EQ(e.fading, 0);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
}

TEST_F(RangedProjectilesTest, LongShotWithATargetFollowsItsMoveVector) {
  jObject_Effect& e = Shot(1545, 100, 10.0f);
  e.targetKind = 2;
  e.dirX = 0.0f;
  e.dirY = 1.0f;
  Show(e, 1, 0, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 310.0);
  EXPECT_EQ(F::Counter(e), 90);
}

TEST_F(RangedProjectilesTest, ShortRangeShotsSwitchOrEndWhenSpent) {
  // After one update 8 of the 40 are left, so the motion is still 0; the next step spends the
  // rest.
  jObject_Effect& e = Shot(1882, 40);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 520.0);  // the point 20 ahead
  EXPECT_EQ(e.GetMotion(), 0);
  Update(e);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  Show(e, 1, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  jObject_Effect& once = Shot(1885, 0);
  Update(once);
  EXPECT_EQ(once.inUse, 0);

  jObject_Effect& held = Shot(1911, -5);
  held.targetKind = 1;
  held.targetId = 30;
  Update(held);
  EXPECT_EQ(held.inUse, 1);  // a spent negative range with a target never ends by itself
  EXPECT_DOUBLE_EQ(held.GetX(), 500.0);
}

TEST_F(RangedProjectilesTest, SeekerSwitchesOnAPlayerOnlyWithATargetId) {
  jObject_Player& p = Player(0, 30, 540.0, 300.0);
  p.sprite = Parent(1200).sprite;
  p.motionSet = Parent(1200).motionSet;
  p.SetAction(0);
  // The target id is not set here, so the player 40 ahead does not make this one switch.
  jObject_Effect& blind = Shot(1875, 1000);
  blind.active = 1;
  Update(blind);
  EXPECT_EQ(blind.GetMotion(), 0);

  jObject_Effect& seeker = Shot(1875, 1000);
  seeker.targetKind = 1;
  seeker.targetId = 30;
  Update(seeker);
  EXPECT_EQ(seeker.GetMotion(), 1);
  EXPECT_DOUBLE_EQ(seeker.GetX(), 532.0);  // the move still ran
}

}  // namespace
}  // namespace vaelmoor::test
