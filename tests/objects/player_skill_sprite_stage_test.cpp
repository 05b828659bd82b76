/*
 * Runs the skill sprite stage, which spawns effects when the weapon layer shows a frame with a
 * nonzero code, and checks what each effect kind, motion and spawn mode makes. The fixture gives
 * the weapon layer a single-frame motion, so SetCode alone decides the code seen. Run then sets
 * the effect kind, motion and delay counter and calls the stage once. Spawn mode 1 works from the
 * caster's effect kinds, while the other modes go through the frame code. Effects pile up over a
 * test, so later checks expect growing counts or clear the lists first.
 */
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/player_motion_fixture.h"
#include "objects/player_skill_file.h"

namespace vaelmoor {
namespace {

// The weapon layer shows a one-frame motion whose frame code is `code_`.
class PlayerSkillSpriteStageTest : public test::PlayerMotionTest {
 protected:
  void SetUp() override {
    PlayerMotionTest::SetUp();
    // Any nonzero code would open the stage; the layer must also be visible and hold something
    // other than a fishing rod, which the next lines provide.
    SetCode(1);
    CSpriteInstance& w = player_.Layer(jObject_Player::kWeaponLayer);
    w.sprite = &weaponSprite_;
    w.b0 = 1;
    w.value = 100;
    player_.m_spawnMode = 1;
    player_.m_skillStage = 3;
    player_.m_hitCount = 2;
  }
  void TearDown() override {
    ResetFieldState();
    PlayerMotionTest::TearDown();
  }
  void SetCode(int16_t code) {
    weaponMotions_ = test::MakeMotionSet({{u"w", {test::Frame(4, 0, 0, 0, code)}}});
    CSpriteInstance& w = player_.Layer(jObject_Player::kWeaponLayer);
    // The layer holds a plain pointer to a set owned by weaponMotions_. The assignment above frees
    // the old set, so the pointer must be renewed each time the code changes.
    w.motionSet = weaponMotions_.get();
    w.SetMotion(0);
  }
  // One stage run in motion m with the body's delay counter at d.
  void Run(int32_t m, int32_t d, int16_t kind) {
    player_.m_effectKind = kind;
    Show(m, 0, d);
    player_.RunSkillSpriteStage();
  }

