/*
 * Steps shots fired by a monster through single updates and compares counter, position, motion and
 * angle with values worked out by hand. The counter is the distance left: a step takes moveSpeed
 * off it, and spending it leads to the impact motion, to the end of the effect or, for some kinds,
 * to neither. Shot() builds the effect under the id kMob, and tests whose kind looks at its caster
 * also place a monster with that id.
 */
#include "skills/monster_projectiles.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class MonsterProjectilesTest : public EffectKindTest {
 protected:
  // Not a slot index: the free slots of the pool keep their own index as id.
  static constexpr int32_t kMob = 512;
  jObject_Effect& Shot(int32_t kind, int32_t counter, float speed, double x = 500.0,
                       double y = 300.0) {
    jObject_Effect& e = Parent(kind, x, y);
    e.serverId = kMob;
    e.fromMonster = 1;
    F::Counter(e) = counter;
    e.moveSpeed = speed;
    return e;
  }
};

TEST_F(MonsterProjectilesTest, StraightFlierSpendsItsDistanceThenShowsItsImpact) {
  jObject_Effect& e = Shot(3002, 300, 25.0f);
  // 300 - 11 x 25 = 25 leaves one step; the twelfth update spends it, turns to motion 1 and stands
  // at 500 + 12 x 25 = 800.
  for (int32_t i = 0; i < 11; ++i) Update(e);
  EXPECT_EQ(F::Counter(e), 25);
  EXPECT_EQ(e.GetMotion(), 0);
  EXPECT_EQ(e.IsLoop(), 1);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 800.0);
  Update(e);
  EXPECT_EQ(e.IsLoop(), 0);  // the impact plays once
  Show(e, 1, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  // Speed 0 with 300 left and speed 25 with nothing left both go to the impact in the first
  // update.
  for (const float speed : {0.0f, 25.0f}) {
    jObject_Effect& at_once = Shot(3002, speed == 0.0f ? 300 : 0, speed);
    Update(at_once);
    EXPECT_EQ(at_once.GetMotion(), 1) << speed;
  }

  jObject_Effect& ender = Shot(3060, 10, 25.0f);
  ender.SetAngle(20.0f);
  Update(ender);
  EXPECT_EQ(ender.inUse, 0);  // ends instead of an impact
  EXPECT_EQ(ender.GetAngle(), 0.0f);
}

TEST_F(MonsterProjectilesTest, ImpactEndsWithoutASecondMotion) {
  // The set has motion 0 only, so motion 1 lies past its end and the update must end the effect.
  // The effect holds a raw pointer, so the set has to outlive the update.
  const auto one = MakeMotionSet({{u"m0", {Frame(3), Frame(3)}}});
  jObject_Effect& e = Shot(3002, 0, 0.0f);
  e.motionSet = one.get();
  e.motion = 1;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(MonsterProjectilesTest, BigShotSpawnsItsSevenInItsFirstFrame) {
  LoadEffectPack(43, "data/obj/effect/mattack", {6529, 6530, 6531, 6532, 6533, 6534, 6535});
  Monster(0, kMob, 480.0, 300.0);
  jObject_Effect& e = Shot(6528, 2000, 12.0f);
  Update(e);
  EXPECT_EQ(F::Counter(e), 1988);
  struct Want {
    int32_t kind;
    double x, y;
    int8_t facing;
  };
  // Two columns, checked at their ends: 6529 to 6531 at x 502 facing right, 6532 to 6535 at x 262
  // facing left. Their workA is the full 2000, not the 1988 left after the first step.
  for (const Want w : {Want{6529, 502.0, 400.0, 1}, Want{6531, 502.0, 600.0, 1},
                       Want{6532, 262.0, 300.0, -1}, Want{6535, 262.0, 600.0, -1}}) {
    const auto made = Made(w.kind);
    ASSERT_EQ(made.size(), 1u) << w.kind;
    EXPECT_DOUBLE_EQ(made[0]->GetX(), w.x) << w.kind;
    EXPECT_DOUBLE_EQ(made[0]->GetY(), w.y) << w.kind;
    EXPECT_EQ(made[0]->GetDirection(), w.facing) << w.kind;
    EXPECT_EQ(made[0]->moveSpeed, 12.0f);
    EXPECT_EQ(made[0]->workA, 2000);
    EXPECT_EQ(made[0]->targetId, -1);
  }
  for (int32_t kind = 6529; kind <= 6535; ++kind) ASSERT_EQ(Made(kind).size(), 1u) << kind;

  jObject_Effect& other = Shot(6528, 2000, 11.0f);  // a first step of 11
  // The first shot's seven are still in use and Made would find them again, so they are released
  // before the second shot's update.
  for (int32_t kind = 6529; kind <= 6535; ++kind)
    for (jObject_Effect* m : Made(kind)) m->inUse = 0;
  Update(other);
  EXPECT_TRUE(Made(6532).empty());
}

TEST_F(MonsterProjectilesTest, ShotAtAPlayerAimsAboveItsPointAndEndsWithoutTargets) {
  Player(0, 30, 900.0, 300.0);
  jObject_Effect& e = Shot(3002, 500, 10.0f);
  e.targetKind = 1;
  e.targetId = 30;
  // The aim height 335 is flown 35 higher, at 300, so the shot moves level from 500 to 510.
  e.aimX = 600.0f;
  e.aimY = 335.0f;
  e.aimAngle = 90.0f;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 510.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.0);
  EXPECT_EQ(e.GetAngle(), 0.0f);

  // With its slot out of use, id 30 names no player: the 490 left is dropped at once and the
  // impact starts.
  g_pProject->players[0].inUse = 0;
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.GetMotion(), 1);

  jObject_Effect& line = Shot(3874, 15, 10.0f);
  line.targetKind = 1;
  line.targetId = kOwnId;
  line.active = 1;
  line.aimX = 600.0f;
  Monster(0, kMob, 100.0, 300.0);
  Update(line);
  Update(line);
  EXPECT_EQ(line.inUse, 0);
  EXPECT_EQ(line.active, 0);
}

