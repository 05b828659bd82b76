#include "skills/monster_effect_strikes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "hit_pass_fixture.h"
#include "platform/crt_random.h"
#include "skills/skills_state.h"
#include "stage/effect_update_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "support/event_map_port_fake.h"
#include "support/loopback_server.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

// A monster attack beside the local player (at 400, 300), whose own state has 1000 HP, level 10
// and defence 20.
class MonsterEffectStrikesTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    info_ = &InstallOwnInfo();
    info_->Stats().maxHp = info_->Stats().hp = 1000;
    info_->Character().level = 10;
    info_->Combat().combatValue = 20;
    CrtSrand(7);
  }
  void TearDown() override {
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  jObject_Effect& Attack(int32_t kind, double x = 410.0) {
    jObject_Effect& effect = PooledEffect(0, kind, x, 300.0);
    effect.serverId = 3;  // the monster
    effect.attackPower = 220;
    MakeTouchable(effect);
    return effect;
  }

  MyInfoState* info_ = nullptr;
};

TEST_F(MonsterEffectStrikesTest, StrikeRollsTheDamageAndFacesTheAttack) {
  jObject_Effect& effect = Attack(3500);
  ASSERT_TRUE(MonsterEffectStrikes::Run(effect, 420.0));  // it moved left this frame
  EXPECT_EQ(effect.active, 0);
  // 220 - 20 = 200, less a tenth, plus up to a fifth.
  EXPECT_GE(own_->GetLockState(), 180);
  EXPECT_LE(own_->GetLockState(), 220);
  EXPECT_EQ(own_->m_hitByMonsterId, 3);
  EXPECT_EQ(own_->m_hitByKind, 3500);
  EXPECT_EQ(own_->GetDirection(), 1);  // it came from the right: the player faces +1
}

TEST_F(MonsterEffectStrikesTest, EvasionOfAHundredMissesEveryNormalStrike) {
  info_->Combat().evasion = 100;
  for (int i = 0; i < 20; ++i) {
    jObject_Effect& effect = Attack(3500);
    own_->SetLockState(0);
    MonsterEffectStrikes::Run(effect, 410.0);
    EXPECT_EQ(own_->GetLockState(), -1);
    EXPECT_EQ(own_->m_hitByMonsterId, -1);  // a miss names no attacker
  }
}

TEST_F(MonsterEffectStrikesTest, GuardHoldsOnlyTowardsTheAttackAndNeverMisses) {
  info_->Combat().evasion = 100;
  own_->m_guardState = 1;
  own_->SetDirection(1);  // facing the attack on its right
  jObject_Effect& effect = Attack(3500);
  effect.attackPower = 1;  // nothing gets through: the floor, halved by the guard rate
  MonsterEffectStrikes::Run(effect, 410.0);
  EXPECT_EQ(own_->m_guardState, 2);
  EXPECT_GE(own_->m_guardedDamage, 1);

  own_->m_guardState = 1;
  own_->SetDirection(-1);  // its back to the attack: the normal path, which misses
  own_->SetLockState(0);
  MonsterEffectStrikes::Run(Attack(3500), 410.0);
  EXPECT_EQ(own_->m_guardState, 0);
  EXPECT_EQ(own_->GetLockState(), -1);
}

TEST_F(MonsterEffectStrikesTest, Kind6463StrikesWithoutATouchAndEndsTheUpdate) {
  jObject_Effect& effect = Attack(6463, 1500.0);  // far away
  EXPECT_FALSE(MonsterEffectStrikes::Run(effect, 1500.0));
  EXPECT_EQ(effect.active, 0);
  EXPECT_EQ(own_->m_hitByMonsterId, -1);
  // Through the world update the edge checks do not run either.
  jObject_Effect& outside = Attack(6463, 2200.0);
  GetEffectUpdatePort().UpdateEffect(outside, false);
  EXPECT_EQ(outside.inUse, 1);
}

TEST_F(MonsterEffectStrikesTest, SpecialHitsTakeAShareOfTheMaximum) {
  struct Case {
    int32_t kind;
    uint8_t hitKind;
    int32_t pending;
  };
  for (const Case c : {Case{3454, 0, 999}, Case{3500, 23, 1200}, Case{3500, 24, 900},
                       Case{3467, 0, 1200}, Case{6500, 0, 1}}) {
    jObject_Effect& effect = Attack(c.kind);
    effect.ailmentKind = c.hitKind;
    MonsterEffectStrikes::Run(effect, 410.0);
    EXPECT_EQ(own_->GetLockState(), c.pending) << c.kind;
  }
}

