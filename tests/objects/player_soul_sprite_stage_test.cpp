/*
 * Checks the soul warrior's sprite stage, which spawns the stage's effect and, in spawn mode 1, a
 * projectile of the second kind as well. Run shows a motion at a given tick and steps the stage
 * once; the spawner fake then holds what was made. Skill stage, second kind, target and skill id
 * decide range, speed, aim and placing.
 */
#include <gtest/gtest.h>

#include "objects/player_motion_fixture.h"

namespace vaelmoor {
namespace {

// The soul weapon shows a one-frame motion with frame code 2.
class PlayerSoulSpriteStageTest : public test::PlayerMotionTest {
 protected:
  void SetUp() override {
    PlayerMotionTest::SetUp();
    codes_ = test::MakeMotionSet({{u"w", {test::Frame(4, 0, 0, 0, 2)}}});
    CSpriteInstance& w = player_.SoulPartLayer(jObject_Player::kSoulWeapon);
    // The layer takes plain pointers; the fixture owns the sprite and the motion set and must keep
    // them while the layer is in use.
    w.sprite = &sprite_;
    w.motionSet = codes_.get();
    w.b0 = 1;
    w.SetMotion(0);
    player_.m_soulForm = 1;
    player_.m_spawnMode = 1;
    player_.m_effectKind = 1300;
  }
  void Run(int32_t m, int32_t d) {
    Show(m, 0, d);
    player_.RunSoulSpriteStage();
  }

  jSprite sprite_;
  std::unique_ptr<jMotionSet> codes_;
};

TEST_F(PlayerSoulSpriteStageTest, NothingInTheWindUpOrOffTheFramesLastTick) {
  Run(10, 1);
  Run(11, 2);
  EXPECT_TRUE(spawner_.requests.empty());
  Run(11, 1);
  EXPECT_EQ(EffectsOf(1300).size(), 1u);
}

TEST_F(PlayerSoulSpriteStageTest, RangeAndSpeedByTheStageAndTheSecondKind) {
  struct Case {
    int8_t stage;
    int16_t second;
    int32_t range;
    float speed;
  };
  // Stage 3 gives a range of (3 - 1) * 50 = 100 and stage 1 gives 0; a second kind takes the speed
  // of 20 away from the first effect.
  for (const Case& c : {Case{1, 0, 0, 0.0f}, Case{3, 0, 100, 20.0f}, Case{3, 1500, 100, 0.0f}}) {
    spawner_.effects.clear();
    player_.m_skillStage = c.stage;
    player_.m_effectKind2 = c.second;
    Run(11, 1);
    const auto made = EffectsOf(1300);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->workA, c.range);
    EXPECT_EQ(made[0]->moveSpeed, c.speed) << int{c.stage} << " " << c.second;
    EXPECT_EQ(made[0]->alphaStep, -20.0f);
  }
}

TEST_F(PlayerSoulSpriteStageTest, ProjectileTargetAndTheWeaponSkillsPlacing) {
  player_.m_effectKind2 = 1500;
  player_.m_targetKind = 4;
  // Under target kind 4 the id 10005 is split into kind 2 and id 5, with 10000 taken off.
  player_.m_targetIds[0] = 10005;
  Run(11, 1);
  ASSERT_EQ(EffectsOf(1500).size(), 1u);
  EXPECT_EQ(EffectsOf(1500)[0]->targetKind, 2);
  EXPECT_EQ(EffectsOf(1500)[0]->targetId, 5);
  EXPECT_DOUBLE_EQ(EffectsOf(1500)[0]->GetX(), 420.0);
  EXPECT_DOUBLE_EQ(EffectsOf(1500)[0]->GetY(), 265.0);

  // With a first id of -1 the target kind stays 4, and the projectile is still handed to the
  // homing steering.
  player_.m_targetIds[0] = -1;
  for (const int32_t skill : {8, 9, 10}) {
    player_.m_skillId = skill;
    spawner_.effects.clear();
    steering_.homed.clear();
    Run(11, 1);
    ASSERT_EQ(EffectsOf(1500).size(), 1u) << skill;
    const jObject_Effect& p = *EffectsOf(1500)[0];
    EXPECT_EQ(p.targetKind, 4) << skill;
    EXPECT_EQ(p.targetId, -1);
    EXPECT_DOUBLE_EQ(p.GetX(), 430.0) << "30 ahead, skill " << skill;
    EXPECT_DOUBLE_EQ(p.GetY(), 265.0) << "35 above, skill " << skill;
    EXPECT_EQ(p.moveSpeed, 20.0f);
    EXPECT_EQ(steering_.homed.size(), 1u);
  }

  player_.m_spawnMode = 2;
  spawner_.effects.clear();
  Run(11, 1);
  EXPECT_EQ(EffectsOf(1300).size(), 1u);
  EXPECT_TRUE(EffectsOf(1500).empty()) << "no projectile in the other spawn mode";
}

}  // namespace
}  // namespace vaelmoor