TEST_F(MonsterProjectilesTest, SpinnerFollowsItsMonstersFacing) {
  jObject_Monster& m = Monster(0, kMob, 100.0, 300.0);
  m.SetDirection(-1);
  // Facing left, the angle goes to -15 and then back to 0 rather than on to -30. Facing right, two
  // steps of 15 add up to 30.
  jObject_Effect& e = Shot(6426, 1000, 5.0f);
  std::vector<float> angles;
  for (int32_t i = 0; i < 4; ++i) {
    Update(e);
    angles.push_back(e.GetAngle());
  }
  EXPECT_EQ(angles, (std::vector<float>{-15.0f, 0.0f, -15.0f, 0.0f}));
  m.SetDirection(1);
  Update(e);
  Update(e);
  EXPECT_EQ(e.GetAngle(), 30.0f);
}

TEST_F(MonsterProjectilesTest, HomingShotShortOfItsPointGrowsAndDrops) {
  // One step of 30 overruns the 20 left: x reaches 530, short of 550, and the counter shows 20 -
  // 30 = -10. The drop is 40 below the flight height of 335 - 35 = 300.
  jObject_Effect& e = Shot(3092, 20, 30.0f);
  e.aimX = 550.0f;
  e.aimY = 335.0f;
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.GetScale(), 2.0f);
  EXPECT_DOUBLE_EQ(e.GetX(), 530.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 340.0);
  EXPECT_EQ(F::Counter(e), -10);  // not reset
}

TEST_F(MonsterProjectilesTest, RunnerOfItsImpactKeepsGoingAfterItsDistance) {
  // The change to motion 1 refills the counter to 200. The later step of 20 comes although the
  // shot was given speed 0 and its counter is spent.
  jObject_Effect& e = Shot(3512, 0, 0.0f);
  Show(e, 0, 2, 2);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(F::Counter(e), 200);
  F::Counter(e) = 10;
  Update(e);
  Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.inUse, 1);
  const double x = e.GetX();
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), x + 20.0);
}

TEST_F(MonsterProjectilesTest, PointFliersFadeOnTheirPoint) {
  jObject_Effect& e = Shot(3446, 0, 32.0f);
  e.SetMoveTarget(510.0f, 300.0f);
  Update(e);
  EXPECT_EQ(e.alpha, 255.0f);
  Update(e);
  EXPECT_EQ(e.alpha, 241.0f);
  // The fade takes 14 an update (255 to 241), so 10 would go below zero; alpha stops at 0 and the
  // effect ends in the same update.
  e.alpha = 10.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 0.0f);
  EXPECT_EQ(e.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
