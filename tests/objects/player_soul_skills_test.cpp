/*
 * Runs the skill-effect frame of a soul warrior and checks the effects it spawns: how many, where
 * they stand, and which delay, range, speed and target they carry. Each test sets fields on the
 * player, calls Run and reads the spawner fake's list. Whether a skill record is loaded matters,
 * because it can replace a built-in speed. Run empties the effect list but not the player, so soul
 * form, facing, hit count and targets carry over from one call to the next within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/skill_tables.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_skill_file.h"
#include "objects/skill_effect_fields.h"
#include "support/effect_steering_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using F = SkillEffectFields;

// A soul warrior at (300, 300) facing right; the skill-effect frame runs its skill's body.
class PlayerSoulSkillsTest : public test::ScratchDirTest {
 protected:
  PlayerSoulSkillsTest() {
    ResetGameDataState();
    player_.serverId = 6;
    player_.SetPos(300.0, 300.0);
    player_.m_skillLevel = 2;
    player_.m_skillStage = 3;
    player_.m_hitCount = 1;
  }
  ~PlayerSoulSkillsTest() override {
    ResetObjectsState();
    ResetGameDataState();
  }
  void Run(int32_t skill, int16_t kind2) {
    spawner_.effects.clear();
    player_.m_skillId = skill;
    player_.m_effectKind2 = kind2;
    player_.RunSkillEffectFrame();
  }

  // Members are destroyed in reverse order of declaration, so the player, declared last, goes away
  // before the fakes it was run against.
  test::ObjectPoolPortFake pool_;
  test::ParticleEmitPortFake particles_;
  test::EffectSteeringPortFake steering_;
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerSoulSkillsTest, SingleProjectileTakesItsPointRangeAndLevelSpeed) {
  // The loaded test record answers with row times 1000 plus level, so a speed of 5002 shows that
  // row 5 was read at level 2.
  test::LoadSkill(2033, 6);
  player_.direction = -1;
  Run(2033, 1500);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.x, 300.0 - 35.0);
  EXPECT_EQ(e.y, 300.0 - 35.0);
  EXPECT_EQ(F::ParamA(e), 150);
  EXPECT_EQ(F::ParamB(e), 150);
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_EQ(e.moveSpeed, 5002.0f) << "row 5 at level 2";

  player_.m_soulForm = 1;
  player_.direction = 1;
  Run(2033, 1500);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->x, 350.0);
  EXPECT_EQ(spawner_.effects[0]->y, 243.0);
}

// Where a soul-warrior skill's effect takes its record, it takes the record's effect byte too.
TEST_F(PlayerSoulSkillsTest, ARecordedSkillsEffectTakesTheRecordsEffectByte) {
  for (const int32_t skill : {3031, 2041}) {
    SCOPED_TRACE(skill);
    // The table is emptied on each pass so that only the skill under test has a record.
    GetSkillTable().Clear();
    test::LoadSkill(skill, 6, 1000, 0, 1.0, 7);
    player_.m_skillParamF = 2.5f;
    spawner_.effects.clear();
    player_.m_skillId = skill;
    player_.m_effectKind2 = 1500;
    player_.RunFrameEvent(1201);  // the skill-effect frame code
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(F::SkillRecordByte(*spawner_.effects[0]), 7);
    EXPECT_EQ(F::SkillParamF(*spawner_.effects[0]), 2.5f);
  }
}

TEST_F(PlayerSoulSkillsTest, AnOrdinaryKindKeepsWhatTheShotGaveIt) {
  Run(2021, 1633);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->moveSpeed, 20.0f);
  EXPECT_EQ(F::ParamA(*spawner_.effects[0]), 100);
}

TEST_F(PlayerSoulSkillsTest, SecondKindEffectStandsBesideTheHandsInSoulForm) {
  player_.m_soulForm = 1;
  Run(2011, 1700);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.x, 335.0);
  EXPECT_EQ(e.y, 243.0);
  EXPECT_EQ(e.moveSpeed, 17.0f);
  EXPECT_EQ(F::ParamA(e), 100);
}

TEST_F(PlayerSoulSkillsTest, ThreeEffectsPlayOnceWithTheirStartDelays) {
  Run(2022, 1700);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    jObject_Effect& e = *spawner_.effects[static_cast<size_t>(i)];
    // Delays are 0, 5 and 10, one step of 5 per effect.
    EXPECT_EQ(F::ParamC(e), 5 * i);
    EXPECT_EQ(F::ParamA(e), 200);
    EXPECT_EQ(e.IsLoop(), 0);
    EXPECT_EQ(e.x, 270.0) << "normal form: behind the hands";
    EXPECT_EQ(e.y, 320.0);
  }

  player_.m_soulForm = 1;
  player_.direction = -1;
  Run(2026, 1700);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  // Each effect stands 40 higher than the one before, which gives y 270, 230 and 190.
  const double rises[] = {-30.0, -70.0, -110.0};
  for (int i = 0; i < 3; ++i) {
    jObject_Effect& e = *spawner_.effects[static_cast<size_t>(i)];
    EXPECT_EQ(e.x, 170.0);
    EXPECT_EQ(e.y, 300.0 + rises[i]);
    // Skill 2026 is held only to a range of delays, 4 to 18 inclusive, not to fixed steps as skill
    // 2022 is.
    EXPECT_GE(F::ParamC(e), 4);
    EXPECT_LE(F::ParamC(e), 18);
  }
}

TEST_F(PlayerSoulSkillsTest, FallingStarsSlowDownAndOnlyTheLastTakesTheRecordsSpeed) {
  player_.m_targetKind = 1;
  player_.m_hitCount = 3;
  Run(3024, 1800);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  EXPECT_EQ(spawner_.effects[2]->moveSpeed, 24.0f) << "without a record";
  test::LoadSkill(3024, 6);
  Run(3024, 1800);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  // Each star is 3 slower than the one before, 30, 27, 24; the loaded record replaces only the
  // final 24.
  const float speeds[] = {30.0f, 27.0f, 5002.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(spawner_.effects[static_cast<size_t>(i)]->moveSpeed, speeds[i]) << i;
  }
  // With three hits the first star aims at 300 + 2 * 25 + 20 = 370.
  EXPECT_EQ(spawner_.effects[0]->targetX, 300.0f + (3 - 1) * 25 + 20) << "offset 0 comes first";
  EXPECT_EQ(F::ParamA(*spawner_.effects[2]), 100);

  // A hit count beyond the five offsets makes five stars, not more.
  player_.m_hitCount = 9;
  Run(3024, 1800);
  EXPECT_EQ(spawner_.effects.size(), 5u);
}

// Stars aimed at monsters follow the six target ids, one more than the five offsets of the
// others; a target id not found on the map leaves its star to the offsets.
TEST_F(PlayerSoulSkillsTest, FallingStarsAimedAtMonstersTakeAllSixTargets) {
  player_.m_targetKind = 2;
  player_.m_hitCount = 6;
  player_.m_targetIds = {101, 102, 103, 104, 105, 106};
  for (int32_t j = 0; j < 6; ++j) {
    // The monsters sit in every other slot, 0 to 10, so a target has to be found by its server id
    // and not by its position in the pool.
    jObject_Monster* monster = pool_.GetMonster(j * 2);
    monster->inUse = 1;
    monster->serverId = 101 + j;
    monster->SetPos(500.0 + 10 * j, 400.0);
  }
  Run(3024, 1800);
  ASSERT_EQ(spawner_.effects.size(), 6u);
  EXPECT_EQ(spawner_.effects[5]->targetX, 550.0f + 20)
      << "the sixth star lands on the sixth monster";

  // Slot 10 holds id 106, the last target; once it is free, the sixth star falls back to the
  // offsets, and there are only five.
  pool_.GetMonster(10)->inUse = 0;
  Run(3024, 1800);
  ASSERT_EQ(spawner_.effects.size(), 5u) << "five aimed, the sixth would need a sixth offset";
}

}  // namespace
}  // namespace vaelmoor
