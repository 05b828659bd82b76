#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/skill_tables.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_skill_file.h"
#include "objects/skill_effect_fields.h"
#include "support/effect_steering_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using Call = test::SkillEffectSpawnPortFake::Call;
using F = SkillEffectFields;

// A player at (300, 300) facing right whose motion 20 is a one-tick frame followed by a
// three-tick frame with the impact code.
class PlayerImpactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::MotionSpec> specs(21, {u"m", {test::Frame(2), test::Frame(2)}});
    specs[20] = {u"hit", {test::Frame(1), test::Frame(3, 0, 0, 0, 2204)}};
    motions_ = test::MakeMotionSet(specs);
    map_.AddFloor(1, 0, 2048, 301);
    player_.motionSet = motions_.get();
    player_.layer = 1;
    player_.serverId = 31;
    player_.SetPos(300.0, 300.0);
    player_.m_attackSkillId = 900;
    player_.m_hitCount = 2;
    player_.m_skillLevel = 3;
  }
  void TearDown() override { ResetObjectsState(); }

  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::ObjectStagePortFake stage_;
  test::ParticleEmitPortFake particles_;
  test::EffectSteeringPortFake steering_;
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerImpactTest, ADelayThreeFrameFiresItsCodeOnceOnItsThirdTick) {
  player_.m_skillId = 12345;
  player_.m_spawnMode = 2;
  player_.m_effectKind = 2207;
  player_.SetAction(20);
  std::vector<size_t> hitsAfter;
  for (int tick = 0; tick < 6; ++tick) {
    player_.Process();
    hitsAfter.push_back(spawner_.Of(Call::kHit).size());
  }
  // Tick 1 ends the one-tick frame and begins the coded one (its counter loaded with 3); ticks
  // 1, 2 and 3 show it, and it fires on the third, when its counter reads 1. Held at the end of
  // the motion, it fires no more.
  EXPECT_EQ(hitsAfter, (std::vector<size_t>{0, 0, 1, 1, 1, 1}));
}

TEST_F(PlayerImpactTest, FallbackImpactNeedsSpawnModeTwoAndFallsBackToASkillEffect) {
  player_.m_skillId = 12345;
  player_.m_effectKind = 2211;
  player_.m_spawnMode = 0;
  player_.RunImpactFrame();
  EXPECT_TRUE(spawner_.requests.empty());

  player_.m_spawnMode = 2;
  player_.direction = -1;
  player_.m_isShadow = 1;
  player_.m_teamId = 4;
  player_.m_look1 = 9;
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& h = *spawner_.effects[0];
  EXPECT_EQ(h.typeId, 2211);
  EXPECT_EQ(h.GetDirection(), -1);
  EXPECT_EQ(F::FromShadow(h), 1);
  EXPECT_EQ(F::TeamId(h), 4);
  EXPECT_EQ(F::LookByte(h), 9);
  EXPECT_EQ(F::HitCount(h), 2);

  spawner_.effects.clear();
  spawner_.requests.clear();
  player_.m_effectKind = 1500;  // no hit effect of that kind: a skill effect stands in
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.Of(Call::kSkill).size(), 1u);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.x, 300.0);
  EXPECT_EQ(e.targetKind, 0);
  EXPECT_EQ(e.moveSpeed, 0.0f);
  EXPECT_EQ(e.GetDirection(), -1);
}

TEST_F(PlayerImpactTest, SkillsOfTheSixtiesSpawnOneHitAboveThatFadesIn) {
  player_.m_skillId = 61101;
  player_.m_effectKind = 2301;
  player_.m_spawnMode = 2;  // these end without the fallback
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& h = *spawner_.effects[0];
  EXPECT_EQ(h.y, 250.0);
  EXPECT_EQ(h.fading, 1);
  EXPECT_EQ(h.alphaStep, 5.0f);
}

TEST_F(PlayerImpactTest, AnAuraListedAlreadyIsNotShownTwiceButStillMarksTheAura) {
  player_.m_skillId = 31204;
  player_.m_effectKind = 2207;
  player_.m_spawnMode = 2;
  player_.RunImpactFrame();
  ASSERT_EQ(player_.m_auraEffects.size(), 1u);
  EXPECT_EQ(player_.m_auraEffects[0]->typeId, 2501);
  EXPECT_EQ(player_.m_auraEffects[0]->alphaStep, 30.0f);
  ASSERT_NE(player_.m_auraEffects[0]->followEffect, nullptr);
  EXPECT_EQ(player_.m_auraEffects[0]->followEffect->alpha, 10.0f);
  EXPECT_EQ(player_.m_auraActive, 1);
  EXPECT_EQ(spawner_.Of(Call::kHit).size(), 1u) << "the fallback runs after the aura";

  player_.m_auraActive = 0;
  player_.RunImpactFrame();
  EXPECT_EQ(player_.m_auraEffects.size(), 1u) << "the second aura is not listed";
  EXPECT_EQ(spawner_.Of(Call::kList).size(), 2u);
  EXPECT_EQ(player_.m_auraActive, 1);
  EXPECT_EQ(spawner_.Of(Call::kHit).size(), 2u);
}

