/*
 * Calls the player's effect-spawning methods directly and checks both sides of each spawn: the
 * requests recorded by the fake spawn port, and the fields written on the effect that comes back.
 * The fixture gives the caster a known state, and each test overrides the fields it varies before
 * it spawns. Skill records are reached through the shared skill table, not through the player, so
 * a test that needs one loads it first. The last two tests cover the per-level lookup and the
 * targeting step, which need no spawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/skill_tables.h"
#include "objects/player_object.h"
#include "objects/player_skill_file.h"
#include "objects/skill_effect_fields.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using Call = test::SkillEffectSpawnPortFake::Call;
using F = SkillEffectFields;

// Game data is reset before and after each test, because a record loaded by LoadSkill could
// otherwise outlast its test, and some checks rely on an id having no record. The fake is declared
// before the player, so it is built first and destroyed after it.
class PlayerSkillEffectsTest : public test::ScratchDirTest {
 protected:
  PlayerSkillEffectsTest() {
    ResetGameDataState();
    player_.serverId = 42;
    player_.SetPos(100.0, 200.0);
    player_.m_effectKind2 = 1500;
    player_.m_attackSkillId = 777;
    player_.m_skillId = 10203;
    player_.m_skillLevel = 5;
    player_.m_skillStage = 3;
    player_.m_hitCount = 2;
    // 200 does not fit a signed byte. Read back as one it is 200 - 256 = -56, which is what LookA
    // must return.
    player_.m_look5 = 200;
    player_.m_look4 = 3;
    player_.m_skillParamF = 1.5f;
  }
  ~PlayerSkillEffectsTest() override { ResetGameDataState(); }

  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerSkillEffectsTest, SkillEffectCarriesTheCastersSkillState) {
  jObject_Effect* e = player_.SpawnSkillEffect(2, 7, 150, 210, false, 0, 0);
  ASSERT_NE(e, nullptr);
  // With the by-kind flag false the effect's kind comes from m_effectKind2, and the spawn also
  // writes it to the caster's m_weaponClass.
  EXPECT_EQ(player_.m_weaponClass, 1500);
  ASSERT_EQ(spawner_.Of(Call::kSkill).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kSkill)[0].value, 777);
  EXPECT_EQ(e->typeId, 1500);
  EXPECT_EQ(e->x, 150.0);
  EXPECT_EQ(e->y, 210.0);
  EXPECT_EQ(e->targetKind, 2);
  EXPECT_EQ(e->targetId, 7);
  EXPECT_EQ(F::HitCount(*e), 2);
  EXPECT_EQ(e->skillId, 10203);
  EXPECT_EQ(F::SkillLevel(*e), 5);
  EXPECT_EQ(F::LookA(*e), -56) << "the look bytes are signed";
  EXPECT_EQ(F::LookB(*e), 3);
  // The range is (stage - 1) x 50, so stage 3 gives 100, and both parameters receive it.
  EXPECT_EQ(F::ParamA(*e), 100);
  EXPECT_EQ(F::ParamB(*e), 100);
  EXPECT_EQ(e->moveSpeed, 20.0f);
  EXPECT_FLOAT_EQ(F::SkillParamF(*e), 1.5f);
  ASSERT_EQ(spawner_.Of(Call::kFollow).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kFollow)[0].kind, 2032);
  ASSERT_NE(e->followEffect, nullptr);
  EXPECT_EQ(e->followEffect->GetDirection(), 1) << "a targeted effect faces right";
}

// The effect takes the effect byte of the caster's skill record; without a record it keeps the
// byte the spawn gave it.
TEST_F(PlayerSkillEffectsTest, SkillEffectTakesTheSkillRecordsEffectByte) {
  // The values between the row count and the 6 repeat the defaults; they are spelled out to reach
  // the last parameter, the effect byte.
  test::LoadSkill(10203, 1, 1000, 0, 1.0, 6);
  jObject_Effect* e = player_.SpawnSkillEffect(2, 7, 150, 210, false, 0, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(F::SkillRecordByte(*e), 6);
  player_.m_skillId = 10204;
  jObject_Effect* other = player_.SpawnSkillEffect(2, 7, 150, 210, false, 0, 0);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(F::SkillRecordByte(*other), 0) << "no record for 10204";
}

TEST_F(PlayerSkillEffectsTest, RangeAndSpeedFollowTheStageAndTheSkill) {
  struct Case {
    int8_t stage;
    int32_t skill;
    int32_t range;
    float speed;
  };
  // Stage 0 is not clamped: (0 - 1) x 50 = -50. Skill 12345 moves at 20 when its range is positive
  // and stands still otherwise, while 32504 and 53103 bring their own speeds, 32504 even with
  // range 0.
  for (const Case& c :
       {Case{1, 12345, 0, 0.0f}, Case{2, 12345, 50, 20.0f}, Case{0, 12345, -50, 0.0f},
        Case{1, 32504, 0, 3.0f}, Case{3, 53103, 100, 10.0f}}) {
    player_.m_skillStage = c.stage;
    player_.m_skillId = c.skill;
    jObject_Effect* e = player_.SpawnSkillEffect(0, -1, 0, 0, false, 0, 0);
    ASSERT_NE(e, nullptr);
    // The stage is widened to int because an int8_t would be streamed as a character.
    EXPECT_EQ(F::ParamA(*e), c.range) << c.skill << " " << int{c.stage};
    EXPECT_EQ(e->moveSpeed, c.speed) << c.skill << " " << int{c.stage};
  }
}

TEST_F(PlayerSkillEffectsTest, FollowEffectBySkillKindAndElement) {
  struct Case {
    bool byKind;
    int32_t followSkill;
    int32_t skill;
    int16_t kind2;
    int32_t kind;  // when byKind
    int8_t element;
    int32_t follow;  // -1: none
  };
  // Where the element decides, the follow kind is 2539 + element: 3 gives 2542, 2 gives 2541 and 5
  // gives 2544. In the by-kind rows the followSkill argument is what counts, not the caster's own
  // skill, which stays 10204 in all three.
  const Case cases[] = {
      {false, 0, 0, 1500, 0, 3, 2542},      // no skill: the element's effect
      {false, 0, 10209, 1500, 0, 9, 2031},  // an unknown element
      {false, 0, 10204, 1500, 0, 1, 2034},     {false, 0, 13509, 1500, 0, 1, 1818},
      {false, 0, 32504, 1500, 0, 1, 2537},     {false, 0, 12345, 1500, 0, 1, -1},  // not listed
      {false, 0, 10204, 1223, 0, 2, 2541},  // this second kind counts as no skill
      {false, 0, 0, 1111, 0, 2, -1},        // kinds that take no element
      {false, 0, 0, 1130, 0, 2, -1},           {true, 13207, 10204, 1500, 1600, 5, 2544},
      {true, 14107, 10204, 1500, 1125, 5, -1},  // by kind, but a kind without element
      {true, 10204, 10204, 1500, 1600, 5, -1},  // by kind only the two listed skills follow
  };
  for (const Case& c : cases) {
    // The fake keeps recording across calls, so without this the follow count would include
    // earlier cases.
    spawner_.requests.clear();
    player_.m_skillId = c.skill;
    player_.m_effectKind2 = c.kind2;
    player_.m_element = c.element;
    jObject_Effect* e = player_.SpawnSkillEffect(0, -1, 0, 0, c.byKind, c.followSkill, c.kind);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->typeId, c.byKind ? c.kind : c.kind2);
    const auto follows = spawner_.Of(Call::kFollow);
    if (c.follow < 0) {
      EXPECT_TRUE(follows.empty()) << c.skill << " " << c.kind2;
    } else {
      ASSERT_EQ(follows.size(), 1u) << c.skill << " " << c.kind2;
      EXPECT_EQ(follows[0].kind, c.follow) << c.skill << " " << c.kind2;
      EXPECT_EQ(follows[0].motion, 0);
    }
  }
}

TEST_F(PlayerSkillEffectsTest, BasicSkillsStoreTheirElementInsteadOfAFollowEffect) {
  struct Case {
    int32_t skill;
    int16_t kind2;
    uint8_t element;
  };
  // The stored element is the second kind less 1470, for 1470 to 1475: 1473 gives 3 and 1475 gives
  // 5. The kinds just outside, 1469 and 1476, give 255 instead of a wrapped or sixth element.
  for (const Case& c : {Case{6, 1473, 3}, Case{9, 1470, 0}, Case{10, 1475, 5}, Case{8, 1476, 255},
                        Case{6, 1469, 255}}) {
    spawner_.requests.clear();
    player_.m_skillId = c.skill;
    player_.m_effectKind2 = c.kind2;
    jObject_Effect* e = player_.SpawnSkillEffect(0, -1, 0, 0, false, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(F::Element(*e), c.element) << c.kind2;
    EXPECT_TRUE(spawner_.Of(Call::kFollow).empty());
  }
}

TEST_F(PlayerSkillEffectsTest, NoEffectMadeGivesNull) {
  spawner_.refuse = true;
  EXPECT_EQ(player_.SpawnSkillEffect(1, 3, 0, 0, true, 0, 1777), nullptr);
  EXPECT_EQ(player_.m_weaponClass, 1777) << "the kind is noted before the spawn";
  EXPECT_EQ(player_.SpawnSkillEffectToPoint(1, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(player_.SpawnArcEffect(0, 1, 1, 1, 1, 1, 1, 1, 0, 0), nullptr);
  // Spawning works again from here, so the null below comes from the kind alone.
  spawner_.refuse = false;
  player_.m_effectKind2 = 2500;  // a hit effect's kind is not the skill spawner's
  EXPECT_EQ(player_.SpawnSkillEffect(0, -1, 0, 0, false, 0, 0), nullptr);
}

TEST_F(PlayerSkillEffectsTest, EffectToAPointFliesThereAndFacesRightUnlessItsKindTurns) {
  player_.direction = -1;
  player_.m_skillStage = 2;
  jObject_Effect* e = player_.SpawnSkillEffectToPoint(4, 400, 120, 90, 180);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x, 90.0);
  EXPECT_EQ(e->y, 180.0);
  EXPECT_EQ(e->targetKind, 4);
  EXPECT_EQ(e->targetX, 400.0f);
  EXPECT_EQ(e->targetY, 120.0f);
  // The hit count is 1 here although the caster's is 2; SpawnSkillEffect copies the caster's.
  EXPECT_EQ(F::HitCount(*e), 1);
  EXPECT_EQ(F::ParamA(*e), 50);
  EXPECT_EQ(e->moveSpeed, 32.0f);
  EXPECT_EQ(e->GetDirection(), 1);
  player_.m_effectKind2 = 1644;
  // Stage 1 makes the range 0, and the speed drops from 32 to 0 with it.
  player_.m_skillStage = 1;
  e = player_.SpawnSkillEffectToPoint(4, 400, 120, 90, 180);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetDirection(), -1) << "kind 1644 keeps the caster's facing";
  EXPECT_EQ(e->moveSpeed, 0.0f);
}

TEST_F(PlayerSkillEffectsTest, ArcEffectStartsAheadAndAimsAtItsArc) {
  player_.direction = -1;
  jObject_Effect* e =
      player_.SpawnArcEffect(99, 200.0f, 30.0f, 7.0f, 1.5f, 128.0f, 1.0f, 4.0f, 5, -10);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->typeId, 1704);
  // The 50 px ahead follow the caster's facing, but the x offset 5 is added as given: 100 + 5 - 50
  // = 55 for a caster facing left.
  EXPECT_EQ(e->x, 100.0 + 5 - 50);
  EXPECT_EQ(e->y, 200.0 - 40 - 10);
  EXPECT_EQ(e->targetKind, 1);
  EXPECT_EQ(e->targetId, -1);
  EXPECT_EQ(F::ParamA(*e), 2000);
  EXPECT_EQ(e->moveSpeed, 7.0f);
  EXPECT_EQ(e->scale, 1.5f);
  EXPECT_EQ(e->alpha, 128.0f);
  EXPECT_EQ(e->GetDirection(), -1);
  // The distance 200 is measured from the caster's x, not from the effect's start at 55: 100 - 200
  // = -100.
  EXPECT_EQ(e->targetX, -100.0f);
  EXPECT_EQ(e->targetY, 190.0f);
  EXPECT_EQ(e->targetZ, 4.0f);
}

TEST_F(PlayerSkillEffectsTest, LevelValuesAreReadOnlyInsideTheRow) {
  // Three rows, 0 to 2, with columns 0 to 40. A cell holds row x 1000 + level, so row 2 at level 1
  // is 2001 and the last column of row 1 is 1040. A row, level or skill outside the table must
  // read as 0.
  test::LoadSkill(10509, 3);
  struct Case {
    int32_t skill, row, level;
    float value;
  };
  for (const Case& c :
       {Case{10509, 2, 0, 2000.0f}, Case{10509, 2, 1, 2001.0f}, Case{10509, 1, 40, 1040.0f},
        Case{10509, 2, 41, 0.0f}, Case{10509, 2, -1, 0.0f}, Case{10509, 2, -56, 0.0f},
        Case{10509, 3, 1, 0.0f}, Case{10509, -1, 1, 0.0f}, Case{10510, 2, 1, 0.0f}}) {
    EXPECT_EQ(jObject_Player::SkillLevelValue(c.skill, c.row, c.level), c.value)
        << c.skill << " row " << c.row << " level " << c.level;
  }
}

TEST_F(PlayerSkillEffectsTest, TargetStepDecodesMonsterIdsForEitherKind) {
  struct Case {
    uint8_t kind;
    int16_t id;
    uint8_t wantKind;
    int16_t wantId;
  };
  // With kind 4 an id such as 10025 loses 10000 and becomes 25, while 300 passes unchanged. With
  // kind 2 the same 10025 is kept whole. An id of -1 with kind 4 leaves the effect's own target
  // alone.
  for (const Case& c : {Case{4, 10025, 4, 25}, Case{4, 300, 4, 300}, Case{4, -1, 9, 99},
                        Case{2, 10025, 2, 10025}, Case{0, 5, 0, 5}}) {
    jObject_Effect e;
    // 9 and 99 match no input, so finding them afterwards proves that the step wrote nothing.
    e.targetKind = 9;
    e.targetId = 99;
    player_.m_targetKind = c.kind;
    // Slot 3 rather than 0 shows that the index argument picks the entry.
    player_.m_targetIds[3] = c.id;
    player_.TargetEffect(e, 3);
    EXPECT_EQ(e.targetKind, c.wantKind) << int{c.kind} << " " << c.id;
    EXPECT_EQ(e.targetId, c.wantId) << int{c.kind} << " " << c.id;
  }
}

}  // namespace
}  // namespace vaelmoor