  jSprite weaponSprite_;
  std::unique_ptr<jMotionSet> weaponMotions_;
};

TEST_F(PlayerSkillSpriteStageTest, EntryNeedsACodeTheRightTickAndNoRod) {
  SetCode(0);
  Run(11, 1, 1300);
  EXPECT_TRUE(spawner_.requests.empty()) << "frame code 0";
  SetCode(5);
  Run(11, 2, 1300);
  EXPECT_TRUE(spawner_.requests.empty()) << "not the frame's last tick";
  Run(26, 1, 1300);
  EXPECT_TRUE(spawner_.requests.empty()) << "motion 26 fires at 7";
  // Motion 26 fires at counter 7 instead of 1. The count of one effect reached here must not rise
  // in the runs that follow.
  Run(26, 7, 1300);
  EXPECT_EQ(EffectsOf(1300).size(), 1u);
  player_.Layer(jObject_Player::kWeaponLayer).value = 8090015;
  Run(11, 1, 1300);
  EXPECT_EQ(EffectsOf(1300).size(), 1u) << "a fishing rod shows no skill";
  player_.Layer(jObject_Player::kWeaponLayer).value = 100;
  player_.Layer(jObject_Player::kWeaponLayer).b0 = 0;
  Run(11, 1, 1300);
  EXPECT_EQ(EffectsOf(1300).size(), 1u) << "a hidden weapon layer";
}

TEST_F(PlayerSkillSpriteStageTest, MainEffectSetUpAndTheDefaultFade) {
  player_.m_look1 = 9;
  player_.m_skillParamF = 2.5f;
  for (int16_t kind : {1230, 1485}) {
    Run(11, 1, kind);
    const auto made = EffectsOf(kind);
    ASSERT_EQ(made.size(), 1u) << kind;
    const jObject_Effect& e = *made[0];
    EXPECT_EQ(e.fading, 1);
    EXPECT_EQ(e.alphaStep, -20.0f);
    EXPECT_EQ(e.targetId, -1);
    // (3 - 1) x 50 = 100 from stage 3. The speed of 20 needs this positive range and also a second
    // kind of 0.
    EXPECT_EQ(e.workA, 100);
    EXPECT_EQ(e.moveSpeed, 20.0f) << "a range and no second kind";
    EXPECT_EQ(F::LookByte(*made[0]), 9);
    EXPECT_EQ(F::HitCount(*made[0]), 2);
    EXPECT_EQ(F::SkillParamF(*made[0]), 2.5f);
  }
  player_.m_effectKind2 = 1400;
  player_.m_isShadow = 1;
  // The skill spawner does not make kind 2510, so the stage turns to the hit spawner and then
  // gives the effect the same default fade.
  Run(11, 1, 2510);
  const auto hits = EffectsOf(2510);
  ASSERT_EQ(hits.size(), 1u) << "the hit spawner makes it";
  EXPECT_EQ(F::FromShadow(*hits[0]), 1);
  EXPECT_EQ(hits[0]->moveSpeed, 0.0f) << "a second kind follows";
  EXPECT_EQ(hits[0]->alphaStep, -20.0f);

  // Another spawn mode takes the frame-code spawn: no hit fallback and no second effect.
  player_.m_spawnMode = 2;
  // Both lists are emptied so that the checks below see this run alone.
  spawner_.effects.clear();
  spawner_.requests.clear();
  Run(11, 1, 2510);
  EXPECT_TRUE(Made(Call::kHit).empty());
  EXPECT_TRUE(EffectsOf(1400).empty());
}

TEST_F(PlayerSkillSpriteStageTest, OtherSpawnModesSpawnByTheFrameCode) {
  player_.m_spawnMode = 0;
  player_.m_effectKind2 = 1400;
  // A code that is itself an effect kind is spawned as such and the caster's kind is ignored; with
  // a small code such as 9 the caster's kind is used.
  SetCode(1230);
  Run(11, 1, 1300);
  EXPECT_EQ(EffectsOf(1230).size(), 1u) << "the code's own kind";
  EXPECT_TRUE(EffectsOf(1300).empty());
  SetCode(9);
  Run(11, 1, 1300);
  EXPECT_EQ(EffectsOf(1300).size(), 1u);
  EXPECT_TRUE(EffectsOf(1400).empty()) << "no projectile without attack kind 1";
  player_.m_attackKind = 1;
  // Even with attack kind 1 set, motion 10 adds nothing, so the count for 1300 stays at one.
  Run(10, 1, 1300);
  EXPECT_EQ(EffectsOf(1300).size(), 1u) << "motion 10 has no frame-code spawn";
  Run(11, 1, 1300);
  EXPECT_EQ(EffectsOf(1400).size(), 1u);
}

// In motion 10 the skill id chooses the effects and the kind passed to Run is not used: 31506
// makes 1428, and 51403 makes two kinds at once. A skill without a wind-up of its own makes
// nothing.
TEST_F(PlayerSkillSpriteStageTest, WindUpMakesOnlyItsOwnSkills) {
  player_.m_skillId = 12345;
  player_.m_effectKind2 = 1400;
  Run(10, 1, 1300);
  EXPECT_TRUE(spawner_.requests.empty());
  player_.m_skillId = 31506;
  Run(10, 1, 1300);
  const auto made = EffectsOf(1428);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 300);
  EXPECT_EQ(made[0]->moveSpeed, 0.0f);
  player_.m_skillId = 32201;
  Run(10, 1, 1300);
  ASSERT_EQ(EffectsOf(1245).size(), 1u);
  // Compares pointers, so the player must hold the spawned effect itself.
  EXPECT_EQ(player_.m_boundEffect, EffectsOf(1245)[0]);
  player_.m_skillId = 51403;
  spawner_.requests.clear();
  Run(10, 1, 1300);
  EXPECT_EQ(EffectsOf(2621).size(), 1u);
  ASSERT_EQ(EffectsOf(1740).size(), 1u);
  EXPECT_DOUBLE_EQ(EffectsOf(1740)[0]->GetY(), 273.0);
}

TEST_F(PlayerSkillSpriteStageTest, SimpleKindsFromTheTable) {
  Run(11, 1, 1457);
  ASSERT_EQ(EffectsOf(1457).size(), 1u);
  const jObject_Effect& still = *EffectsOf(1457)[0];
  // Stage 3 gives a range of 100, but this kind zeroes the first range value and leaves the
  // second.
  EXPECT_EQ(still.workA, 0);
  EXPECT_EQ(still.workB, 100) << "paramB keeps R50";
  EXPECT_EQ(still.fading, 0) << "the fade as spawned";
  EXPECT_EQ(still.alphaStep, 0.0f);

  player_.SetDirection(-1);
  Run(11, 1, 1931);
  const jObject_Effect& placed = *EffectsOf(1931)[0];
  // 30 px ahead of x = 400, mirrored because the caster faces left.
  EXPECT_DOUBLE_EQ(placed.GetX(), 370.0);
  EXPECT_DOUBLE_EQ(placed.GetY(), 270.0);
  EXPECT_EQ(placed.GetDirection(), -1);
  EXPECT_EQ(placed.alphaStep, 5.0f);

  // This kind sets the caster's effect kind to 0 once it has spawned, so a repeat of the stage
  // would find no kind to make.
  Run(11, 1, 1422);
  EXPECT_EQ(player_.m_effectKind, 0) << "the kind clears itself";

  player_.serverId = 77;
  player_.m_targetKind = 1;
  Run(11, 1, 2590);
  // The target is the caster, not an entry of its target list.
  EXPECT_EQ(EffectsOf(2590)[0]->targetId, 77);
  EXPECT_EQ(EffectsOf(2590)[0]->targetKind, 1);
}

TEST_F(PlayerSkillSpriteStageTest, RelayKindsPointAtTheLocalCharacterOrTheCaster) {
  MyCharacterId = 4;
  player_.serverId = 77;
  player_.m_targetIds[0] = 31;
  Run(11, 1, 1823);
  EXPECT_EQ(EffectsOf(1823)[0]->targetId, 4);
  // The effect aims at a go-between, so the real target, 31, is kept outside it. Each of the two
  // kinds has its own variable for that.
  EXPECT_EQ(RelayTargetId, 31);
  Run(11, 1, 2597);
  EXPECT_EQ(EffectsOf(2597)[0]->targetId, 77);
  EXPECT_EQ(RelayTargetId2, 31);
}

TEST_F(PlayerSkillSpriteStageTest, ChaseFallbackMovesTheEffectChildAndCompanionAhead) {
  Run(11, 1, 1290);
  const jObject_Effect& e = *EffectsOf(1290)[0];
  // With no chased target found, the effect, its follow effect and the companion 1291 all move 80
  // px ahead, to 400 + 80.
  EXPECT_DOUBLE_EQ(e.GetX(), 480.0);
  ASSERT_NE(e.followEffect, nullptr);
  EXPECT_DOUBLE_EQ(e.followEffect->GetX(), 480.0);
  ASSERT_EQ(EffectsOf(1291).size(), 1u);
  EXPECT_DOUBLE_EQ(EffectsOf(1291)[0]->GetX(), 480.0);

  steering_.found = true;
  Run(11, 1, 1290);
  ASSERT_EQ(EffectsOf(1291).size(), 2u);
  EXPECT_DOUBLE_EQ(EffectsOf(1291)[1]->GetX(), 400.0) << "at the caster's x";
}

TEST_F(PlayerSkillSpriteStageTest, RecordKindsReadOneColumnPastTheLevel) {
  // Rows 0 to 4, where a cell holds row x 1000 + column.
  test::LoadSkill(31300, 5);
  player_.m_skillId = 31300;
  player_.m_skillLevel = 3;
  Run(11, 1, 1872);
  // Level 3 reads row 3 at column 4: 3 x 1000 + 4.
  EXPECT_FLOAT_EQ(F::SkillParamF(*EffectsOf(1872)[0]), 3004.0f);
  player_.m_skillLevel = 40;
  player_.m_skillParamF = 1.5f;
  Run(11, 1, 1872);
  // Level 40 would need column 41, which the row lacks, so the caster's own value stays in place
  // instead of a 0.
  EXPECT_FLOAT_EQ(F::SkillParamF(*EffectsOf(1872)[1]), 1.5f) << "no column past 40";
  player_.m_skillLevel = 5;
  Run(11, 1, 1835);
  // Kind 1835 differs: it reads row 4 at the level's own column, 4 x 1000 + 5, and uses the value
  // as the speed.
  EXPECT_FLOAT_EQ(EffectsOf(1835)[0]->moveSpeed, 4005.0f);
}

}  // namespace
}  // namespace vaelmoor
