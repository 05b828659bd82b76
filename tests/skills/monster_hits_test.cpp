#include "skills/monster_hits.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "hit_pass_fixture.h"
#include "objects/monster_object.h"
#include "objects/player_shadow_object.h"
#include "platform/crt_random.h"
#include "skills/effect_hit_fields.h"
#include "skills/skills_state.h"
#include "stage/effect_update_port.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOwnedSkill = 10101;

// Hits of the local player's effects on monsters, with a field link to see the reports.
class MonsterHitsTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    info_ = &InstallOwnInfo();
    info_->Skills().skillTab1[0] = SkillData{.id = kOwnedSkill, .level = 1};
    ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server_));
    SendSerial = 300;
    spawns_.refuse = true;  // recorded only: the pool keeps the test's effects
    // Over the one the installer put in.
    SetSkillEffectSpawnPort(&spawns_);
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  std::vector<int32_t> HitEffectKinds() const {
    std::vector<int32_t> kinds;
    for (const auto& r : spawns_.requests)
      if (r.call == SkillEffectSpawnPortFake::Call::kHit) kinds.push_back(r.kind);
    return kinds;
  }

  // The reports the field server received (once per test: it waits for a marker).
  std::vector<std::vector<uint8_t>> Reports() { return SentBeforeMarker(server_); }

  jObject_Effect& Shot(int8_t hits, int32_t skill = kOwnedSkill) {
    jObject_Effect& effect = OwnEffect(0, 1300, 300.0, 300.0);
    effect.fxState = hits;
    effect.skillId = skill;
    effect.attackPower = 77;
    return effect;
  }

  LoopbackServer server_;
  MyInfoState* info_ = nullptr;
  SkillEffectSpawnPortFake spawns_;
};

TEST_F(MonsterHitsTest, OneHitGoesToTheNearerMonsterAndIsReportedOnce) {
  jObject_Monster& far = Monster(0, 4, 330.0, 300.0);
  jObject_Monster& near = Monster(1, 5, 310.0, 300.0);
  near.monsterKey = 0x1234;
  jObject_Effect& effect = Shot(1);

  ASSERT_TRUE(MonsterHits::Scan(effect, 290.0));

  EXPECT_EQ(near.hitByMe, 1);
  EXPECT_EQ(near.attackerId, kOwnId);
  EXPECT_EQ(near.lastHitSource, 1);
  EXPECT_EQ(far.hitByMe, 0);
  EXPECT_EQ(effect.GetHitMonster(0), 5);
  EXPECT_EQ(effect.GetHitMonster(1), -1);
  EXPECT_EQ(effect.active, 0);  // its one hit is used up
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<uint8_t>& m = reports[0];
  ASSERT_EQ(m.size(), 52u);
  EXPECT_EQ(GetLe16(m.data() + 2), 0x0045);
  EXPECT_EQ(GetLe16(m.data() + 12), kOwnId);
  EXPECT_EQ(GetLe16(m.data() + 14), 5);
  EXPECT_EQ(GetLe16(m.data() + 16), 0x1234);
  EXPECT_EQ(GetLe32(m.data() + 20), 77u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(m.data() + 24)), 210);  // moved right: from the left
  EXPECT_EQ(GetLe32(m.data() + 28), static_cast<uint32_t>(kOwnedSkill));
  // The hit effect at the monster's hit point.
  EXPECT_EQ(HitEffectKinds(), std::vector<int32_t>{2102});
}

// The plain basic attack (Space) links its effect to no skill: its hit is reported, skill 0.
TEST_F(MonsterHitsTest, ThePlainBasicAttacksHitIsReported) {
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
  jObject_Effect& effect = Shot(1, 0);
  ASSERT_TRUE(MonsterHits::Scan(effect, 300.0));
  EXPECT_EQ(monster.hitByMe, 1);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(GetLe16(reports[0].data() + 14), 4);
  EXPECT_EQ(GetLe32(reports[0].data() + 28), 0u);
}

