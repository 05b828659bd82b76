#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "support/effect_steering_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using Call = test::SkillEffectSpawnPortFake::Call;
using F = SkillEffectFields;

class PlayerSkillFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player_.serverId = 5;
    player_.layer = 1;
    player_.SetPos(300.0, 300.0);
    player_.m_attackSkillId = 700;
    player_.m_hitCount = 3;
    player_.m_skillStage = 2;
  }
  void TearDown() override { ResetObjectsState(); }

  test::ObjectPoolPortFake pool_;
  test::ParticleEmitPortFake particles_;
  test::EffectSteeringPortFake steering_;
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerSkillFramesTest, DefaultPairSetsUpTheFirstEffectAndLeavesAnOrdinarySecond) {
  player_.m_skillId = 12345;
  player_.m_effectKind = 1287;
  player_.m_effectKind2 = 1300;
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 44;
  player_.RunSkillEffectFrame();
  ASSERT_EQ(particles_.emissions.size(), 1u) << "the cast spark";
  EXPECT_EQ(particles_.emissions[0].kind, 1009);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.x, 330.0);
  EXPECT_EQ(e.y, 265.0);
  EXPECT_EQ(e.scale, 2.0f);
  EXPECT_EQ(e.targetKind, 2);
  EXPECT_EQ(e.targetId, 44);
  EXPECT_EQ(e.moveSpeed, 20.0f);
  ASSERT_EQ(steering_.homed.size(), 1u) << "kind 1287 homes";
  jObject_Effect& second = *spawner_.effects[1];
  EXPECT_EQ(second.targetKind, 0) << "a second kind other than 1271 is left as spawned";
  EXPECT_EQ(second.skillId, 0);
  EXPECT_EQ(F::ParamA(second), 0) << "no travel given";
}

TEST_F(PlayerSkillFramesTest, SecondEffectOfKind1271StandsOnTheChasedTargetOrAhead) {
  player_.m_skillId = 12345;
  player_.m_effectKind2 = 1271;
  player_.m_skillStage = 3;
  player_.RunSkillEffectFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u) << "the first kind 0 makes nothing";
  EXPECT_EQ(spawner_.effects[0]->x, 400.0);
  EXPECT_EQ(spawner_.effects[0]->moveSpeed, 0.0f);
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);
}

TEST_F(PlayerSkillFramesTest, SoulFormMakesNoSparkAndSoulWarriorSkillsTakeNoDefaultPair) {
  player_.m_soulForm = 1;
  player_.m_effectKind = 1500;
  struct Case {
    int32_t skill;
    size_t spawned;
  };
  for (const Case& c : {Case{2011, 0u}, Case{3047, 0u}, Case{2010, 1u}, Case{12345, 1u}}) {
    spawner_.effects.clear();
    player_.m_skillId = c.skill;
    player_.RunSkillEffectFrame();
    EXPECT_EQ(spawner_.effects.size(), c.spawned) << c.skill;
  }
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(PlayerSkillFramesTest, StraightVolleyShootsThreeWithGrowingRanges) {
  player_.m_skillId = 10312;
  player_.m_effectKind2 = 1400;
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 9;
  player_.RunSkillEffectFrame();
  ASSERT_EQ(spawner_.effects.size(), 3u);
  const int32_t ranges[] = {9, 19, 30};
  for (int i = 0; i < 3; ++i) {
    jObject_Effect& e = *spawner_.effects[static_cast<size_t>(i)];
    EXPECT_EQ(F::ParamA(e), ranges[i]) << i;
    EXPECT_EQ(e.moveSpeed, 8.0f);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.targetId, 9);
    EXPECT_EQ(F::HitCount(e), 1);
    EXPECT_EQ(e.x, 330.0);
    EXPECT_EQ(e.y, 315.0);
  }
  EXPECT_EQ(steering_.homed.size(), 3u);
}

TEST_F(PlayerSkillFramesTest, FollowUpsThatClearTheirKindSpawnOnce) {
  player_.m_skillId = 31310;
  player_.m_effectKind = 1500;
  player_.RunFollowUpFrame();
  player_.RunFollowUpFrame();
  EXPECT_EQ(spawner_.Of(Call::kSkill).size(), 2u);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->x, 319.0);
  EXPECT_EQ(spawner_.effects[0]->moveSpeed, 5.0f);
  EXPECT_EQ(player_.m_effectKind, 0);

  spawner_.effects.clear();
  player_.m_skillId = 31302;
  player_.m_effectKind2 = 1288;
  player_.direction = -1;
  player_.RunFollowUpFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.x, 282.0);
  ASSERT_NE(e.followEffect, nullptr);
  EXPECT_EQ(e.followEffect->x, 245.0);
  EXPECT_EQ(e.followEffect->IsLoop(), 0);
  EXPECT_EQ(player_.m_effectKind2, 0);
}

TEST_F(PlayerSkillFramesTest, SoulCastSpawnsWithoutItsOwnSoundOnlyInSoulForm) {
  player_.m_skillId = 2011;
  player_.m_effectKind = 1500;
  player_.RunFollowUpFrame();
  EXPECT_TRUE(spawner_.requests.empty());
  player_.m_soulForm = 1;
  player_.RunFollowUpFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->skillId, 2011);
}

}  // namespace
}  // namespace vaelmoor
