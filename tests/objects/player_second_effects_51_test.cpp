/*
 * Checks the position, target and speed of the effects that a group of skills makes when fired.
 * Each test sets the player's target fields, calls Fire and reads the outcome through OneShot,
 * EffectsOf or Made. Clear separates the firings inside one test, but values written to player_
 * stay in force until the test writes them again.
 */
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/second_effect_fixture.h"

namespace vaelmoor {
namespace {

class SecondEffects51Test : public test::SecondEffectTest {
 protected:
  void TearDown() override {
    ResetFieldState();
    SecondEffectTest::TearDown();
  }
};

TEST_F(SecondEffects51Test, Skill51102BindsToTheCasterWhenItIsListed) {
  player_.m_skillStage = 3;
  Fire(51102);
  jObject_Effect& unlisted = OneShot();
  EXPECT_EQ(unlisted.targetId, -1) << "kept as spawned";
  EXPECT_EQ(unlisted.targetKind, 1);
  EXPECT_EQ(F::SkillRecordByte(unlisted), 1);
  EXPECT_EQ(F::ParamA(unlisted), 100);
  EXPECT_EQ(unlisted.moveSpeed, 0.0f);

  Clear();
  // The slot is 9 and the server id is 12, so the 12 expected below is the id and not the pool
  // index.
  jObject_Player& listed = (*pool_.players)[9];
  listed.inUse = 1;
  listed.serverId = 12;
  player_.m_targetKind = 2;
  Fire(52102);
  EXPECT_EQ(OneShot().targetId, 12);
  EXPECT_EQ(OneShot().targetKind, 2) << "the caster's kind";
  EXPECT_EQ(F::SkillRecordByte(OneShot()), 0);
}

TEST_F(SecondEffects51Test, ChestShotsStandAheadWithoutATarget) {
  MyCharacterId = 4;
  // Kind 4 with an empty slot leaves the preset id to the shot.
  player_.m_targetKind = 4;
  struct Case {
    int32_t skill;
    double x;
    int16_t presetId;
  };
  // Both shots aim at (600, 280): 52405 starts 180 pixels short of it, 51502 right on it. The ids
  // differ as well: 4 is the value given to MyCharacterId, 12 is not.
  for (const Case& c : {Case{52405, 420.0, 4}, Case{51502, 600.0, 12}}) {
    Clear();
    Fire(c.skill);
    jObject_Effect& e = OneShot();
    EXPECT_DOUBLE_EQ(e.GetX(), c.x) << c.skill;
    EXPECT_DOUBLE_EQ(e.GetY(), 280.0);
    EXPECT_EQ(F::TargetX(e), 600.0f);
    EXPECT_EQ(F::TargetY(e), 280.0f);
    EXPECT_EQ(e.targetId, c.presetId);
    EXPECT_EQ(e.targetKind, 4);
    EXPECT_EQ(e.alpha, 255.0f);
  }
}

TEST_F(SecondEffects51Test, Skill52502MakesItsHitAheadEvenOnAFoundTarget) {
  test::LoadSkill(52502, 5);
  player_.m_skillLevel = 3;
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 8;
  steering_.found = true;
  steering_.standOnFound = true;
  steering_.foundAt = {700.0f, 290.0f};
  Fire(52502);
  ASSERT_EQ(EffectsOf(2595).size(), 1u);
  const auto hit = Made(Call::kHit)[0];
  // The hit stays at the point ahead, 600, although the steering found a target at 700 and the
  // shot itself stands there.
  EXPECT_EQ(hit.x, 600);
  EXPECT_EQ(hit.y, 280);
  EXPECT_EQ(EffectsOf(2595)[0]->targetId, 8);
  EXPECT_EQ(EffectsOf(2595)[0]->targetKind, 2);
  EXPECT_DOUBLE_EQ(OneShot().GetX(), 700.0);
  EXPECT_EQ(OneShot().moveSpeed, 3003.0f);

  Clear();
  player_.m_effectKind2 = 2500;  // no shot: no hit either
  Fire(52502);
  EXPECT_TRUE(Made(Call::kHit).empty());
}

TEST_F(SecondEffects51Test, PlainProjectilesAhead) {
  // The player has a target here, yet the projectiles must leave with kind 0 and id -1.
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 3;
  struct Case {
    int32_t skill;
    double y;
  };
  for (const Case& c : {Case{53305, 265.0}, Case{53205, 265.0}, Case{51305, 265.0},
                        Case{52305, 265.0}, Case{51505, 300.0}, Case{52505, 300.0}}) {
    Clear();
    Fire(c.skill);
    jObject_Effect& e = OneShot();
    EXPECT_DOUBLE_EQ(e.GetX(), 440.0) << c.skill;
    EXPECT_DOUBLE_EQ(e.GetY(), c.y) << c.skill;
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.targetId, -1);
  }
}

}  // namespace
}  // namespace vaelmoor