// The own shadow turns to the monster the character struck, not to one its own effect struck.
TEST_F(MonsterHitsTest, TheOwnShadowTurnsToTheStruckMonster) {
  ASSERT_GT(g_pProject->playerShadows.Size(), 0);
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  shadow.SetOwner(own_);
  shadow.SetTargetPlayerId(12);
  Monster(0, 4, 310.0, 300.0);
  jObject_Effect& byShadow = Shot(1);
  byShadow.fxFlagK = 1;  // cast by the shadow
  ASSERT_TRUE(MonsterHits::Scan(byShadow, 300.0));
  EXPECT_EQ(shadow.GetTargetMonster(), -1);
  EXPECT_EQ(shadow.GetTargetPlayer(), 12);

  g_pProject->GetMonster(0)->hitByMe = 0;
  jObject_Effect& own = Shot(1);
  ASSERT_TRUE(MonsterHits::Scan(own, 300.0));
  EXPECT_EQ(shadow.GetTargetMonster(), 4);
  EXPECT_EQ(shadow.GetTargetPlayer(), -1);
  shadow.SetOwner(nullptr);
}

// The faction battle's two striking monsters sometimes hit back instead of taking the hit: no
// report, and the local player takes a hit of 1 from no player.
TEST_F(MonsterHitsTest, StrikingMonstersHitBackWithoutAReport) {
  GetSkillsState().FactionBattleState = 2;
  GetSkillsState().FactionSideB = 9;
  uint32_t seed = 1;
  for (;; ++seed) {
    CrtSrand(seed);
    if (CrtRand() % 100 <= 10) break;
  }
  CrtSrand(seed);
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0, 1000032);
  own_->m_nHitSource = 33;
  jObject_Effect& effect = Shot(1);
  ASSERT_TRUE(MonsterHits::Scan(effect, 300.0));
  EXPECT_EQ(own_->GetLockState(), 1);
  EXPECT_EQ(own_->m_nHitSource, -1);
  EXPECT_EQ(own_->m_bHitEffect, 66);
  EXPECT_EQ(monster.hitByMe, 0);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MonsterHitsTest, UnlimitedHitsTakeEveryTouchedMonsterNearestFirst) {
  Monster(0, 4, 330.0, 300.0);
  Monster(1, 5, 310.0, 300.0);
  Monster(2, 6, 900.0, 300.0);  // out of touch
  jObject_Effect& effect = Shot(-1);
  MonsterHits::Scan(effect, 300.0);
  EXPECT_EQ(effect.GetHitMonster(0), 5);
  EXPECT_EQ(effect.GetHitMonster(1), 4);
  EXPECT_EQ(effect.GetHitMonster(2), -1);
  EXPECT_EQ(Reports().size(), 2u);
  EXPECT_EQ(effect.active, 1);
}

TEST_F(MonsterHitsTest, SkillNotOwnedIsBookedButNotReported) {
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
  jObject_Effect& effect = Shot(2, 10102);
  MonsterHits::Scan(effect, 300.0);
  EXPECT_EQ(monster.hitByMe, 1);
  EXPECT_EQ(effect.GetHitMonster(0), 4);
  EXPECT_EQ(HitEffectKinds(), std::vector<int32_t>{2102});

  // Skills 9 and 10 are reported without being owned; a monster hit already by the local player
  // is skipped unless the effect may hit again.
  jObject_Monster& other = Monster(1, 8, 300.0, 310.0);
  jObject_Effect& basic = Shot(2, 9);
  basic.fxFlagJ = 0;
  MonsterHits::Scan(basic, 300.0);
  EXPECT_EQ(basic.GetHitMonster(0), 8);
  EXPECT_EQ(basic.GetHitMonster(1), -1);
  EXPECT_EQ(other.hitByMe, 1);
  const auto reports = Reports();  // only the basic skill's hit
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(GetLe16(reports[0].data() + 14), 8);
  EXPECT_EQ(GetLe32(reports[0].data() + 28), 9u);
}

