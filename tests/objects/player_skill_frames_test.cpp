/*
 * Runs the skill steps that an animation frame triggers and checks the effects they make, mostly
 * by calling the two frame methods and once through RunFrameEvent with the codes 1201 and 1202.
 * The skill id picks the branch, and the caster's two effect kinds say what to spawn, with kind 0
 * giving no effect. Fakes for the pool, particles, steering and spawner replace the surroundings,
 * so a test reads positions, targets and homing calls from them. Some follow-up steps clear the
 * kind they used, so repeated runs depend on what the earlier run left in the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "support/effect_steering_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "support/test_files.h"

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
  // Resets the shared objects state; the skill table is not covered here, so the test that loads
  // it clears it itself.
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
  // The first effect starts 30 px ahead of the caster and 35 px up: 300 + 30 and 300 - 35.
  EXPECT_EQ(e.x, 330.0);
  EXPECT_EQ(e.y, 265.0);
  EXPECT_EQ(e.scale, 2.0f);
  EXPECT_EQ(e.targetKind, 2);
  EXPECT_EQ(e.targetId, 44);
  EXPECT_EQ(e.moveSpeed, 20.0f);
  ASSERT_EQ(steering_.homed.size(), 1u) << "kind 1287 homes";
  // The second spawn gets none of the set-up given to the first, so target, skill id and range
  // stay at the spawn's zeros although the caster has a target and a skill.
  jObject_Effect& second = *spawner_.effects[1];
  EXPECT_EQ(second.targetKind, 0) << "a second kind other than 1271 is left as spawned";
  EXPECT_EQ(second.skillId, 0);
  EXPECT_EQ(F::ParamA(second), 0) << "no travel given";
}

// A skill file of these skills, each with this effect byte (the seventh field).
void LoadSkillsWithEffectByte(const std::vector<int32_t>& ids, int32_t effectByte) {
  auto number = [](int32_t v) {
    const std::string t = std::to_string(v);
    return std::u16string(t.begin(), t.end());
  };
  std::vector<uint8_t> file;
  test::AddSkillField(file, number(static_cast<int32_t>(ids.size())));
  for (const int32_t id : ids) {
    // The fields are read by position: four values stand before the id, as in LoadSkill, and one
    // more or fewer would shift every field after them.
    for (const char16_t* v : {u"0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
    test::AddSkillField(file, number(id));
    test::AddSkillField(file, u"Skill");
    test::AddSkillField(file, number(effectByte));
    // The last of these five is the row count. At 0 no per-level values follow, so the fixed block
    // comes next.
    for (const char16_t* v : {u"0", u"1.0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
    // Raw bytes, not a text field; LoadSkill writes a block of the same size after its rows.
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"0", u"-1", u"0", u"0", u"0", u"0", u"0"})
      test::AddSkillField(file, v);
  }
  // The scratch directory has to exist before the file is written and stay until Load has read it.
  test::ScratchDir scratch;
  test::WriteBytes("M000011.spr", file);
  // Emptied first so that a record from an earlier load cannot answer for an id missing from this
  // list.
  GetSkillTable().Clear();
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
}

// Every effect the two frame codes set up takes the skill record's effect byte; a skill without
// a record leaves it as the spawn made it.
TEST_F(PlayerSkillFramesTest, FrameCodeEffectsTakeTheSkillRecordsEffectByte) {
  LoadSkillsWithEffectByte({12345, 31302, 31310, 32310, 32307}, 6);
  struct Case {
    int32_t code;
    int32_t skill;
    int32_t kind;
    int32_t kind2;
  };
  // The 1201 rows set both kinds and expect two effects; each 1202 row sets one kind and expects
  // one. Skill 777 is not in the loaded file, so its effects keep byte 0.
  for (const Case c :
       {Case{1201, 12345, 1287, 1271}, Case{1202, 31302, 0, 1288}, Case{1202, 31310, 1500, 0},
        Case{1202, 32310, 1500, 0}, Case{1202, 32307, 1500, 0}, Case{1201, 777, 1287, 1271}}) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " skill " << c.skill);
    // Both the count and the byte check go through the whole list, so effects of the previous case
    // must be gone.
    spawner_.effects.clear();
    player_.m_skillId = c.skill;
    player_.m_effectKind = static_cast<int16_t>(c.kind);
    player_.m_effectKind2 = static_cast<int16_t>(c.kind2);
    player_.RunFrameEvent(c.code);
    ASSERT_EQ(spawner_.effects.size(), c.kind != 0 && c.kind2 != 0 ? 2u : 1u);
    for (const auto& e : spawner_.effects)
      EXPECT_EQ(F::SkillRecordByte(*e), c.skill == 777 ? 0 : 6);
  }
  GetSkillTable().Clear();
}

TEST_F(PlayerSkillFramesTest, SecondEffectOfKind1271StandsOnTheChasedTargetOrAhead) {
  player_.m_skillId = 12345;
  player_.m_effectKind2 = 1271;
  player_.m_skillStage = 3;
  player_.RunSkillEffectFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u) << "the first kind 0 makes nothing";
  // 100 px ahead of the caster, 300 + 100, with no speed and no target.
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
  // 2010 lies just below 2011 and still takes the default pair. One effect is expected there, not
  // two, because the second kind is left at 0.
  for (const Case& c : {Case{2011, 0u}, Case{3047, 0u}, Case{2010, 1u}, Case{12345, 1u}}) {
    spawner_.effects.clear();
    player_.m_skillId = c.skill;
    player_.RunSkillEffectFrame();
    EXPECT_EQ(spawner_.effects.size(), c.spawned) << c.skill;
  }
  // Checked once after the loop, so it covers all four skills.
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(PlayerSkillFramesTest, StraightVolleyShootsThreeWithGrowingRanges) {
  player_.m_skillId = 10312;
  player_.m_effectKind2 = 1400;
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 9;
  player_.RunSkillEffectFrame();
  ASSERT_EQ(spawner_.effects.size(), 3u);
  // The steps are 10 and then 11, so the ranges are listed instead of computed.
  const int32_t ranges[] = {9, 19, 30};
  for (int i = 0; i < 3; ++i) {
    jObject_Effect& e = *spawner_.effects[static_cast<size_t>(i)];
    EXPECT_EQ(F::ParamA(e), ranges[i]) << i;
    EXPECT_EQ(e.moveSpeed, 8.0f);
    // The target kind is reset to 0 although the caster's is 2, while the id 9 is still passed on.
    // The hit count is likewise 1, not the caster's 3.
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
  // The second run still asks the spawner, but the first has set the kind to 0, so two requests
  // give one effect.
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
  // Both offsets turn with the facing: the effect is 18 px ahead at 300 - 18 and its follow effect
  // 55 px ahead at 300 - 55.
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
  // Outside soul form the step stops before the spawner, so there is not even a request, unlike a
  // run with kind 0.
  EXPECT_TRUE(spawner_.requests.empty());
  player_.m_soulForm = 1;
  player_.RunFollowUpFrame();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->skillId, 2011);
}

}  // namespace
}  // namespace vaelmoor
