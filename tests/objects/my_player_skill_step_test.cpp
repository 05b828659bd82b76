#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/my_player_test_support.h"
#include "objects/player_skill_file.h"
#include "support/effect_steering_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// A local player at (300.04, 200.06) facing left, whose weapon layer shows a sword with an event
// on frame 0 of every motion (frame 1 has none), at the trigger tick of a pending step in the
// spawn mode.
class SkillStepTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"w", {Frame(2, 0, 0, 0, 9), Frame(2)}});
    weapon_set_ = MakeMotionSet(specs);
    player_.active = 1;
    player_.SetEquipLayer(kLayerWeapon, &sword_, weapon_set_.get());
    Weapon().value = 8010001;
    player_.SetPos(300.04, 200.06);
    player_.SetDirection(-1);
    player_.layer = 2;
    player_.m_bFrameEffectMode = 1;
    player_.SetPendingAction(4, 3);
    player_.m_skillId = 777;
    player_.SetSkillStateByte(1);
    Step(13, 1002, 0, 2);
  }

  CSpriteInstance& Weapon() { return player_.Layer(kLayerWeapon); }
  // Puts the body and the weapon layer in `motion` at frame 0 with the delay counter at `delay`.
  void Step(int32_t motion, int16_t effectA, int16_t effectB, uint16_t actionStep,
            int32_t delay = 1) {
    player_.SetAction(motion);
    player_.SetDelay(delay);
    player_.SetPendingSkillA(effectA);
    player_.SetPendingSkillB(effectB);
    player_.m_wActionStep = actionStep;
  }
  jObject_Effect& Only() {
    EXPECT_EQ(spawner_.effects.size(), 1u);
    return *spawner_.effects.front();
  }

  jSprite sword_;
  std::unique_ptr<jMotionSet> weapon_set_;
  SkillEffectSpawnPortFake spawner_;
  EffectSteeringPortFake steering_;
};

// The basic attacks of the common weapon classes and two skill strikes: each spawns its effect
// through the own-skill spawner with the reported skill id, and the shared set-up gives it no
// target, the hit count, the link, the travel and the speed; the plain rows fade out by 20.
TEST_F(SkillStepTest, BasicAttackStepsSpawnTheirEffectWithTheSharedSetUp) {
  struct Case {
    int16_t effect;
    uint16_t step;
    int16_t effectB;
    int32_t travel;
    float speed;
  };
  const Case cases[] = {
      {1002, 2, 0, 50, 20.0f},   // plain weapon, second swing
      {1021, 1, 0, 0, 0.0f},     // staff family: no travel, no speed
      {1073, 3, 0, 100, 20.0f},  // claw family
      {1201, 3, 5, 100, 0.0f},   // a second effect holds the first in place
      {1999, 0, 0, -50, 0.0f},   // step 0 travels backwards and stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    spawner_.requests.clear();
    spawner_.effects.clear();
    Step(13, c.effect, c.effectB, c.step);
    player_.SpawnSkillStepEffects();

    // An effect B goes on to the chain's default projectile (id 5: refused by the spawner).
    ASSERT_EQ(spawner_.requests.size(), c.effectB > 0 ? 2u : 1u);
    const auto& r = spawner_.requests[0];
    EXPECT_EQ(r.call, Call::kMine);
    EXPECT_EQ(r.kind, c.effect);
    EXPECT_EQ(r.value, 777);
    jObject_Effect& e = Only();
    EXPECT_EQ(e.serverId, 42);
    EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 200.1);
    EXPECT_EQ(e.GetDirection(), -1);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.targetId, -1);
    EXPECT_EQ(e.fxState, 1);
    EXPECT_EQ(e.skillId, 4);
    EXPECT_EQ(e.skillFlag, 3);
    EXPECT_EQ(e.workA, c.travel);
    EXPECT_EQ(e.workB, c.travel);
    EXPECT_FLOAT_EQ(e.moveSpeed, c.speed);
    EXPECT_EQ(e.fading, 1);
    EXPECT_FLOAT_EQ(e.alphaStep, -20.0f);
  }
}

