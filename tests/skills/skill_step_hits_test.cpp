// The road of a strike from the local player's pending skill step to the hit report: the frame
// spawns the step's effect through the stage's spawner and the hit pass reports its hit.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "box_sprite_fixture.h"
#include "effect_spawn_fixture.h"
#include "field/field_server.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "skills/effect_hit_pass.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kStrikeSkill = 10203;
constexpr int32_t kStrikeEffect = 1207;

class SkillStepHitsTest : public EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    LoadSkillEffects({kStrikeEffect});
    LoadHitEffects({2102});
    info_ = &InstallOwnInfo();
    info_->Skills().skillTab1[0] = SkillData{.id = kStrikeSkill, .level = 1};
    ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server_));
    SendSerial = 300;

    box_set_ = MakeMotionSet({{u"m0", {Frame(3)}}});
    box_sprite_ = MakeBoxSprite(&calls_);

    // The local player with a weapon whose frame 0 carries an event in every motion.
    body_set_ = MakeUniformMotionSet(32);
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"w", {Frame(2, 0, 0, 0, 3), Frame(2)}});
    weapon_set_ = MakeMotionSet(specs);
    own_->motionSet = body_set_.get();
    own_->active = 1;
    own_->SetLoop(1);
    own_->SetEquipLayer(kLayerWeapon, &sword_, weapon_set_.get());
    own_->Layer(kLayerWeapon).value = 8010001;
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    EffectSpawnTest::TearDown();
  }

  jObject_Monster& Monster(int32_t id, double x, double y) {
    jObject_Monster& monster = *g_pProject->GetMonster(0);
    monster.Reset();
    monster.inUse = 1;
    monster.active = 1;
    monster.serverId = id;
    monster.typeId = 1000001;
    monster.SetPos(x, y);
    monster.sprite = box_sprite_.get();
    monster.motionSet = box_set_.get();
    return monster;
  }

  // The pending step the weapon-class strike leaves, played in the strike motion.
  void PendStrike() {
    own_->SetAction(13);
    own_->SetDelay(1);
    own_->SetPendingAction(kStrikeSkill, 1);
    own_->SetPendingSkillA(kStrikeEffect);
    own_->SetPendingSkillB(0);
    own_->SetSkillStateByte(1);
    own_->m_wActionStep = 1;
    own_->m_bFrameEffectMode = 1;
    own_->m_skillId = 555;  // the rolled attack value
  }

  jObject_Effect* SpawnedStrike() {
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kStrikeEffect) return &e;
    return nullptr;
  }

  LoopbackServer server_;
  MyInfoState* info_ = nullptr;
  ObjectPoolPortFake pools_;
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> box_set_, body_set_, weapon_set_;
  std::unique_ptr<jSprite> box_sprite_;
  jSprite sword_;
};

TEST_F(SkillStepHitsTest, APendingStrikeSpawnsAnEffectWhoseHitIsReported) {
  jObject_Monster& monster = Monster(9, 410.0, 300.0);
  monster.monsterKey = 0x2222;
  PendStrike();

  ASSERT_TRUE(own_->UpdateAction());
  ASSERT_EQ(EffectsInUse(), 1);
  jObject_Effect* strike = SpawnedStrike();
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->serverId, kOwnId);
  EXPECT_EQ(strike->skillId, kStrikeSkill);
  EXPECT_EQ(strike->fxState, 1);
  EXPECT_EQ(strike->attackPower, 555);
  EXPECT_DOUBLE_EQ(strike->GetX(), 400.0);

  strike->sprite = box_sprite_.get();
  strike->motionSet = box_set_.get();
  EffectHitPass::Run(*strike, 390.0);

  EXPECT_EQ(monster.hitByMe, 1);
  const auto reports = SentBeforeMarker(server_);
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<uint8_t>& m = reports[0];
  ASSERT_EQ(m.size(), 52u);
  EXPECT_EQ(GetLe16(m.data() + 2), 0x0045);
  EXPECT_EQ(GetLe16(m.data() + 12), kOwnId);
  EXPECT_EQ(GetLe16(m.data() + 14), 9);
  EXPECT_EQ(GetLe16(m.data() + 16), 0x2222);
  EXPECT_EQ(GetLe32(m.data() + 20), 555u);
  EXPECT_EQ(GetLe32(m.data() + 28), static_cast<uint32_t>(kStrikeSkill));
}

// From the echo of the own attack: the wind-up ends, step 3 hands over to the strike, and the
// strike's weapon event spawns the effect whose hit is reported.
TEST_F(SkillStepHitsTest, TheAttackEchoLeadsThroughTheWindUpToAReportedHit) {
  jObject_Monster& monster = Monster(9, 410.0, 300.0);
  own_->SetPendingAction(kStrikeSkill, 1);
  own_->m_bFrameEffectMode = 1;
  own_->StartOwnAttackEcho(1, -1, 9, 3, 555, 1, kStrikeEffect, 0, 1);
  ASSERT_EQ(own_->GetMotion(), 10);
  EXPECT_EQ(own_->m_targetKind, 2);
  own_->SetFrame(1);  // the wind-up's last frame, run out
  own_->SetDelay(0);
  ASSERT_TRUE(own_->UpdateAction());
  ASSERT_EQ(own_->GetMotion(), 13);
  EXPECT_EQ(EffectsInUse(), 0);

  own_->SetDelay(1);  // the frame counter reaches the event's trigger tick
  ASSERT_TRUE(own_->UpdateAction());
  jObject_Effect* strike = SpawnedStrike();
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->attackPower, 555);
  strike->sprite = box_sprite_.get();
  strike->motionSet = box_set_.get();
  EffectHitPass::Run(*strike, 390.0);
  EXPECT_EQ(monster.hitByMe, 1);
  const auto reports = SentBeforeMarker(server_);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(GetLe16(reports[0].data() + 2), 0x0045);
  EXPECT_EQ(GetLe16(reports[0].data() + 14), 9);
}

// The frame that is not the trigger tick of the weapon's event spawns nothing.
TEST_F(SkillStepHitsTest, NoEffectOutsideTheTriggerTick) {
  PendStrike();
  own_->SetDelay(2);
  ASSERT_TRUE(own_->UpdateAction());
  EXPECT_EQ(EffectsInUse(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
