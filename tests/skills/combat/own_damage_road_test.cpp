#include <gtest/gtest.h>

#include "objects/own_vitals_port.h"
#include "platform/crt_random.h"
#include "skills/combat/player_combat_fixture.h"
#include "skills/hit_pass_fixture.h"
#include "skills/monster_effect_strikes.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "state/state_own_vitals.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor::test {
namespace {

// A monster's attack effect beside the local player (at 400, 300), whose own state has 1000 HP,
// and the local player's reports going into a recording loopback sink.
class OwnDamageRoadTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    own_->SetReportSink(&sink_);
    info_ = &InstallOwnInfo();
    info_->Stats().maxHp = info_->Stats().hp = 1000;
    info_->Character().level = 10;
    info_->Combat().combatValue = 20;
    pool_.scene = true;
    CrtSrand(7);
    SetOwnVitalsPort(&vitals_);
  }
  void TearDown() override {
    own_->SetReportSink(nullptr);
    SetOwnVitalsPort(nullptr);
    HitPassTest::TearDown();
  }

  // The frames of the local player until its damage has been reported (at most a few).
  void RunFrames() {
    for (int32_t i = 0; i < 8 && sink_.Of('f', 70).empty(); ++i) own_->UpdateAction();
  }

  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(32);
  ObjectPoolPortFake pool_;
  LoopbackReportSink sink_;
  MyInfoState* info_ = nullptr;
  StateOwnVitals vitals_;
};

TEST_F(OwnDamageRoadTest, MonsterStrikeIsReportedWithMessage70) {
  jObject_Effect& effect = PooledEffect(0, 3500, 410.0, 300.0);
  effect.serverId = 3;  // the monster
  effect.attackPower = 220;
  MakeTouchable(effect);
  ASSERT_TRUE(MonsterEffectStrikes::Run(effect, 420.0));
  const int32_t damage = own_->GetLockState();
  ASSERT_GT(damage, 0);
  own_->motionSet = motions_.get();
  RunFrames();
  EXPECT_EQ(info_->Stats().hp, 1000 - damage);
  const auto peers = sink_.Of('b', 45);
  ASSERT_EQ(peers.size(), 1u);
  EXPECT_EQ(peers[0].I32(damage_at::kVictim), kOwnId);
  EXPECT_EQ(peers[0].I32(damage_at::kHitValue), damage);
  ASSERT_EQ(sink_.Of('r', 45).size(), 1u);
  const auto server = sink_.Of('f', 70);
  ASSERT_EQ(server.size(), 1u);
  EXPECT_EQ(server[0].I32(12), damage);
  EXPECT_EQ(server[0].U16(18), 3);  // the attacking monster
  // The report came back through the loopback and played the hit on the local player.
  EXPECT_TRUE(own_->GetMotion() == 15 || own_->GetMotion() == 16);
  EXPECT_GT(own_->GetTimer(), 0);
  // A value is reported once.
  own_->UpdateAction();
  EXPECT_EQ(sink_.Of('f', 70).size(), 1u);
}

TEST_F(OwnDamageRoadTest, KillingDamageIsNotReported) {
  info_->Stats().hp = 10;
  own_->SetLockState(25);
  RunFrames();
  EXPECT_EQ(info_->Stats().hp, 0);
  EXPECT_EQ(info_->Stats().mp, 1);
  EXPECT_EQ(own_->m_dead, 1);
  EXPECT_TRUE(sink_.Of('b', 45).empty());
  EXPECT_TRUE(sink_.Of('f', 70).empty());
}

}  // namespace
}  // namespace vaelmoor::test