// The default fade takes the effect from 255 to its end on its 13th update.
TEST_F(SkillStepTest, TheDefaultFadeEndsTheEffectOnItsThirteenthUpdate) {
  player_.SpawnSkillStepEffects();
  jObject_Effect& e = Only();
  e.motionSet = set_.get();
  e.SetAction(0);
  int updates = 0;
  while (e.inUse != 0 && updates < 20) {
    e.Process();
    ++updates;
  }
  EXPECT_EQ(updates, 13);
}

// Every gate of the section on its own keeps the step effect back; the borders of each gate let
// it through.
TEST_F(SkillStepTest, EachEntryGateKeepsTheStepEffectBack) {
  struct Case {
    const char* name;
    void (*arrange)(jObject_MyPlayer&);
    bool spawns;
  };
  const Case cases[] = {
      {"soul form", [](jObject_MyPlayer& p) { p.m_soulForm = 1; }, false},
      {"weapon layer off", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).b0 = 0; }, false},
      {"no weapon sprite", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).sprite = nullptr; },
       false},
      {"delay 2", [](jObject_MyPlayer& p) { p.SetDelay(2); }, false},
      {"delay 7 out of motion 26", [](jObject_MyPlayer& p) { p.SetDelay(7); }, false},
      {"frame without event",
       [](jObject_MyPlayer& p) {
         p.SetFrame(1);
         p.SyncEquipLayer(kLayerWeapon);
         p.SetDelay(1);
       },
       false},
      {"no frame record", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).motionSet = nullptr; },
       false},
      {"item 8090011", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).value = 8090011; }, false},
      {"item 8090020", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).value = 8090020; }, false},
      {"item 8090010", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).value = 8090010; }, true},
      {"item 8090021", [](jObject_MyPlayer& p) { p.Layer(kLayerWeapon).value = 8090021; }, true},
      // Another mode passes the entry too and takes the frame-event branch.
      {"other frame-effect mode", [](jObject_MyPlayer& p) { p.m_bFrameEffectMode = 2; }, true},
      {"motion 26 at delay 1",
       [](jObject_MyPlayer& p) {
         p.SetAction(26);
         p.SetDelay(1);
       },
       false},
      {"motion 26 at delay 7",
       [](jObject_MyPlayer& p) {
         p.SetAction(26);
         p.SetDelay(7);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spawner_.requests.clear();
    Step(13, 1002, 0, 2);
    player_.m_soulForm = 0;
    player_.m_bFrameEffectMode = 1;
    Weapon().b0 = 1;
    Weapon().sprite = &sword_;
    Weapon().motionSet = weapon_set_.get();
    Weapon().value = 8010001;
    player_.SyncEquipLayer(kLayerWeapon);
    c.arrange(player_);
    player_.SpawnSkillStepEffects();
    EXPECT_EQ(spawner_.requests.size(), c.spawns ? 1u : 0u);
  }
}

// The frame runs the section once per trigger tick: the ticks before it spawn nothing, the
// trigger tick one effect, and no hit effect is asked for once the own-skill spawner made it.
// In soul form the frame skips the section.
TEST_F(SkillStepTest, TheFrameSpawnsTheStepOncePerTriggerTickAndNotInSoulForm) {
  for (int32_t delay : {3, 2, 1}) {
    player_.SetDelay(delay);
    ASSERT_TRUE(player_.UpdateAction());
  }
  ASSERT_EQ(spawner_.requests.size(), 1u);
  EXPECT_EQ(spawner_.requests[0].call, Call::kMine);
  EXPECT_EQ(spawner_.requests[0].kind, 1002);

  spawner_.requests.clear();
  player_.m_soulForm = 1;
  player_.SetDelay(1);
  player_.UpdateAction();
  EXPECT_TRUE(spawner_.requests.empty());
}

