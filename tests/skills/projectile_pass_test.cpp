#include "skills/projectile_pass.h"

#include <gtest/gtest.h>

#include <memory>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "hit_pass_fixture.h"
#include "platform/crt_random.h"
#include "skills/skills_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kArrowOwner = 20;

class ProjectilePassTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    info_ = &InstallOwnInfo();
    spawns_.refuse = true;
    // Over the one the installer put in.
    SetSkillEffectSpawnPort(&spawns_);
    CrtSrand(5);
  }
  void TearDown() override {
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  jObject_Effect& Arrow(int32_t owner, int8_t hits = 3) {
    jObject_Effect& effect = PooledEffect(0, 4100, 400.0, 300.0);
    effect.serverId = owner;
    effect.fxState = hits;
    effect.attackPower = 500;
    MakeTouchable(effect);
    return effect;
  }

  MyInfoState* info_ = nullptr;
  SkillEffectSpawnPortFake spawns_;
};

TEST_F(ProjectilePassTest, OnlyAFlaggedOwnersProjectileStrikesAndWhereExposed) {
  jObject_Player& owner = Player(0, kArrowOwner, 900.0, 300.0);
  GetSkillsState().PvpExposed = 1;
  ProjectilePass::Run(Arrow(kArrowOwner), 400.0);
  EXPECT_EQ(own_->GetLockState(), 0);  // not flagged: it passes through

  owner.m_pvpFlag = 1;
  GetSkillsState().PvpExposed = 0;
  ProjectilePass::Run(Arrow(kArrowOwner), 400.0);
  EXPECT_EQ(own_->GetLockState(), 0);  // not exposed

  GetSkillsState().PvpExposed = 1;
  jObject_Effect& arrow = Arrow(kArrowOwner);
  ProjectilePass::Run(arrow, 400.0);
  // 500 spread to 450..550, then 12 percent.
  EXPECT_GE(own_->GetLockState(), 54);
  EXPECT_LE(own_->GetLockState(), 66);
  EXPECT_EQ(arrow.fxState, 2);
}

TEST_F(ProjectilePassTest, AStruckPlayerLosesAtLeastOneEvenOnAMiss) {
  jObject_Player& owner = Player(0, kArrowOwner, 900.0, 300.0);
  owner.m_pvpFlag = 1;
  GetSkillsState().PvpExposed = 1;
  info_->Character().level = 50;  // nothing gets through: the floor or a miss
  for (int i = 0; i < 10; ++i) {
    jObject_Effect& arrow = Arrow(kArrowOwner);
    arrow.attackPower = 1;
    own_->SetLockState(0);
    ProjectilePass::Run(arrow, 400.0);
    EXPECT_GE(own_->GetLockState(), 1);
  }
}

// A flagged owner's projectile also strikes the local player's pet: a fifth of the roll, at
// least 1, or -1 when the pet evades; it turns the pet towards it either way.
TEST_F(ProjectilePassTest, AFlaggedOwnersProjectileStrikesTheOwnPet) {
  jObject_Player& owner = Player(0, kArrowOwner, 900.0, 300.0);
  owner.m_pvpFlag = 1;
  GetSkillsState().PvpExposed = 1;
  own_->SetPos(3000.0, 300.0);  // the local player is out of reach
  jObject_PET& pet = Pet(400.0, 300.0, 5, 20);
  pet.SetDirection(1);
  pet.pendingDamage = 77;
  jObject_Effect& arrow = Arrow(kArrowOwner);
  ProjectilePass::Run(arrow, 400.0);
  // 500 less the defence 20, spread to 432..528, a fifth.
  EXPECT_GE(pet.pendingDamage, 86);
  EXPECT_LE(pet.pendingDamage, 105);
  EXPECT_EQ(pet.GetDirection(), -1) << "turned towards the arrow at its own x";
  EXPECT_EQ(arrow.fxState, 2);
  // An evading pet takes nothing.
  pet.evasion = 100;
  ProjectilePass::Run(Arrow(kArrowOwner), 400.0);
  EXPECT_EQ(pet.pendingDamage, -1);
}

TEST_F(ProjectilePassTest, OneMonsterAFrameInSlotOrderAndTheOwnHitIsReported) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;

  jObject_Monster& first = Monster(0, 4, 420.0, 300.0);
  jObject_Monster& second = Monster(1, 5, 405.0, 300.0);  // nearer, but in the later slot
  jObject_Effect& arrow = Arrow(kOwnId);
  arrow.fxIntI = 66;  // the report value
  ProjectilePass::Run(arrow, 400.0);
  EXPECT_EQ(arrow.GetHitMonster(0), 4);
  EXPECT_EQ(arrow.GetHitMonster(1), -1);
  EXPECT_EQ(first.lastHitSource, 3);
  ProjectilePass::Run(arrow, 400.0);  // the next frame takes the other
  EXPECT_EQ(arrow.GetHitMonster(1), 5);
  EXPECT_EQ(second.lastHitSource, 3);

  const auto reports = SentBeforeMarker(server);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0][32], 1);  // projectile hit
  EXPECT_EQ(reports[0][33], 0);
  EXPECT_EQ(GetLe32(reports[0].data() + 36), 66u);
  EXPECT_EQ(reports[0][40], 0);
  GetFieldServer().Disconnect();
}

TEST_F(ProjectilePassTest, ClientSideMonstersTakeTheDamageThemselves) {
  jObject_Monster& monster = Monster(0, -4, 420.0, 300.0);
  jObject_Effect& arrow = Arrow(kArrowOwner);
  ProjectilePass::Run(arrow, 400.0);
  EXPECT_EQ(monster.pendingDamage, 500);
  EXPECT_EQ(monster.attackerId, kArrowOwner);
  EXPECT_EQ(monster.GetDirection(), -1);
}

}  // namespace
}  // namespace vaelmoor::test
