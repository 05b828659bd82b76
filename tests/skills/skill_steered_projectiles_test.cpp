/*
 * Flies projectile effects one Update at a time and checks how skill id, remaining distance, phase
 * and target decide each step. Shot sets up a flight from (100, 100) at speed 32, and a flight
 * step takes those 32 off the distance kept in F::Counter. Y grows downward, so a negative aim
 * points up. The wobble turn is shared between projectiles, which makes the order of Update calls
 * matter.
 */
#include "skills/skill_steered_projectiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class SkillSteeredProjectilesTest : public EffectKindTest {
 protected:
  jObject_Effect& Shot(int32_t skill, int32_t counter, int32_t kind = 10001) {
    jObject_Effect& e = Parent(kind, 100.0, 100.0);
    F::Counter(e) = counter;
    e.moveSpeed = 32.0f;
    e.skillId = skill;
    return e;
  }
  // The aim's height of the last step: the unit vector's sign times 20 (or 0).
  static int32_t AimSide(const jObject_Effect& e) {
    // The band of 0.01 lets a level step with a tiny float remainder still count as 0.
    return e.dirY < -0.01f ? -1 : (e.dirY > 0.01f ? 1 : 0);
  }
};

TEST_F(SkillSteeredProjectilesTest, WobbleATakesTurnsAboveAndBelow) {
  jObject_Effect& e = Shot(10503, 1000);
  std::vector<int32_t> sides;
  std::vector<float> angles;
  for (int32_t i = 0; i < 4; ++i) {
    Update(e);
    sides.push_back(AimSide(e));
    angles.push_back(e.GetAngle());
  }
  EXPECT_EQ(sides, (std::vector<int32_t>{-1, 1, -1, 1}));
  // The first step takes 0.2 off the angle and the second adds it back, so the sum is only near 0.
  EXPECT_FLOAT_EQ(angles[0], -0.2f);
  EXPECT_NEAR(angles[1], 0.0f, 1e-6f);
  EXPECT_EQ(e.IsLoop(), 1);

  // Two in flight share the toggle.
  jObject_Effect& other = PooledEffect(398, 10001, 100.0, 100.0);
  // Four steps have brought the toggle back to its start, so e goes up and this one takes the next
  // turn, down. With a toggle for each projectile both would go up.
  F::Counter(other) = 1000;
  other.moveSpeed = 32.0f;
  other.skillId = 10503;
  Update(e);
  Update(other);
  EXPECT_EQ(AimSide(e), -1);
  EXPECT_EQ(AimSide(other), 1);
}

TEST_F(SkillSteeredProjectilesTest, WobbleBCyclesUpDownLevel) {
  jObject_Effect& e = Shot(13502, 1000);
  std::vector<int32_t> sides;
  for (int32_t i = 0; i < 6; ++i) {
    Update(e);
    sides.push_back(AimSide(e));
  }
  EXPECT_EQ(sides, (std::vector<int32_t>{-1, 1, 0, -1, 1, 0}));
}

TEST_F(SkillSteeredProjectilesTest, OtherSkillsDiveBelowOneHundredFifty) {
  jObject_Effect& e = Shot(77, 180);
  e.SetDirection(-1);
  Update(e);  // 148 left after a level step
  EXPECT_DOUBLE_EQ(e.GetY(), 100.0);
  EXPECT_EQ(F::Counter(e), 148);
  // The limit is tested before the step: 180 still flew level, while 148 is under 150 and dives.
  Update(e);
  EXPECT_FLOAT_EQ(e.GetAngle(), -3.0f);
  EXPECT_GT(e.GetY(), 100.0);

  // Skill 10505 starts under 150 as well but stays level.
  jObject_Effect& level = Shot(10505, 100);
  Update(level);
  EXPECT_DOUBLE_EQ(level.GetY(), 100.0);
}

TEST_F(SkillSteeredProjectilesTest, FlightEndsInTheFrameItsDistanceIsUsedUpWithOneParticle) {
  ParticleEmitPortFake particles;
  jObject_Effect& e = Shot(13506, 40);
  Update(e);
  EXPECT_TRUE(particles.emissions.empty());
  // Only 8 of the 40 are left, yet the last step is a full one: the particle appears at 100 + 2 x
  // 32 = 164.
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  ASSERT_EQ(particles.emissions.size(), 1u);
  EXPECT_EQ(particles.emissions[0].kind, 1015);
  EXPECT_FLOAT_EQ(particles.emissions[0].x, 164.0f);

  jObject_Effect& idle = Shot(77, 0);
  Update(idle);
  EXPECT_EQ(idle.inUse, 1);  // no distance: waits for another rule
  EXPECT_DOUBLE_EQ(idle.GetX(), 100.0);
}

TEST_F(SkillSteeredProjectilesTest, LockedPointWaitsHoldsThenFliesToItsPoint) {
  jObject_Effect& e = Shot(32508, 400);
  e.phase = 2;
  e.targetKind = 2;
  e.targetId = 9;
  jObject_Monster& m = Monster(0, 9, 300.0, 100.0);
  m.inUse = 0;  // found all the same
  Update(e);
  Update(e);
  EXPECT_EQ(F::Counter(e), 400);
  // After two waiting frames each holding frame takes 20: 400, 380, 360. At exactly 360 it still
  // holds once more.
  Update(e);
  Update(e);
  EXPECT_EQ(F::Counter(e), 360);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  Update(e);
  EXPECT_EQ(F::Counter(e), 340);
  Update(e);  // below 360: the flight
  EXPECT_DOUBLE_EQ(e.GetX(), 132.0);
  EXPECT_EQ(e.GetDirection(), 1);

  jObject_Effect& odd = Shot(32508, 300);
  odd.subKind = 7;  // no step for this special id: ends at once
  Update(odd);
  EXPECT_EQ(odd.inUse, 0);

  jObject_Effect& origin = Shot(32508, 300);
  origin.targetKind = 4;
  Update(origin);
  EXPECT_LT(origin.GetX(), 100.0);  // toward (0, 0)
  EXPECT_LT(origin.GetY(), 100.0);
}

TEST_F(SkillSteeredProjectilesTest, HomingOnTheLocalPlayerEndsAFrameLater) {
  own_->SetPos(200.0, 135.0);
  Player(0, 30, 200.0, 135.0);
  std::vector<int32_t> frames;
  // Both targets stand on the same spot, so the extra frame comes from the id alone. The limit of
  // 20 ends the loop if a shot misses.
  for (int16_t id : {static_cast<int16_t>(kOwnId), static_cast<int16_t>(30)}) {
    jObject_Effect& e = Shot(77, 1000);
    e.targetKind = 1;
    e.targetId = id;
    int32_t n = 0;
    while (e.inUse != 0 && n < 20) {
      Update(e);
      ++n;
    }
    frames.push_back(n);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{5, 4}));
}

TEST_F(SkillSteeredProjectilesTest, HeldMonsterKeepsTheFlightGoing) {
  jObject_Monster& m = Monster(0, 9, 100.0, 135.0);
  m.SetAction(8);
  jObject_Effect& e = Shot(13506, 1000);
  e.targetKind = 2;
  e.targetId = 9;
  e.phase = 1;
  Update(e);
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(e.inUse, 1);
  // The monster left its action in the first step, so nothing prolongs the flight now.
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
