#include <gtest/gtest.h>

#include "objects/my_player_skill_effects_fixture.h"

namespace vaelmoor::test {
namespace {

using LaunchTest = SkillEffectsTest;

// Skill 2035 in soul form facing left at step 3 with column 5 at 12.5: the shot leaves the hand
// point at (int(X - 50), int(Y - 57)), faces left, flies at 12.5 and travels 150.
TEST_F(LaunchTest, SoulProjectileFromTheHandPoint) {
  Record(2035, 2.5, 0.0);
  Pending(2035, 0, 1631, 3, 1);
  Targets(2, {7});
  player_.m_soulForm = 1;
  player_.SetDirection(-1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_DOUBLE_EQ(e.GetX(), 450.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 243.0);
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_FLOAT_EQ(e.moveSpeed, 12.5f);
  EXPECT_EQ(e.workA, 150);
  EXPECT_EQ(e.workB, 150);
  EXPECT_EQ(e.targetKind, 2);
  EXPECT_EQ(e.targetId, 7);
}

// Rows that take fixed speeds or only change the facing, and the missing record.
TEST_F(LaunchTest, ProjectileRowsByEffectId) {
  struct Case {
    int32_t skill;
    int16_t effect;
    bool record;
    float speed;
    int32_t travel;
  };
  const Case cases[] = {
      {2043, 1653, true, 5003.0f, 0},  // column 5 at step 1: travel 0
      {2043, 1700, true, 17.0f, 0},    // another id flies at 17
      {3034, 1700, false, 17.0f, 0},   // no record: still 17
      {3032, 1662, false, 0.0f, 0},    // a column without the record: 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill * 10000 + c.effect);
    Clear();
    GetSkillTable().Clear();
    if (c.record) Record(c.skill, 1000.0, 1.0);
    Pending(c.skill, 0, c.effect, 1, 1);
    SpawnLaunchEffects(player_);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_FLOAT_EQ(spawner_.effects[0]->moveSpeed, c.speed);
    EXPECT_EQ(spawner_.effects[0]->workA, c.travel);
    EXPECT_EQ(spawner_.effects[0]->fading, 0);
  }
  // 2021 with an effect id of neither pair: only the facing is set, the spawner's speed stays.
  Clear();
  Pending(2021, 0, 1633, 3, 1);
  player_.SetDirection(-1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->GetDirection(), -1);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->moveSpeed, 20.0f);
}

// 3045 moves its shot to 100 above the feet; 3033 in normal form adds 50 whichever way.
TEST_F(LaunchTest, ProjectileStartPoints) {
  Pending(3045, 0, 1660, 2, 1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 500.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 200.1);

  Clear();
  Pending(3033, 0, 1660, 2, 1);
  player_.SetDirection(-1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 515.0);
}

// The default path: effect A from the hand, the marker 1271 on the target or 50 a step ahead.
TEST_F(LaunchTest, DefaultPathShotAndMarker) {
  Pending(1500, 1230, 1271, 3, 2);
  player_.SetDirection(-1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  jObject_Effect& shot = *spawner_.effects[0];
  EXPECT_DOUBLE_EQ(shot.GetX(), 470.0);
  EXPECT_DOUBLE_EQ(shot.GetY(), 265.1);
  EXPECT_FLOAT_EQ(shot.moveSpeed, 20.0f);
  EXPECT_EQ(shot.workA, 100);
  EXPECT_TRUE(steering_.homed.empty());  // 1230 takes no homing step
  jObject_Effect& marker = *spawner_.effects[1];
  EXPECT_DOUBLE_EQ(marker.GetX(), 400.0);
  EXPECT_DOUBLE_EQ(marker.GetY(), 300.1);
  EXPECT_FLOAT_EQ(marker.GetScale(), 2.0f);
  EXPECT_FLOAT_EQ(marker.moveSpeed, 0.0f);
  EXPECT_EQ(marker.targetKind, 0);
  EXPECT_EQ(marker.fxState, 2);

  // 1274 stands 30 above the feet at scale 2 whatever the facing.
  Clear();
  Pending(1500, 1274, 0, 3, 2);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 500.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 270.1);
}

// 10312 at step 4 travels 30, 60 and 90; at step 1 all three travel 0. Each takes a homing step.
TEST_F(LaunchTest, SkillTenThreeTwelveVolley) {
  for (const auto& [step, travels] :
       {std::pair<uint16_t, std::array<int32_t, 3>>{4, {30, 60, 90}}, {1, {0, 0, 0}}}) {
    SCOPED_TRACE(step);
    Clear();
    Pending(10312, 0, 1500, step, 1);
    SpawnLaunchEffects(player_);
    ASSERT_EQ(spawner_.effects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(spawner_.effects[i]->workA, travels[i]);
      EXPECT_FLOAT_EQ(spawner_.effects[i]->moveSpeed, 8.0f);
    }
    EXPECT_EQ(steering_.homed.size(), 3u);
  }
}

// 2013 spawns the consecutive ids and aims each at its own linked entry.
TEST_F(LaunchTest, SkillTwentyThirteenAimsPerEntry) {
  Pending(2013, 0, 1700, 2, 1);
  Targets(1, {3, 10005, -1});
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  EXPECT_EQ(spawner_.effects[0]->typeId, 1700);
  EXPECT_EQ(spawner_.effects[1]->typeId, 1701);
  EXPECT_EQ(spawner_.effects[2]->typeId, 1702);
  EXPECT_EQ(spawner_.effects[1]->targetKind, 2);
  EXPECT_EQ(spawner_.effects[1]->targetId, 5);
  EXPECT_EQ(spawner_.effects[2]->targetKind, 1);  // the player's kind
  EXPECT_EQ(spawner_.effects[2]->targetId, -1);
  for (const auto& e : spawner_.effects) {
    EXPECT_GE(e->fxIntD, 4);
    EXPECT_LE(e->fxIntD, 18);
  }
}

// 2014 without its target stands 200 ahead; 2024 at step 1 falls from behind and above.
TEST_F(LaunchTest, ChasingLaunchesWithoutTheirTarget) {
  Pending(2014, 0, 1700, 2, 1);
  player_.SetDirection(-1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 300.0);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->aimX, 300.0f);

