/*
 * Checks RunSecondEffect, which makes the extra effect that goes with a skill's main one. Most
 * tests call it directly through Fire with no main effect, after setting the skill id, target and
 * facing on the player. The last test goes through RunSkillSpriteStage instead, to see that the
 * stage makes both effects by itself. Results are read from the fake spawner, and target lookups
 * from the fake finder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/monster_object.h"
#include "objects/player_motion_fixture.h"
#include "objects/player_skill_file.h"
#include "support/object_finder_port_fake.h"

namespace vaelmoor {
namespace {

class PlayerSecondEffectTest : public test::PlayerMotionTest {
 protected:
  void SetUp() override {
    PlayerMotionTest::SetUp();
    player_.m_effectKind2 = 1500;
    player_.m_skillStage = 2;
  }
  void Fire() { player_.RunSecondEffect(nullptr); }

  test::ObjectFinderPortFake aims_;
};

// Kind 4 is resolved by the id. 10005 becomes kind 2 with id 10005 - 10000 = 5, 42 becomes kind 1
// with its id unchanged, and -1 stays kind 4.
TEST_F(PlayerSecondEffectTest, DefaultProjectileMapsKindFourByTheId) {
  player_.m_skillId = 12345;
  player_.m_targetKind = 4;
  struct Case {
    int16_t id;
    uint8_t kind;
    int16_t want;
  };
  for (const Case& c : {Case{10005, 2, 5}, Case{42, 1, 42}, Case{-1, 4, -1}}) {
    spawner_.effects.clear();
    player_.m_targetIds[0] = c.id;
    Fire();
    ASSERT_EQ(EffectsOf(1500).size(), 1u) << "exactly one projectile";
    const jObject_Effect& e = *EffectsOf(1500)[0];
    EXPECT_EQ(e.targetKind, c.kind) << c.id;
    EXPECT_EQ(e.targetId, c.want);
    EXPECT_DOUBLE_EQ(e.GetX(), 420.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 265.0);
  }
}

// Kinds 0 and -3 make nothing. Skill 31201 makes nothing even with the valid kind 1500, because it
// does not fall back to the default projectile. Checking requests shows that the spawner was not
// even asked.
TEST_F(PlayerSecondEffectTest, NoSecondKindOrAnOwnRoutineMakesNoDefault) {
  player_.m_skillId = 12345;
  player_.m_effectKind2 = 0;
  Fire();
  player_.m_effectKind2 = -3;
  Fire();
  player_.m_effectKind2 = 1500;
  player_.m_skillId = 31201;
  Fire();
  EXPECT_TRUE(spawner_.requests.empty());
}

// A place 20 ahead would be x 380 when facing left; this skill uses 420 for both facings.
TEST_F(PlayerSecondEffectTest, Skill33311StandsRightOfTheCasterBothWays) {
  player_.m_skillId = 33311;
  for (int8_t f : {1, -1}) {
    spawner_.effects.clear();
    player_.SetDirection(f);
    Fire();
    ASSERT_EQ(EffectsOf(1500).size(), 1u);
    EXPECT_DOUBLE_EQ(EffectsOf(1500)[0]->GetX(), 420.0) << int{f};
    EXPECT_DOUBLE_EQ(EffectsOf(1500)[0]->GetY(), 320.0);
    EXPECT_EQ(EffectsOf(1500)[0]->workA, 80);
  }
}

// No monster 66 is registered yet, so the lookup fails, the effect's target kind becomes 0 and it
// flies the way the caster faces.
TEST_F(PlayerSecondEffectTest, AimLosesAMissingTargetAndNeverGivesNaN) {
  player_.m_skillId = 31211;
  player_.m_targetKind = 1;
  player_.m_targetIds[0] = 66;
  player_.SetDirection(-1);
  Fire();
  ASSERT_EQ(EffectsOf(1500).size(), 1u);
  const jObject_Effect& lost = *EffectsOf(1500)[0];
  EXPECT_EQ(lost.targetKind, 0);
  EXPECT_EQ(lost.GetDirection(), -1);
  ASSERT_EQ(aims_.asked.size(), 1u);
  EXPECT_EQ(aims_.asked[0].filter, 31);

  // A target standing exactly on the aim point.
  jObject_Monster monster;
  // The aim is 35 above the monster's feet, so y 300 gives 265, the same point the shot starts
  // from. The distance is 0 and dividing by it would give NaN; the direction must stay (0, 0).
  monster.SetPos(380.0, 300.0);
  aims_.monsters[66] = &monster;
  player_.m_targetKind = 4;
  spawner_.effects.clear();
  Fire();
  const jObject_Effect& aimed = *EffectsOf(1500)[0];
  EXPECT_EQ(F::TargetX(*EffectsOf(1500)[0]), 380.0f);
  EXPECT_EQ(F::TargetY(*EffectsOf(1500)[0]), 265.0f);
  EXPECT_FALSE(std::isnan(aimed.dirX));
  EXPECT_EQ(aimed.dirX, 0.0f);
  EXPECT_EQ(aimed.dirY, 0.0f);

  // 100 to the right at the same height gives a direction of length 1 along x.
  monster.SetPos(480.0, 300.0);
  spawner_.effects.clear();
  Fire();
  EXPECT_FLOAT_EQ(EffectsOf(1500)[0]->dirX, 1.0f);
}

TEST_F(PlayerSecondEffectTest, TheMainEffectIsFollowedByTheSecond) {
  jSprite weapon;
  auto codes = test::MakeMotionSet({{u"w", {test::Frame(4, 0, 0, 0, 3)}}});
  CSpriteInstance& w = player_.Layer(jObject_Player::kWeaponLayer);
  w.sprite = &weapon;
  w.motionSet = codes.get();
  w.b0 = 1;
  w.SetMotion(0);
  player_.m_spawnMode = 1;
  player_.m_skillId = 13509;
  player_.m_effectKind = 1300;
  Show(11, 0, 1);
  player_.RunSkillSpriteStage();
  ASSERT_EQ(EffectsOf(1300).size(), 1u);
  ASSERT_EQ(EffectsOf(1500).size(), 1u);
  // The second effect gets the speed belonging to skill 13509, so it is set up for the skill and
  // not just spawned.
  EXPECT_EQ(EffectsOf(1500)[0]->moveSpeed, 32.0f);
}

}  // namespace
}  // namespace vaelmoor
