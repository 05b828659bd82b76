/*
 * Checks second effects of the 32xxx and 33xxx skills, from fans and converging shots to skills
 * that change an existing effect or make nothing. Player fields such as hit count, stage, facing
 * and target are the inputs, and the spawned effects are the result. Clear drops the spawned
 * effects but leaves the facing as it was, so later steps in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/second_effect_fixture.h"

namespace vaelmoor {
namespace {

class SecondEffects32Test : public test::SecondEffectTest {
 protected:
  // Field state is shared between tests, so it is reset here before the base fixture does its own
  // teardown.
  void TearDown() override {
    ResetFieldState();
    SecondEffectTest::TearDown();
  }
};

// Two hits give two shots and no hits give none. Nine are cut to four, since the spread has no
// fifth place.
TEST_F(SecondEffects32Test, Skill32305SpreadsOneShotPerHitAtMostFour) {
  player_.m_skillStage = 1;
  player_.m_hitCount = 2;
  Fire(32305);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(shots[i]->GetX(), 400.0);
    EXPECT_EQ(shots[i]->targetY, 316.0f);
    EXPECT_EQ(St::ShotIndex(*shots[i]), i);
  }

  Clear();
  player_.m_hitCount = 0;
  Fire(32305);
  EXPECT_TRUE(Shots().empty());

  Clear();
  player_.m_hitCount = 9;  // the spread has four places
  player_.m_skillStage = 2;
  player_.SetDirection(-1);
  Fire(32305);
  shots = Shots();
  ASSERT_EQ(shots.size(), 4u);
  // The places lie 50 and 25 to either side of x 400, with none at 400 itself. Facing left turns
  // their order round, so the first shot is the rightmost.
  const double want[] = {450.0, 425.0, 375.0, 350.0};
  for (int32_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(shots[i]->GetX(), want[i]) << i;
}

TEST_F(SecondEffects32Test, Skill32508ConvergesOnTheLocalCharacter) {
  // The target id equals the local character's id, so the aim comes from my_player at (700, 310)
  // in the pool.
  MyCharacterId = 4;
  pool_.has_my_player = true;
  pool_.my_player.SetPos(700.0, 310.0);
  player_.m_targetKind = 1;
  player_.m_targetIds[0] = 4;
  Fire(32508);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 4u);
  struct Want {
    float angle, speed;
    double dx, dy;
    int32_t delay;
  };
  // Each shot starts at its own corner around the target, and the delays rise in steps of 15, from
  // 5 to 50.
  const Want want[] = {{50, 20, -100, -160, 5},
                       {-130, 15, 100, 90, 20},
                       {130, 15, 105, -165, 35},
                       {-50, 20, -100, 80, 50}};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(shots[i]->GetX(), 700.0 + want[i].dx);
    EXPECT_DOUBLE_EQ(shots[i]->GetY(), 310.0 + want[i].dy);
    EXPECT_EQ(shots[i]->targetX, 700.0f);
    EXPECT_EQ(shots[i]->GetAngle(), want[i].angle);
    EXPECT_EQ(shots[i]->moveSpeed, want[i].speed);
    EXPECT_EQ(F::ParamC(*shots[i]), want[i].delay);
    EXPECT_EQ(St::CornerIndex(*shots[i]), i);
    EXPECT_EQ(F::ParamA(*shots[i]), 600);
  }

  // A monster that is not there: the point in front of the caster, not the map's corner.
  Clear();
  player_.m_targetKind = 2;
  // No monster 77 exists, so the aim falls back to 100 ahead of the caster and 35 up, (300, 265).
  // Using an unset position would send the shots to (0, 0).
  player_.m_targetIds[0] = 77;
  player_.SetDirection(-1);
  Fire(32508);
  ASSERT_EQ(Shots().size(), 4u);
  EXPECT_EQ(Shots()[0]->targetX, 300.0f);
  EXPECT_EQ(Shots()[0]->targetY, 265.0f);
  // The first shot's angle of 50 turns by 180 for the left facing: 50 - 180 = -130.
  EXPECT_EQ(Shots()[0]->GetAngle(), -130.0f) << "the left-facing angle";
}

// The skill spawns its own kind 1952 and not the 1500 held in m_effectKind2. That field still acts
// as a gate: at 0 nothing is requested, even with the record loaded.
TEST_F(SecondEffects32Test, Skill33402MakesKind1952OnlyBehindTheGate) {
  test::LoadSkill(33402, 5);
  player_.workA = 17;
  player_.m_skillParamF = 3.5f;
  Fire(33402);
  ASSERT_EQ(EffectsOf(1952).size(), 1u);
  EXPECT_TRUE(Shots().empty());
  jObject_Effect& e = *EffectsOf(1952)[0];
  EXPECT_DOUBLE_EQ(e.GetX(), 430.0);
  EXPECT_EQ(F::ParamA(e), 17);
  EXPECT_EQ(F::SkillParamF(e), 3.5f);
  // The fade is switched on with a step of 0, so it does not change the alpha by itself.
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, 0.0f);

  Clear();
  player_.m_effectKind2 = 0;
  Fire(33402);
  EXPECT_TRUE(spawner_.requests.empty());
}

// With a null main effect there is nothing to mark and nothing happens. Given one, the skill
// writes into it: the target kind goes from 2 to 0 and the hit count and skill id come from the
// call. No new effect is made in either case.
TEST_F(SecondEffects32Test, Skill32207MarksOnlyAMainEffect) {
  Fire(32207);
  EXPECT_TRUE(spawner_.requests.empty());
  jObject_Effect main;
  main.targetKind = 2;
  player_.m_hitCount = 3;
  Fire(32207, &main);
  EXPECT_EQ(F::ParamA(main), 1);
  EXPECT_EQ(main.targetKind, 0);
  EXPECT_EQ(F::HitCount(main), 3);
  EXPECT_EQ(main.skillId, 32207);
  EXPECT_TRUE(spawner_.requests.empty());
}

// The shot starts at x 428 and its companion at 490. The companion is made through the follow
// call, linked by followEffect, and has its loop flag off so that it plays once.
TEST_F(SecondEffects32Test, Skill32209HomesWithItsCompanionPlayingOnce) {
  Fire(32209);
  jObject_Effect& e = OneShot();
  EXPECT_DOUBLE_EQ(e.GetX(), 428.0);
  EXPECT_EQ(e.fading, 0);
  ASSERT_NE(e.followEffect, nullptr);
  const auto follows = Made(Call::kFollow);
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_EQ(follows[0].motion, 3);
  EXPECT_DOUBLE_EQ(e.followEffect->GetX(), 490.0);
  EXPECT_EQ(e.followEffect->IsLoop(), 0);
  ASSERT_EQ(steering_.homed.size(), 1u);
  EXPECT_EQ(steering_.homed[0].range, 28.0f);
  EXPECT_EQ(steering_.homed[0].speed, 30.0f);
}

// Offsets from the caster at x 400: 32107 aims 170 ahead from high up, 32101 starts 100 ahead at
// stage 3, and 32409 aims 150 ahead. From 32101 on the caster faces left, so ahead means a smaller
// x.
TEST_F(SecondEffects32Test, ShotsFromAboveAndAheadAndTheRecordShot) {
  Fire(32107);
  jObject_Effect& high = OneShot();
  EXPECT_DOUBLE_EQ(high.GetY(), 100.0);
  EXPECT_EQ(high.targetX, 570.0f);
  EXPECT_EQ(high.targetY, 310.0f);
  EXPECT_EQ(high.moveSpeed, 28.0f);

  Clear();
  player_.m_skillStage = 3;
  player_.SetDirection(-1);
  Fire(32101);
  EXPECT_DOUBLE_EQ(OneShot().GetX(), 300.0);

  Clear();
  Fire(32409);
  EXPECT_EQ(OneShot().targetX, 250.0f);
  EXPECT_DOUBLE_EQ(OneShot().GetY(), 280.0);

  Clear();
  Fire(33511);
  EXPECT_EQ(OneShot().moveSpeed, 0.0f) << "no record";
  EXPECT_DOUBLE_EQ(OneShot().GetX(), 380.0);
  EXPECT_EQ(F::TargetY(OneShot()), 270.0f);

  Clear();
  // With a record at level 2, the speed is read from row 3 as 3002 and ParamA is row 2's 2002
  // times 50, which is 100100. Without one the speed stayed 0.
  test::LoadSkill(33511, 5);
  player_.m_skillLevel = 2;
  Fire(33511);
  EXPECT_EQ(OneShot().moveSpeed, 3002.0f);
  EXPECT_EQ(F::ParamA(OneShot()), 2002 * 50);

  for (int32_t none : {33504, 32502, 32504}) {
    Clear();
    Fire(none);
    EXPECT_TRUE(spawner_.requests.empty()) << none;
  }
}

}  // namespace
}  // namespace vaelmoor