TEST_F(MonsterEffectStrikesTest, StatusesTakeOnlyAPlayerWithoutOne) {
  jObject_Effect& effect = Attack(3500);
  effect.ailmentKind = 9;
  effect.casterLevel = 98;  // chance 100
  MonsterEffectStrikes::Run(effect, 410.0);
  EXPECT_EQ(own_->m_bHitEffect, 9);
  EXPECT_EQ(own_->m_nConditionPower, 98);

  own_->SetStanceByte(0);
  own_->m_nCondition = 4;
  jObject_Effect& again = Attack(3500);
  again.ailmentKind = 9;
  again.casterLevel = 98;
  MonsterEffectStrikes::Run(again, 410.0);
  EXPECT_EQ(own_->m_bHitEffect, 0);

  // A table status is given with the hit itself.
  own_->m_nCondition = 0;
  MonsterEffectStrikes::Run(Attack(3494), 410.0);
  EXPECT_EQ(own_->m_nCondition, 12);
  EXPECT_EQ(own_->m_wConditionFrames, 400);
  EXPECT_EQ(info_->Combat().statusKind, 12);
}

TEST_F(MonsterEffectStrikesTest, MiniGameStrikesNeverHurt) {
  EventMapPortFake maps;
  maps.minigame_armed = true;
  jObject_Effect& effect = Attack(3500);
  MonsterEffectStrikes::Run(effect, 410.0);
  EXPECT_EQ(own_->GetLockState(), -1);
  EXPECT_EQ(own_->GetTimer(), 1);
  EXPECT_EQ(effect.active, 0);
}

// A mini-game's strike hands the own pet to the event object, which need only be in use, and
// tells the field server where the pet now is.
TEST_F(MonsterEffectStrikesTest, MiniGameStrikeHandsThePetToTheEventObject) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  EventMapPortFake maps;
  maps.minigame_armed = true;
  ObjectPoolPortFake pools;
  pools.has_pet = true;
  pools.pet_owner_id = MyCharacterId;
  pools.pet.SetPos(300.9, -100.7);
  pools.pet.moveSpeed = 3.0f;
  jObject_Player& keeper = (*pools.players)[4];
  keeper.inUse = 1;
  keeper.active = 0;
  keeper.serverId = 99999999;
  jObject_Effect& effect = Attack(3500);
  MonsterEffectStrikes::Run(effect, 410.0);
  EXPECT_EQ(own_->GetLockState(), -1);
  EXPECT_EQ(pools.pet.owner, &keeper);
  EXPECT_DOUBLE_EQ(keeper.GetX(), 300.9);
  EXPECT_EQ(pools.pet.moveSpeed, 0.0f);
  EXPECT_EQ(pools.pet.inUse, 1);
  // Serial 0, the character id, then the pet's place cut toward zero.
  const std::vector<uint8_t> warp = {0x05, 0x01, 0x42, 0x01, 0x18, 0x00, 0x5F, 0x02,
                                     0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,
                                     0x2C, 0x01, 0x00, 0x00, 0x9C, 0xFF, 0xFF, 0xFF};
  ASSERT_EQ(MyCharacterId, 7);
  const auto sent = SentBeforeMarker(server);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], warp);
  GetFieldServer().Disconnect();
}

TEST_F(MonsterEffectStrikesTest, ABusyPlayerUsesUpAllButThePersistentKinds) {
  struct Case {
    int32_t kind;
    bool kept;
  };
  for (const Case c : {Case{3500, false}, Case{3014, true}, Case{3880, true}}) {
    own_->SetTimer(5);  // still busy: no strike, but the touch uses the effect up
    jObject_Effect& effect = Attack(c.kind);
    own_->m_dead = 1;  // cannot be hit
    MonsterEffectStrikes::Run(effect, 410.0);
    own_->m_dead = 0;
    EXPECT_EQ(effect.inUse, c.kept ? 1 : 0) << c.kind;
    EXPECT_EQ(effect.active, 1) << c.kind;
  }
}

