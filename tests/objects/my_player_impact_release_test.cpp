#include <gtest/gtest.h>

#include "objects/my_player_skill_effects_fixture.h"

namespace vaelmoor::test {
namespace {

using ImpactTest = SkillEffectsTest;

// Step 300 has the low byte 44: the hit set-up of 53303 travels 2200 (50 per low-byte step).
TEST_F(ImpactTest, TheLowByteOfTheStepGivesTheTravel) {
  Pending(53303, 1500, 0, 300, 1);
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->workA, 2200);
  EXPECT_EQ(spawner_.effects[0]->workB, 2200);
  EXPECT_EQ(spawner_.effects[0]->attackPower, 777);

  Clear();
  Pending(31312, 2100, 0, 300, 1);
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->workA, 44);
}

// 33301 without its hit flash spawns effect B but sets it up no further.
TEST_F(ImpactTest, ThirtyThreeThreeOhOneNeedsBothEffects) {
  Pending(33301, 0, 1500, 3, 1);
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->workA, 0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 300.1);
}

// 53302: the chase runs on the flash; without a target effect B stands 50 a step ahead.
TEST_F(ImpactTest, FiftyThreeThreeOhTwoStandsAheadWithoutTarget) {
  Pending(53302, 2100, 1500, 2, 1);
  player_.SetDirection(-1);
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  ASSERT_EQ(steering_.chased.size(), 1u);
  EXPECT_EQ(steering_.chased[0]->typeId, 2100);
  EXPECT_DOUBLE_EQ(spawner_.effects[1]->GetX(), 450.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[1]->GetY(), 300.1);
}

// 33310's travel comes from column 1 times 40, only for levels up to 40.
TEST_F(ImpactTest, ThirtyThreeThreeTenTravelByLevel) {
  Record(33310, 2.5, 0.0);
  for (const auto& [level, travel] : {std::pair<int8_t, int32_t>{3, 100}, {41, 0}}) {
    SCOPED_TRACE(level);
    Clear();
    Pending(33310, 0, 1500, 2, 1, level);
    SpawnImpactEffects(player_);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.effects[0]->workA, travel);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 550.0);
  }
}

// The product with 40.0 is a double's: column 1 at 0.175 (a float just below it) travels 6, not
// the 7 a float product rounds to.
TEST_F(ImpactTest, ThirtyThreeThreeTenTravelIsTruncatedFromTheDoubleProduct) {
  Record(33310, 0.175, 0.0);
  Pending(33310, 0, 1500, 2, 1, 3);
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->workA, 6);
}

// The charge aura: the sound, the aura and its follow-up fade in from 10 by 30, the flag is set;
// a second impact while the aura is listed shows no second one.
TEST_F(ImpactTest, ChargeAuraIsAttachedOnce) {
  Pending(31204, 0, 0, 2, 1);
  SpawnImpactEffects(player_);
  ASSERT_EQ(player_.m_auraEffects.size(), 1u);
  jObject_Effect& aura = *player_.m_auraEffects[0];
  EXPECT_EQ(aura.typeId, 2501);
  EXPECT_FLOAT_EQ(aura.alpha, 10.0f);
  EXPECT_EQ(aura.fading, 1);
  EXPECT_FLOAT_EQ(aura.alphaStep, 30.0f);
  ASSERT_NE(aura.followEffect, nullptr);
  EXPECT_EQ(aura.followEffect->typeId, jObject_Effect::kUnpinnedFollowKind);
  EXPECT_EQ(spawner_.Of(Call::kFollow).size(), 1u);
  EXPECT_FLOAT_EQ(aura.followEffect->alphaStep, 30.0f);
  EXPECT_EQ(player_.m_bChargeAuraOn, 1);

  SpawnImpactEffects(player_);
  EXPECT_EQ(player_.m_auraEffects.size(), 1u);
  EXPECT_EQ(player_.m_bChargeAuraOn, 1);
}

// The default path runs only in frame-effect mode 2; flash 2600 faces right even facing left.
TEST_F(ImpactTest, DefaultPathOnlyInModeTwo) {
  Pending(1500, 2600, 0, 2, 1);
  player_.SetDirection(-1);
  player_.m_bFrameEffectMode = 1;
  SpawnImpactEffects(player_);
  EXPECT_TRUE(spawner_.requests.empty());

  player_.m_bFrameEffectMode = 2;
  SpawnImpactEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->GetDirection(), 1);
}

