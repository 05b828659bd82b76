#include <gtest/gtest.h>

#include "objects/my_player_test_support.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// A local player at (300.04, 200.06) facing right whose weapon layer shows a sword with event
// `event` on frame 0 of every motion, at the trigger tick of a pending step outside the spawn
// mode.
class FrameEventEffectTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    player_.active = 1;
    WeaponEvent(9);
    player_.SetPos(300.04, 200.06);
    player_.x = 300.04;
    player_.y = 200.06;
    player_.SetDirection(1);
    player_.m_bFrameEffectMode = 0;
    player_.SetPendingAction(4, 3);
    player_.m_skillId = 777;
    player_.SetSkillStateByte(1);
    Step(13, 1500, 1300, 2);
  }

  void WeaponEvent(int16_t event) {
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"w", {Frame(2, 0, 0, 0, event), Frame(2)}});
    weapon_set_ = MakeMotionSet(specs);
    player_.SetEquipLayer(kLayerWeapon, &sword_, weapon_set_.get());
    player_.Layer(kLayerWeapon).value = 8010001;
  }
  void Step(int32_t motion, int16_t effectA, int16_t effectB, uint16_t actionStep) {
    player_.SetAction(motion);
    player_.SetDelay(1);
    player_.SetPendingSkillA(effectA);
    player_.SetPendingSkillB(effectB);
    player_.m_wActionStep = actionStep;
  }
  void Clear() {
    spawner_.requests.clear();
    spawner_.effects.clear();
  }

  jSprite sword_;
  std::unique_ptr<jMotionSet> weapon_set_;
  SkillEffectSpawnPortFake spawner_;
};

// The four swing events pick the effect id; any other event leaves the step's effect A.
TEST_F(FrameEventEffectTest, TheSwingEventsPickTheEffectElseEffectA) {
  struct Case {
    int16_t event;
    int32_t kind;
  };
  const Case cases[] = {{1061, 1061}, {1062, 1062}, {1063, 1063}, {1230, 1230},
                        {1064, 1500}, {1060, 1500}, {9, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Clear();
    WeaponEvent(c.event);
    Step(13, 1500, 1300, 2);
    player_.SpawnSkillStepEffects();
    ASSERT_EQ(spawner_.requests.size(), 1u);  // no second effect on this branch
    EXPECT_EQ(spawner_.requests[0].call, Call::kMine);
    EXPECT_EQ(spawner_.requests[0].kind, c.kind);
    EXPECT_EQ(spawner_.requests[0].value, 777);
  }
}

// The effect stands on the player without a target, with the hit count, the link, no speed, a
// travel of 50 per step less 50 and a fade of 20 a frame; in mode 11 of the sparkle byte it
// stands 25 ahead.
TEST_F(FrameEventEffectTest, TheEffectIsSetUpAndStandsAheadInModeEleven) {
  struct Case {
    uint8_t mode;
    int8_t facing;
    uint16_t step;
    double x;
  };
  const Case cases[] = {
      {0, 1, 2, 300.0}, {11, -1, 3, 275.0}, {11, 1, 1, 325.0}, {10, -1, 0, 300.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.mode} << " " << int{c.facing});
    Clear();
    player_.m_bMode4838 = c.mode;
    player_.SetDirection(c.facing);
    Step(13, 1500, 0, c.step);
    player_.SpawnSkillStepEffects();
    ASSERT_EQ(spawner_.effects.size(), 1u);
    jObject_Effect& e = *spawner_.effects.front();
    EXPECT_DOUBLE_EQ(e.GetX(), c.x);
    EXPECT_DOUBLE_EQ(e.GetY(), 200.1);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.targetId, -1);
    EXPECT_EQ(e.fxState, 1);
    EXPECT_EQ(e.skillId, 4);
    EXPECT_EQ(e.skillFlag, 3);
    EXPECT_FLOAT_EQ(e.moveSpeed, 0.0f);
    EXPECT_EQ(e.workA, 50 * c.step - 50);
    EXPECT_EQ(e.workB, 50 * c.step - 50);
    EXPECT_EQ(e.fading, 1);
    EXPECT_FLOAT_EQ(e.alphaStep, -20.0f);
  }
}