TEST_F(MonsterEffectStrikesTest, AttacksOutOfTouchOrInAGuildWarDoNothing) {
  jObject_Effect& far = Attack(3500, 600.0);
  MonsterEffectStrikes::Run(far, 600.0);
  EXPECT_EQ(far.active, 1);
  GuildWarState = 2;
  jObject_Effect& war = Attack(3500);
  MonsterEffectStrikes::Run(war, 410.0);
  EXPECT_EQ(war.active, 1);
  GuildWarState = 0;
}

TEST_F(MonsterEffectStrikesTest, PetStrikesRollThePetsEvasionAndDefence) {
  struct Case {
    const char* name;
    int32_t evasion, power;
    int32_t low, high;
  } cases[] = {{"evasion 100 always evades", 100, 500, -1, -1},
               {"500 - 20, less a tenth, plus up to a fifth", 0, 500, 432, 528},
               {"a power under the floor: 5 spread or a miss", 0, 1, -1, 6}};
  for (const Case& c : cases) {
    jObject_PET& pet = Pet(1400.0, 300.0);
    pet.evasion = c.evasion;
    pet.pendingDamage = 77;
    jObject_Effect& effect = Attack(3500, 1405.0);  // beside the pet, far from the player
    effect.attackPower = c.power;
    MonsterEffectStrikes::Run(effect, 1405.0);
    EXPECT_EQ(effect.active, 0) << c.name;
    EXPECT_GE(pet.pendingDamage, c.low) << c.name;
    EXPECT_LE(pet.pendingDamage, c.high) << c.name;
  }
}

// A falling spark that strikes bursts into four particles thrown back and up; motion kinds
// that are not falling sparks and strikes after the first motion burst nothing.
TEST_F(MonsterEffectStrikesTest, FallingSparksBurstWhenTheyStrikeInTheirFirstMotion) {
  for (int32_t kind : {3401, 3402, 3403}) {
    ParticleEmitPortFake particles;
    jObject_Effect& effect = Attack(kind);
    effect.layer = 2;
    MonsterEffectStrikes::Run(effect, 410.0);
    EXPECT_EQ(effect.motion, 1) << kind;
    ASSERT_EQ(particles.emissions.size(), 4u) << kind;
    for (const auto& p : particles.emissions) {
      EXPECT_EQ(p.kind, 1044);
      EXPECT_GE(p.motion, 2);
      EXPECT_LE(p.motion, 4);
      EXPECT_FLOAT_EQ(p.x, 410.0f);
      EXPECT_FLOAT_EQ(p.y, 300.0f);
      EXPECT_EQ(p.count, 1);
      EXPECT_GE(p.gravity, 3.0f);
      EXPECT_LE(p.gravity, 8.0f);
      EXPECT_EQ(p.layer, 2u);
      EXPECT_GE(p.vx, -8.0f);
      EXPECT_LE(p.vx, -6.0f);
      EXPECT_GE(p.vy, -14.0f);
      EXPECT_LE(p.vy, -10.0f);
      EXPECT_FLOAT_EQ(p.scale, 1.0f);
      EXPECT_EQ(p.noCull, 1);
    }
  }
  // The draws run from the rise back to the frame.
  ParticleEmitPortFake particles;
  CrtSrand(21);
  const int32_t rise = CrtRand() % 5, fling = CrtRand() % 3, weight = CrtRand() % 6,
                frame = CrtRand() % 3;
  CrtSrand(21);
  jObject_Effect& effect = Attack(3401);
  info_->Combat().evasion = 0;
  // The strike's own rolls come after the sparks.
  MonsterEffectStrikes::Run(effect, 410.0);
  ASSERT_EQ(particles.emissions.size(), 4u);
  EXPECT_FLOAT_EQ(particles.emissions[0].vy, static_cast<float>(-10 - rise));
  EXPECT_FLOAT_EQ(particles.emissions[0].vx, static_cast<float>(-6 - fling));
  EXPECT_FLOAT_EQ(particles.emissions[0].gravity, static_cast<float>(3 + weight));
  EXPECT_EQ(particles.emissions[0].motion, 2 + frame);

  for (int32_t kind : {3402, 3002}) {
    ParticleEmitPortFake none;
    jObject_Effect& later = Attack(kind);
    if (kind == 3402) later.SetAction(1);
    MonsterEffectStrikes::Run(later, 410.0);
    EXPECT_TRUE(none.emissions.empty()) << kind;
  }
}

}  // namespace
}  // namespace vaelmoor::test