// An id the own-skill spawner refuses goes to the hit spawner at the exact position truncated,
// with the floor layer; the row of 2614 turns it to the player's facing. An id neither spawner
// takes spawns nothing and sets nothing up.
TEST_F(SkillStepTest, HitEffectIdsFallBackToTheHitSpawner) {
  player_.SetPos(-12.7, 33.9);
  Step(13, 2614, 0, 2);
  player_.SpawnSkillStepEffects();
  const auto hits = spawner_.Of(Call::kHit);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].kind, 2614);
  EXPECT_EQ(hits[0].value, 42);
  EXPECT_EQ(hits[0].x, -12);
  EXPECT_EQ(hits[0].y, 33);
  EXPECT_EQ(hits[0].facing, 1);
  jObject_Effect& e = Only();
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_EQ(e.skillId, 4);

  spawner_.requests.clear();
  spawner_.effects.clear();
  Step(13, 5000, 3, 2);
  player_.SpawnSkillStepEffects();
  // Both spawners asked for the step's effect, then the default projectile for B: all refused.
  EXPECT_EQ(spawner_.requests.size(), 3u);
  EXPECT_TRUE(spawner_.effects.empty());
}

// Rows that change the step itself or the travel: 1422 clears the pending effect id, 2629 sets
// the travel left alone, 1554 travels 50 a step without the -50.
TEST_F(SkillStepTest, RowsThatChangeTheStepOrTheTravel) {
  Step(13, 1422, 0, 3);
  player_.SpawnSkillStepEffects();
  EXPECT_EQ(player_.m_effectKind, 0);
  EXPECT_EQ(Only().fading, 0);

  spawner_.effects.clear();
  Step(13, 2629, 0, 3);
  player_.SpawnSkillStepEffects();
  EXPECT_EQ(Only().workA, 30);
  EXPECT_EQ(Only().workB, 100);

  spawner_.effects.clear();
  Step(13, 1554, 0, 3);
  player_.SpawnSkillStepEffects();
  EXPECT_EQ(Only().workA, 150);
  EXPECT_EQ(Only().workB, 150);
}

// Placement rows: offsets ahead of the player follow its facing, a follow-up is placed from the
// effect and hidden, and 1290 without a found target moves ahead and still spawns 1291.
TEST_F(SkillStepTest, PlacementAndFollowUpRows) {
  Step(13, 1544, 0, 1);
  player_.SpawnSkillStepEffects();
  EXPECT_DOUBLE_EQ(Only().GetX(), 260.0);  // 40 ahead, facing left

  spawner_.effects.clear();
  spawner_.requests.clear();
  Step(13, 1231, 0, 1);
  player_.SpawnSkillStepEffects();
  jObject_Effect& e = Only();
  ASSERT_NE(e.followEffect, nullptr);
  EXPECT_EQ(spawner_.Of(Call::kFollow)[0].kind, jObject_Effect::kUnpinnedFollowKind);
  EXPECT_EQ(spawner_.Of(Call::kFollow)[0].motion, 1);
  EXPECT_DOUBLE_EQ(e.followEffect->GetX(), 260.0);
  EXPECT_DOUBLE_EQ(e.followEffect->GetY(), 113.1);
  EXPECT_EQ(e.followEffect->GetDirection(), 1);
  EXPECT_EQ(e.followEffect->IsLoop(), 0);

  spawner_.effects.clear();
  spawner_.requests.clear();
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = 10007;
  Step(13, 1290, 0, 1);
  player_.SpawnSkillStepEffects();
  ASSERT_EQ(spawner_.effects.size(), 2u);
  jObject_Effect& chased = *spawner_.effects[0];
  EXPECT_EQ(chased.targetKind, 4);
  EXPECT_EQ(chased.targetId, 7);
  EXPECT_DOUBLE_EQ(chased.GetX(), 220.0);
  EXPECT_FLOAT_EQ(chased.GetScale(), 2.0f);
  jObject_Effect& extra = *spawner_.effects[1];
  EXPECT_EQ(extra.typeId, 1291);
  EXPECT_DOUBLE_EQ(extra.GetX(), 220.0);
  EXPECT_DOUBLE_EQ(extra.GetY(), 200.1 - 177.0);
}