  Clear();
  Pending(2024, 0, 1700, 1, 1);
  player_.SetDirection(1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->aimX, 500.0f);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 340.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), -89.9);
}

// 2022 tries three spawns even while effects are hidden; 2026's waits lie in 4..18.
TEST_F(LaunchTest, DelayedVolleys) {
  spawner_.refuse = true;
  Pending(2022, 0, 1700, 2, 1);
  SpawnLaunchEffects(player_);
  EXPECT_EQ(spawner_.Of(Call::kMine).size(), 3u);
  EXPECT_TRUE(spawner_.effects.empty());

  spawner_.refuse = false;
  Clear();
  Pending(2026, 0, 1700, 2, 1);
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  for (const auto& e : spawner_.effects) {
    EXPECT_GE(e->fxIntD, 4);
    EXPECT_LE(e->fxIntD, 18);
    EXPECT_EQ(e->IsVisible(), 0);
  }
}

// 3024 with monster targets: a listed monster earlier in the pool than the current entry is
// passed by; the rest take the shuffled offsets beside the player with falling speeds, and only
// the last gets column 5 and the travel. Hit counts beyond the five offsets place no more.
TEST_F(LaunchTest, SkillThirtyTwentyFourVolley) {
  Record(3024, 1000.0, 1.0);
  jObject_Monster& m3 = (*pools_.monsters)[2];
  m3.inUse = 1;
  m3.SetServerId(3);
  jObject_Monster& m7 = (*pools_.monsters)[5];
  m7.inUse = 1;
  m7.SetServerId(7);
  m7.SetPos(800.0, 300.0);
  Pending(3024, 0, 1700, 2, 3);
  Targets(2, {7, 3});
  SpawnLaunchEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 700.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 100.0);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->moveSpeed, 30.0f);
  EXPECT_FLOAT_EQ(spawner_.effects[1]->moveSpeed, 27.0f);
  EXPECT_FLOAT_EQ(spawner_.effects[2]->moveSpeed, 5003.0f);
  EXPECT_EQ(spawner_.effects[2]->workA, 50);

  Clear();
  Pending(3024, 0, 1700, 2, 9);
  Targets(1, {});
  SpawnLaunchEffects(player_);
  EXPECT_EQ(spawner_.effects.size(), 5u);

  Clear();
  Pending(3024, 0, 1700, 2, 0);
  SpawnLaunchEffects(player_);
  EXPECT_TRUE(spawner_.effects.empty());
}

}  // namespace
}  // namespace vaelmoor::test