TEST_F(MonsterHitsTest, ClientSideMonstersBookTheDamageOnThemselves) {
  struct Case {
    int32_t id;
    int8_t facing;  // after the hit; the monster starts facing right, the effect is left of it
  };
  for (const Case c : {Case{-3, 1}, Case{-1, -1}, Case{-12, -1}}) {
    jObject_Monster& monster = Monster(0, c.id, 310.0, 300.0);
    monster.SetDirection(1);
    jObject_Effect& effect = Shot(1);
    effect.serverId = 42;  // any owner
    MonsterHits::Scan(effect, 300.0);
    EXPECT_EQ(monster.pendingDamage, 77) << c.id;
    EXPECT_EQ(monster.attackerId, 42) << c.id;
    EXPECT_EQ(monster.GetDirection(), c.facing) << c.id;
    EXPECT_EQ(monster.hitByMe, 0) << c.id;
  }
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MonsterHitsTest, OtherOwnersUseUpTheirHitsWithoutReports) {
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
  jObject_Effect& effect = Shot(1);
  effect.serverId = 42;
  MonsterHits::Scan(effect, 300.0);
  EXPECT_EQ(effect.GetHitMonster(0), 4);
  EXPECT_EQ(effect.active, 0);
  EXPECT_EQ(monster.hitByMe, 0);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MonsterHitsTest, MonstersThatAreNotTakenStayUntouched) {
  struct Case {
    const char* what;
    void (*arrange)(jObject_Monster&, jObject_Effect&);
    bool hit;
  };
  const Case cases[] = {
      {"untouchable", [](jObject_Monster& m, jObject_Effect&) { m.untouchable = 1; }, false},
      {"state 4", [](jObject_Monster& m, jObject_Effect&) { m.attackKind = 4; }, false},
      {"state 5 of kind 1060006",
       [](jObject_Monster& m, jObject_Effect&) {
         m.attackKind = 5;
         m.typeId = 1060006;
       },
       true},
      {"inactive", [](jObject_Monster& m, jObject_Effect&) { m.active = 0; }, false},
      {"in the hit list", [](jObject_Monster& m, jObject_Effect& e) { e.SetHitMonster(0, 4); },
       false},
      {"locked", [](jObject_Monster& m, jObject_Effect&) { m.hitLock = 1; }, false},
      {"locked after a projectile",
       [](jObject_Monster& m, jObject_Effect&) {
         m.hitLock = 1;
         m.lastHitSource = 3;
       },
       true},
      {"faction boss outside a battle",
       [](jObject_Monster& m, jObject_Effect&) { m.typeId = 1000033; }, false},
      {"players only", [](jObject_Monster&, jObject_Effect& e) { e.targetKind = 1; }, false},
  };
  for (const Case& c : cases) {
    jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
    jObject_Effect& effect = Shot(1, 10102);  // not reported: the hit list tells
    c.arrange(monster, effect);
    MonsterHits::Scan(effect, 300.0);
    EXPECT_EQ(monster.hitByMe, c.hit ? 1 : 0) << c.what;
  }
}

TEST_F(MonsterHitsTest, GuildWarStopsTheScanAndSkill32508EndsTheUpdate) {
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
  jObject_Effect& effect = Shot(1, 10102);
  GuildWarState = 2;
  EXPECT_TRUE(MonsterHits::Scan(effect, 300.0));
  EXPECT_EQ(monster.hitByMe, 0);
  GuildWarState = 0;
  effect.skillId = 32508;
  effect.workA = 361;
  EXPECT_FALSE(MonsterHits::Scan(effect, 300.0));
  EXPECT_EQ(monster.hitByMe, 0);
}

TEST_F(MonsterHitsTest, CountingStageNoticesEachHit) {
  GetStageState().CurrentTheme = 100;
  GetStageState().CurrentStage = 42;
  Monster(0, 4, 310.0, 300.0);
  MonsterHits::Scan(Shot(1, 10102), 300.0);
  Monster(0, 5, 310.0, 300.0);
  MonsterHits::Scan(Shot(1, 10102), 300.0);
  EXPECT_EQ(GetSkillsState().HitCounter, 2);
}

TEST_F(MonsterHitsTest, TheWorldUpdateRunsTheScanOnlyForPlayerEffects) {
  struct Case {
    int32_t kind;
    bool hit;
  };
  for (const Case c : {Case{1300, true}, Case{3500, false}, Case{6100, false}, Case{4100, false}}) {
    jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
    jObject_Effect& effect = Shot(1, 10102);
    effect.typeId = c.kind;
    GetEffectUpdatePort().UpdateEffect(effect, false);
    EXPECT_EQ(monster.hitByMe, c.hit ? 1 : 0) << c.kind;
  }
  // An effect no longer active hits nothing but still ends outside the world.
  jObject_Monster& monster = Monster(0, 4, 310.0, 300.0);
  jObject_Effect& effect = Shot(1, 10102);
  effect.active = 0;
  GetEffectUpdatePort().UpdateEffect(effect, false);
  EXPECT_EQ(monster.hitByMe, 0);
  effect.SetPos(-100.0, 300.0);
  GetEffectUpdatePort().UpdateEffect(effect, false);
  EXPECT_EQ(effect.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