// 1594 and 1815 spawn an extra effect that copies the first one's target kind, hits and link;
// 1815's stands the step (as an unsigned byte) ahead.
TEST_F(SkillStepTest, ExtraEffectsCopyTheFirstEffectsTie) {
  struct Case {
    int16_t effect;
    uint16_t step;
    int32_t extra;
    double x;
  };
  const Case cases[] = {{1594, 2, 1595, 300.0}, {1815, 0x0105, 1816, 295.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    spawner_.effects.clear();
    Step(13, c.effect, 0, c.step);
    player_.SpawnSkillStepEffects();
    ASSERT_EQ(spawner_.effects.size(), 2u);
    jObject_Effect& e = *spawner_.effects[0];
    jObject_Effect& k = *spawner_.effects[1];
    EXPECT_EQ(k.typeId, c.extra);
    EXPECT_EQ(k.targetKind, e.targetKind);
    EXPECT_EQ(k.fxState, e.fxState);
    EXPECT_EQ(k.skillId, 4);
    EXPECT_EQ(k.skillFlag, 3);
    EXPECT_EQ(k.GetDirection(), -1);
    EXPECT_EQ(k.fading, 0);
    EXPECT_DOUBLE_EQ(k.GetX(), c.x);
    EXPECT_EQ(spawner_.Of(Call::kMine).back().value, 777);
  }
}

// Motion 10 spawns the skill's own effect instead of the step's, and nothing for other skills.
TEST_F(SkillStepTest, MotionTenSpawnsTheSkillsWindUpEffect) {
  Step(10, 1002, 0, 3);
  player_.SetPendingAction(32201, 2);
  player_.SpawnSkillStepEffects();
  ASSERT_EQ(spawner_.requests.size(), 1u);
  EXPECT_EQ(spawner_.requests[0].kind, 1245);
  jObject_Effect& e = Only();
  EXPECT_EQ(player_.m_linkedEffect, &e);
  EXPECT_EQ(e.workA, 100);
  EXPECT_FLOAT_EQ(e.moveSpeed, 0.0f);
  EXPECT_EQ(e.skillId, 32201);
  player_.m_linkedEffect = nullptr;

  spawner_.requests.clear();
  spawner_.effects.clear();
  player_.SetPendingAction(51403, 2);
  Step(10, 1002, 0, 3);
  player_.SpawnSkillStepEffects();
  ASSERT_EQ(spawner_.requests.size(), 2u);
  EXPECT_EQ(spawner_.requests[0].call, Call::kHit);
  EXPECT_EQ(spawner_.requests[0].kind, 2621);
  EXPECT_EQ(spawner_.requests[1].kind, 1740);

  for (int32_t item : {18039999, 18050000, 0}) {
    spawner_.requests.clear();
    own_.equipped_weapon = item;
    player_.SetPendingAction(item == 0 ? 4 : 33106, 2);
    Step(10, 1002, 0, 3);
    player_.SpawnSkillStepEffects();
    EXPECT_TRUE(spawner_.requests.empty()) << item;
  }
  own_.equipped_weapon = 18040000;
  player_.SetPendingAction(33106, 2);
  Step(10, 1002, 0, 3);
  player_.SpawnSkillStepEffects();
  ASSERT_EQ(spawner_.requests.size(), 1u);
  EXPECT_EQ(spawner_.requests[0].kind, 1923);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The step and second-effect rows that read the pending skill's level table: row r holds
// r x 1000 + level.
class SkillStepRecordTest : public SkillStepTest {
 protected:
  void TearDown() override {
    GetSkillTable().Clear();
    SkillStepTest::TearDown();
  }
  void LoadPendingSkill(int32_t skillId, int8_t level) {
    LoadSkill(skillId, 5);
    player_.SetPendingAction(skillId, level);
  }

  ScratchDir scratch_;
};

TEST_F(SkillStepRecordTest, StepRowsTakeTheirValuesFromTheLevelTable) {
  LoadPendingSkill(4, 3);
  Step(13, 1863, 0, 2);  // the hit value of the next level
  player_.SpawnSkillStepEffects();
  EXPECT_FLOAT_EQ(Only().fxFloatA, 3004.0f);
  EXPECT_FLOAT_EQ(Only().alphaStep, 5.0f);

  spawner_.effects.clear();
  Step(13, 1835, 0, 2);  // the speed column
  player_.SpawnSkillStepEffects();
  EXPECT_FLOAT_EQ(Only().moveSpeed, 4003.0f);
  EXPECT_DOUBLE_EQ(Only().GetY(), 160.1);

  spawner_.effects.clear();
  GetSkillTable().Clear();
  Step(13, 1835, 0, 2);  // without the record the speed stays the shared one
  player_.SpawnSkillStepEffects();
  EXPECT_FLOAT_EQ(Only().moveSpeed, 20.0f);
}

// With effect id B above 0 the skill's second effect follows the step's (a skill without a
// case of its own throws the default projectile); B 0 spawns only the step's.
TEST_F(SkillStepRecordTest, SecondEffectsFollowOnlyWithEffectB) {
  struct Case {
    int32_t skill;
    int16_t effectB;
    size_t spawns;
  };
  const Case cases[] = {{33305, 0, 1}, {33305, 1002, 2}, {4, 1002, 2}, {4, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    spawner_.requests.clear();
    player_.SetPendingAction(c.skill, 2);
    Step(13, 1002, c.effectB, 2);
    player_.SpawnSkillStepEffects();
    EXPECT_EQ(spawner_.requests.size(), c.spawns);
  }
}

// 62103 reads its x offset at the new effect's own level 1 and its hit value at the skill's
// level; without the record it stands 140 ahead.
TEST_F(SkillStepRecordTest, SkillSixtyTwoOhThreeOffsetsByTheFirstLevel) {
  for (bool withRecord : {true, false}) {
    SCOPED_TRACE(withRecord);
    spawner_.effects.clear();
    GetSkillTable().Clear();
    if (withRecord)
      LoadPendingSkill(62103, 4);
    else
      player_.SetPendingAction(62103, 4);
    Step(13, 5000, 1300, 2);  // no step effect: only the second one
    player_.SpawnSkillStepEffects();
    jObject_Effect& e = Only();
    EXPECT_EQ(e.typeId, 1300);
    EXPECT_EQ(e.GetDirection(), -1);
    EXPECT_DOUBLE_EQ(e.GetX(), withRecord ? 300.0 + 2001.0 - 140.0 : 160.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 220.1);
    if (withRecord) {
      EXPECT_FLOAT_EQ(e.fxFloatA, 3004.0f);
    }
    EXPECT_EQ(e.fading, 1);
    EXPECT_FLOAT_EQ(e.alphaStep, -1.0f);
    EXPECT_EQ(e.skillId, 62103);
    EXPECT_EQ(e.skillFlag, 4);
  }
}

// 62603 takes the first target (a monster by id + 10000) and stands on it when the chase finds
// it, else 250 ahead and 50 up; 33305 stands 60 a step ahead with the cast's hit value.
TEST_F(SkillStepRecordTest, TargetedAndPlacedSecondEffects) {
  LoadPendingSkill(62603, 2);
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = 10005;
  Step(13, 5000, 1, 3);
  player_.SpawnSkillStepEffects();
  jObject_Effect& chased = Only();
  EXPECT_EQ(chased.typeId, 1911);
  EXPECT_EQ(chased.targetKind, 4);
  EXPECT_EQ(chased.targetId, 5);
  EXPECT_EQ(chased.workA, 100);
  EXPECT_FLOAT_EQ(chased.moveSpeed, 4002.0f);
  EXPECT_FLOAT_EQ(chased.fxFloatA, 2002.0f);
  EXPECT_DOUBLE_EQ(chased.GetX(), 50.0);
  EXPECT_DOUBLE_EQ(chased.GetY(), 150.1);

  spawner_.effects.clear();
  steering_.found = true;
  Step(13, 5000, 1, 3);
  player_.SpawnSkillStepEffects();
  EXPECT_DOUBLE_EQ(Only().GetX(), Only().aimX);
  EXPECT_DOUBLE_EQ(Only().GetY(), Only().aimY);

  spawner_.effects.clear();
  player_.SetPendingAction(33305, 2);
  player_.m_fSkillValue = 1.25f;
  Step(13, 5000, 1, 3);
  player_.SpawnSkillStepEffects();
  jObject_Effect& placed = Only();
  EXPECT_EQ(placed.typeId, 1780);
  EXPECT_DOUBLE_EQ(placed.GetX(), 120.0);
  EXPECT_EQ(placed.targetId, -1);
  EXPECT_FLOAT_EQ(placed.fxFloatA, 1.25f);
  EXPECT_EQ(placed.workA, 300);
  EXPECT_EQ(placed.workB, 300);
}

}  // namespace
}  // namespace vaelmoor::test