using ReleaseTest = SkillEffectsTest;

// 31305 with effect B 1290 keeps the spawner's settings and clears B; the next release frame
// spawns nothing. With effects hidden 31310 spawns nothing but still clears A.
TEST_F(ReleaseTest, ReleaseRowsClearTheirEffectIds) {
  Pending(31305, 0, 1290, 2, 1);
  SpawnReleaseEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->GetScale(), 1.0f);
  EXPECT_EQ(player_.m_effectKind2, 0);
  Clear();
  SpawnReleaseEffects(player_);
  EXPECT_TRUE(spawner_.effects.empty());

  spawner_.refuse = true;
  Pending(31310, 1500, 0, 2, 1);
  SpawnReleaseEffects(player_);
  EXPECT_TRUE(spawner_.effects.empty());
  EXPECT_EQ(player_.m_effectKind, 0);
}

// 1288 gets its hidden follow-up 55 ahead.
TEST_F(ReleaseTest, EffectTwelveEightyEightGetsItsFollowUp) {
  Pending(31302, 0, 1288, 2, 1);
  player_.SetDirection(-1);
  SpawnReleaseEffects(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_DOUBLE_EQ(e.GetX(), 482.0);
  ASSERT_NE(e.followEffect, nullptr);
  EXPECT_DOUBLE_EQ(e.followEffect->GetX(), 445.0);
  EXPECT_EQ(e.followEffect->IsVisible(), 0);
  EXPECT_EQ(e.followEffect->GetDirection(), 1);
}

class SoulStrikeTest : public SkillEffectsTest {
 protected:
  void SetUp() override {
    SkillEffectsTest::SetUp();
    player_.m_soulForm = 1;
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"s", {Frame(3, 0, 0, 0, 7), Frame(3)}});
    soul_set_ = MakeMotionSet(specs);
    CSpriteInstance& w = player_.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon);
    w.b0 = 1;
    w.sprite = &soul_sprite_;
    w.motionSet = soul_set_.get();
    w.SetMotion(0);
    w.SetFrame(0);
  }
  jSprite soul_sprite_;
  std::unique_ptr<jMotionSet> soul_set_;
};

// Skill 9 in mode 1 aiming at monster 12 facing left: the strike has no speed, the projectile
// starts at (int(X') - 20, int(Y') - 35), is moved to (X - 30, Y - 35) and takes a homing step.
TEST_F(SoulStrikeTest, SkillNineThrowsAHomingShot) {
  Pending(9, 1500, 1463, 2, 1);
  Targets(4, {10012});
  player_.m_bFrameEffectMode = 1;
  player_.SetDirection(-1);
  RunSoulWeaponStrike(player_);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->alphaStep, -20.0f);
  jObject_Effect& shot = *spawner_.effects[1];
  EXPECT_EQ(shot.targetKind, 2);
  EXPECT_EQ(shot.targetId, 12);
  EXPECT_DOUBLE_EQ(shot.GetX(), 470.0);
  EXPECT_DOUBLE_EQ(shot.GetY(), 265.1);
  EXPECT_EQ(shot.GetDirection(), -1);
  ASSERT_EQ(steering_.homed.size(), 1u);
}

// No strike in motion 10; in mode 0 effect A 0 spawns nothing; a hit-flash id falls back to the
// hit spawner in mode 1.
TEST_F(SoulStrikeTest, StrikeConditionsAndFallBack) {
  Pending(9, 1500, 0, 2, 1);
  player_.SetAction(10);
  player_.SetDelay(1);
  RunSoulWeaponStrike(player_);
  EXPECT_TRUE(spawner_.requests.empty());

  player_.SetAction(13);
  player_.SetDelay(1);
  Pending(9, 0, 0, 2, 1);
  RunSoulWeaponStrike(player_);
  EXPECT_TRUE(spawner_.effects.empty());

  Clear();
  player_.m_bFrameEffectMode = 1;
  Pending(9, 2100, 0, 2, 1);
  RunSoulWeaponStrike(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->typeId, 2100);
  EXPECT_EQ(spawner_.Of(Call::kHit).size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