TEST_F(PlayerImpactTest, SkillThreeThreeTenStandsFiftyToTheRightWhateverTheFacing) {
  player_.m_skillId = 33310;
  player_.m_effectKind = 2400;
  player_.m_effectKind2 = 1400;
  player_.direction = -1;
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.effects.size(), 2u);
  jObject_Effect& e = *spawner_.effects[1];
  EXPECT_EQ(e.typeId, 1400);
  EXPECT_EQ(e.x, 350.0);
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_EQ(F::ParamB(e), F::ParamA(*spawner_.effects[0]));
}

// The travel is the row value times 40 taken in double precision: a row of 0.175 travels 6, not
// the 7 a single-precision product rounds up to.
TEST_F(PlayerImpactTest, SkillThreeThreeTenTravelIsTruncatedFromTheDoubleProduct) {
  GetSkillTable().Clear();
  test::LoadSkill(33310, 2, 0.1, 0, 0.025);  // row 1 at level 3: 0.175
  player_.m_skillId = 33310;
  player_.m_effectKind2 = 1400;
  player_.RunImpactFrame();
  GetSkillTable().Clear();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(F::ParamA(*spawner_.effects[0]), 6);
}

TEST_F(PlayerImpactTest, AHitOfTheChainTakesAllSixTargets) {
  player_.m_skillId = 31311;
  player_.m_effectKind = 2222;
  player_.m_skillStage = -2;  // read unsigned: 254
  player_.m_targetKind = 2;
  player_.m_targetIds = {1, 2, 3, 4, 5, 6};
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& h = *spawner_.effects[0];
  EXPECT_EQ(h.targetKind, 2);
  EXPECT_EQ(h.targetId, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(F::TargetSlot(h, i), i + 2);
  EXPECT_EQ(F::ParamA(h), 254);
}

TEST_F(PlayerImpactTest, ASparkOfTheFortiesLandsOnTheChasedTargetOrAhead) {
  player_.m_skillId = 41103;
  player_.m_effectKind = 1300;
  player_.m_effectKind2 = 1301;
  player_.m_skillStage = 3;
  player_.RunImpactFrame();
  ASSERT_EQ(spawner_.effects.size(), 2u);
  EXPECT_EQ(spawner_.effects[0]->x, 300.0 + 2 * 50.0) << "no target found: ahead by the stage";
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);
  EXPECT_EQ(spawner_.effects[1]->moveSpeed, 20.0f);
  EXPECT_EQ(F::ParamA(*spawner_.effects[1]), 100);

  steering_.found = true;
  spawner_.effects.clear();
  player_.RunImpactFrame();
  ASSERT_FALSE(spawner_.effects.empty());
  EXPECT_EQ(steering_.chased.size(), 2u);
  EXPECT_EQ(spawner_.effects[0]->x, 0.0) << "it stands where the chase found the target";
}

// The effects that take the skill's record carry its effect byte (the hit kind a struck
// character reads), beside its value; the spawn's own byte stays without a record.
TEST_F(PlayerImpactTest, RecordedImpactEffectsTakeTheRecordsEffectByte) {
  struct Case {
    int32_t skill;
    int16_t kind;
    int16_t kind2;
    size_t effect;  // which of the made effects takes the record
  };
  const Case cases[] = {
      {33301, 2222, 1400, 1},  // hit then skill effect
      {53302, 2222, 1400, 1}, {53303, 1400, 0, 0},
      {62303, 1400, 0, 0},    {12345, 2211, 0, 0},  // the fallback's hit
      {12345, 1500, 0, 0},  // the fallback's skill effect when no hit could be made
  };
  for (const Case& c : cases) {
    GetSkillTable().Clear();
    test::LoadSkill(c.skill, 6, 1000, 0, 1.0, 7);
    player_.m_skillId = c.skill;
    player_.m_effectKind = c.kind;
    player_.m_effectKind2 = c.kind2;
    player_.m_spawnMode = 2;
    spawner_.effects.clear();
    player_.RunImpactFrame();
    ASSERT_GT(spawner_.effects.size(), c.effect) << c.skill << " " << c.kind;
    EXPECT_EQ(F::SkillRecordByte(*spawner_.effects[c.effect]), 7) << c.skill << " " << c.kind;

    GetSkillTable().Clear();
    spawner_.effects.clear();
    player_.RunImpactFrame();
    ASSERT_GT(spawner_.effects.size(), c.effect);
    EXPECT_EQ(F::SkillRecordByte(*spawner_.effects[c.effect]), 0) << "no record: " << c.skill;
  }
}

TEST_F(PlayerImpactTest, WithEffectsHiddenTheImpactSetsNothing) {
  spawner_.refuse = true;
  for (int32_t skill : {33309, 33301, 53302, 33310, 13208, 31204, 33203, 62303, 12345}) {
    player_.m_skillId = skill;
    player_.m_spawnMode = 2;
    player_.m_auraActive = 0;
    player_.RunImpactFrame();
    EXPECT_EQ(player_.m_auraActive, 0) << skill;
  }
  EXPECT_TRUE(spawner_.effects.empty());
  EXPECT_TRUE(player_.m_auraEffects.empty());
}

}  // namespace
}  // namespace vaelmoor