// A hand shot throws projectile B from 20 ahead and 35 up of the exact position; B 1463 starts
// 65 ahead and moves its height by the skill step. The target is decoded from kind 4.
TEST_F(FrameEventEffectTest, AHandShotThrowsTheProjectileFromTheHand) {
  struct Case {
    int16_t b;
    int32_t skillStep;
    int8_t facing;
    int32_t x, y;
  };
  // int(300.04 + 20) = 320, int(200.06 - 35) = 165; int(300.04 - 65) = 235.
  const Case cases[] = {
      {1300, 2, 1, 320, 165}, {1300, 2, -1, 280, 165}, {1463, 2, 1, 365, 155},
      {1463, 1, 1, 365, 175}, {1463, 3, -1, 235, 170}, {1463, 4, 1, 365, 165},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " " << c.skillStep << " " << int{c.facing});
    Clear();
    player_.m_bHandShot = 1;
    player_.SetDirection(c.facing);
    Step(13, 1500, c.b, 2);
    player_.SetSkillStep(c.skillStep);
    player_.SpawnSkillStepEffects();
    ASSERT_EQ(spawner_.effects.size(), 2u);
    jObject_Effect& p = *spawner_.effects.back();
    EXPECT_EQ(p.typeId, c.b);
    EXPECT_DOUBLE_EQ(p.GetX(), c.x);
    EXPECT_DOUBLE_EQ(p.GetY(), c.y);
  }

  struct Target {
    uint8_t kind;
    int16_t t0;
    uint8_t effectKind;
    int16_t effectId;
  };
  const Target targets[] = {
      {4, 10005, 2, 5}, {4, 7, 1, 7}, {4, -1, 4, -1}, {2, 30, 2, 30}, {0, -1, 0, -1},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(testing::Message() << int{t.kind} << " " << t.t0);
    Clear();
    player_.m_targetKind = t.kind;
    player_.m_targetIds[0] = t.t0;
    Step(13, 1500, 1300, 2);
    player_.SpawnSkillStepEffects();
    ASSERT_EQ(spawner_.effects.size(), 2u);
    EXPECT_EQ(spawner_.effects.back()->targetKind, t.effectKind);
    EXPECT_EQ(spawner_.effects.back()->targetId, t.effectId);
  }
}

// Without a hand shot no projectile follows; an effect the spawner refuses still lets the
// projectile follow.
TEST_F(FrameEventEffectTest, TheProjectileDependsOnlyOnTheHandShot) {
  player_.m_bHandShot = 0;
  player_.SpawnSkillStepEffects();
  EXPECT_EQ(spawner_.requests.size(), 1u);

  Clear();
  player_.m_bHandShot = 1;
  Step(13, 5000, 1300, 2);  // 5000 is no own skill effect
  player_.SpawnSkillStepEffects();
  ASSERT_EQ(spawner_.requests.size(), 2u);
  EXPECT_EQ(spawner_.requests[0].kind, 5000);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects.front()->typeId, 1300);
}

// A basic attack of step 3 through its relay echo: the wind-up goes to the strike, whose weapon
// frames spawn the swing effect 1061 at every trigger tick with one hit and the travel of the
// action step, and the strike's end finishes the attack.
TEST_F(FrameEventEffectTest, ABasicAttackStrikesWithItsSwingEffectAndFinishes) {
  std::vector<MotionSpec> body;
  std::vector<MotionSpec> weapon;
  for (int i = 0; i < 32; ++i) {
    body.push_back({u"m", {Frame(2), Frame(2), Frame(2)}});
    const int16_t ev = i == 13 ? 1061 : 0;
    weapon.push_back({u"w", {Frame(2, 0, 0, 0, ev), Frame(2, 0, 0, 0, ev), Frame(2)}});
  }
  auto body_set = MakeMotionSet(body);
  weapon_set_ = MakeMotionSet(weapon);
  player_.motionSet = body_set.get();
  player_.SetEquipLayer(kLayerWeapon, &sword_, weapon_set_.get());
  player_.Layer(kLayerWeapon).value = 8010001;
  player_.SetPendingAction(0, 1);
  player_.m_bFrameEffectMode = 0;
  player_.SetAction(0);

  player_.StartOwnAttackEcho(0, 0, 0, 3, 0, 4, 1001, 0, 1);
  ASSERT_EQ(player_.GetMotion(), 10);
  std::vector<int32_t> motions;
  for (int i = 0; i < 40; ++i) {
    player_.Process();
    if (motions.empty() || motions.back() != player_.GetMotion())
      motions.push_back(player_.GetMotion());
  }
  EXPECT_EQ(motions, (std::vector<int32_t>{10, 13, 9}));
  EXPECT_EQ(player_.GetSkillStep(), 0);

  // Two weapon frames of the strike carry the event, each with one trigger tick.
  ASSERT_EQ(spawner_.requests.size(), 2u);
  for (const auto& r : spawner_.requests) {
    EXPECT_EQ(r.call, Call::kMine);
    EXPECT_EQ(r.kind, 1061);
  }
  for (const auto& e : spawner_.effects) {
    EXPECT_EQ(e->fxState, 1);
    EXPECT_EQ(e->workA, 150);
    EXPECT_EQ(e->workB, 150);
    EXPECT_EQ(e->fading, 1);
  }
}

}  // namespace
}  // namespace vaelmoor::test
