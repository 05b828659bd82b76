#include "skills/player_scans.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "gamedata/skill_tables.h"
#include "hit_pass_fixture.h"
#include "platform/crt_random.h"
#include "skills/player_strikes.h"
#include "skills/skills_state.h"
#include "stage/effect_update_port.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_war.h"
#include "state/state_test_items.h"
#include "support/dialog_rules_port_fake.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/loopback_server.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOwner = 20;

// An effect of player 20 among players 5 and 9 and the local player, all touching, on a stage
// where players fight (theme 10, stage 63).
class PlayerScansTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    GetStageState().CurrentTheme = 10;
    GetStageState().CurrentStage = 63;
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
    MakeTouchable(Player(0, 5, 405.0, 300.0));
    MakeTouchable(Player(1, 9, 395.0, 300.0));
    info_ = &InstallOwnInfo();
    info_->Stats().maxHp = info_->Stats().hp = 1000;
    CrtSrand(3);
  }
  void TearDown() override {
    ResetSkillsState();
    HitPassTest::TearDown();
  }

  jObject_Effect& Shot(int8_t hits) {
    jObject_Effect& effect = PooledEffect(0, 1300, 400.0, 300.0);
    effect.serverId = kOwner;
    effect.fxState = hits;
    effect.attackPower = 300;
    effect.fxFloatA = 0.0f;  // no status
    MakeTouchable(effect);
    return effect;
  }

  // The scans, then the strike test, as the pass runs them.
  bool Strike(jObject_Effect& effect) {
    bool may_hit = false;
    EXPECT_EQ(PlayerScans::Run(effect, may_hit), PlayerScanResult::kScanned);
    own_->SetLockState(0);
    PlayerStrikes::Run(effect, may_hit);
    return own_->GetLockState() != 0;
  }

  MyInfoState* info_ = nullptr;
};

TEST_F(PlayerScansTest, LowestIdsTakeTheHitsAndTheLocalPlayerOnlyBelowThem) {
  jObject_Effect& effect = Shot(2);
  EXPECT_FALSE(Strike(effect));  // 7 is above the lowest id hit (5)
  EXPECT_EQ(effect.GetHitPlayer(0), 5);
  EXPECT_EQ(effect.GetHitPlayer(1), 9);
  EXPECT_EQ(effect.GetHitPlayer(2), -1);

  MyCharacterId = 3;
  own_->serverId = 3;
  jObject_Effect& again = Shot(2);
  EXPECT_TRUE(Strike(again));  // 3 is below both
  EXPECT_EQ(again.GetHitPlayer(2), 3);
}

TEST_F(PlayerScansTest, UnlimitedHitsSkipOtherPlayersButStrikeTheLocalPlayer) {
  jObject_Effect& effect = Shot(-1);
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), kOwnId);
  EXPECT_EQ(effect.GetHitPlayer(1), -1);
}

// The overhead kinds end on a player they hit while their owner is present.
TEST_F(PlayerScansTest, OverheadKindsEndOnAPlayerHitWhileTheirOwnerIsPresent) {
  for (bool present : {true, false}) {
    for (jObject_Effect& e : g_pProject->effects) e.inUse = 0;
    if (present) Player(2, kOwner, 900.0, 300.0);
    jObject_Effect& effect = Shot(2);
    effect.typeId = 1794;
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    EXPECT_EQ(effect.inUse, present ? 0 : 1) << present;
    g_pProject->players[2].inUse = 0;
  }
}

TEST_F(PlayerScansTest, OwnerAndItsPartyAreNeverHit) {
  g_pProject->players[0].m_partyId = 44;
  g_pProject->players[1].serverId = kOwner;  // the owner itself
  own_->m_partyId = 44;
  jObject_Effect& effect = Shot(3);
  effect.fxIntC = 44;  // the owner's party
  EXPECT_FALSE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), -1);
}

TEST_F(PlayerScansTest, FactionBattleSparesTheEffectsOwnSide) {
  GetSkillsState().FactionBattleState = 2;
  GetSkillsState().MyFactionSide = 1;
  g_pProject->players[0].m_factionSide = 1;
  g_pProject->players[1].m_factionSide = 2;
  jObject_Effect& effect = Shot(2);
  effect.fxIntD = 1;  // side 1, the local player's side
  EXPECT_FALSE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), 9);
  EXPECT_EQ(effect.GetHitPlayer(1), -1);
}

// During a guild war an effect reaches only the listed members of the other guild, and only
// when its owner, named by the relay's peer table, is listed too.
TEST_F(PlayerScansTest, GuildWarEffectsReachOnlyTheListedMembersOfTheOtherGuild) {
  auto list_name = [&](int index, const char* name) {
    uint8_t* at = info_->War().msg304.data() + 24 + 20 * index;
    std::memset(at, 0, 20);
    std::memcpy(at, name, std::strlen(name));
  };
  list_name(0, "Ash");
  list_name(1, "Pine");
  info_->War().msg304.SetU32(16, 2);
  info_->War().msg304.SetU32(12, 1);
  const int32_t kept_state = GuildWarState;
  GuildWarState = 2;
  GetStageState().GuildWarGuildA = 100;
  GetStageState().GuildWarGuildB = 200;
  jObject_Player& pine = g_pProject->players[0];  // id 5, listed
  jObject_Player& oak = g_pProject->players[1];   // id 9, not listed
  pine.m_guildId = oak.m_guildId = 200;
  pine.name.Assign(u"Pine");
  oak.name.Assign(u"Oak");
  for (const char16_t* owner : {u"Ash", u""}) {
    SCOPED_TRACE(testing::Message() << (owner[0] != 0 ? "listed owner" : "unknown owner"));
    PeerSlots()[kOwner].name = owner;
    jObject_Effect& effect = Shot(3);
    effect.fxIntB = 100;  // the first guild's effect
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    if (owner[0] != 0) {
      EXPECT_EQ(effect.GetHitPlayer(0), 5);
      EXPECT_EQ(effect.GetHitPlayer(1), -1);
      EXPECT_TRUE(may_hit);
    } else {
      EXPECT_EQ(effect.GetHitPlayer(0), -1);
      EXPECT_FALSE(may_hit);
    }
    for (jObject_Effect& e : g_pProject->effects) e.inUse = 0;
  }
  PeerSlots()[kOwner].Reset();
  GuildWarState = kept_state;
}

// The battle map's team rule spares a player; a fate war lifts the protection of the others.
TEST_F(PlayerScansTest, TheBattleMapRuleSparesAndAFateWarLiftsProtection) {
  EventGamesPortFake games;
  g_pProject->players[0].m_pvpProtected = 1;
  struct {
    bool friendly;
    bool fate_war;
    int32_t first_hit;
  } cases[] = {{false, false, 9}, {false, true, 5}, {true, true, -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.friendly << k.fate_war);
    games.friendly = k.friendly;
    games.fate_war = k.fate_war;
    jObject_Effect& effect = Shot(3);
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    EXPECT_EQ(effect.GetHitPlayer(0), k.first_hit);
    for (jObject_Effect& e : g_pProject->effects) e.inUse = 0;
  }
}

TEST_F(PlayerScansTest, OutsideFightsOnlyAFlaggedOwnerStrikesAndNoOtherPlayerIsHit) {
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 1;
  GetSkillsState().PvpExposed = 1;
  jObject_Player& owner = Player(2, kOwner, 900.0, 300.0);
  jObject_Effect& effect = Shot(3);
  EXPECT_FALSE(Strike(effect));
  owner.m_pvpFlag = 1;
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(effect.GetHitPlayer(0), kOwnId);

  // Not exposed: the scans are skipped altogether.
  GetSkillsState().PvpExposed = 0;
  bool may_hit = true;
  EXPECT_EQ(PlayerScans::Run(Shot(3), may_hit), PlayerScanResult::kSkipped);
  EXPECT_FALSE(may_hit);
}

TEST_F(PlayerScansTest, EvasionOfAHundredEvadesTheNormalPath) {
  info_->Combat().evasion = 100;
  int32_t evaded = 0;
  for (int i = 0; i < 40; ++i) {
    jObject_Effect& effect = Shot(-1);
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    own_->SetLockState(0);
    PlayerStrikes::Run(effect, may_hit);
    if (own_->GetLockState() == -1) ++evaded;
  }
  // r <= 70 of 100: most strikes, never all but by chance, none above the share.
  EXPECT_GT(evaded, 15);
  EXPECT_LT(evaded, 40);
}

TEST_F(PlayerScansTest, Skill32508LateInItsFlightEndsTheUpdate) {
  jObject_Effect& effect = Shot(2);
  effect.skillId = 32508;
  effect.workA = 361;
  bool may_hit = false;
  EXPECT_EQ(PlayerScans::Run(effect, may_hit), PlayerScanResult::kEndUpdate);
}

// The strike test's damage, status and skill rules, on shots of owner 20 that no evasion escapes.
class PlayerStrikesTest : public PlayerScansTest {
 protected:
  void SetUp() override {
    PlayerScansTest::SetUp();
    info_->Combat().evasion = 0;
    jObject_Player& owner = Player(2, kOwner, 1400.0, 300.0);  // far off: never scanned
    owner.active = 1;
    owner.m_stateByte = 11;
    owner.m_bonusSkillLevel = 1;
  }
  void TearDown() override {
    GetSkillTable().Clear();
    PlayerScansTest::TearDown();
  }

  // The pending hit value of one fresh shot of `skill` from seed 9.
  int32_t Damage(int32_t skill) {
    jObject_Effect& effect = Shot(-1);
    effect.skillId = skill;
    CrtSrand(9);
    EXPECT_TRUE(Strike(effect));
    return own_->GetLockState();
  }
  void Own(int32_t skill, std::vector<std::pair<int32_t, float>> rows) {
    skills_.push_back({.id = skill, .rows = std::move(rows)});
    ASSERT_TRUE(LoadTestSkills("M000011.spr", skills_));
  }

  std::vector<TestSkill> skills_;
};

TEST_F(PlayerStrikesTest, OwnerBonusOfSkill10602GrowsTheListedSkillsDamage) {
  Own(10602, {{99, 0.0f}, {99, 50.0f}});  // row 1: R = 50 / 100
  const int32_t plain = Damage(10604);
  ASSERT_GT(plain, 1);
  struct Case {
    const char* name;
    int32_t factor, skill;
    uint8_t ownerState;
    int32_t expected;
  } cases[] = {{"listed skill", 2, 10604, 11, plain + plain},
               {"no factor", 0, 10604, 11, plain},
               {"skill not listed", 2, 10605, 11, plain},
               {"owner not in state 11", 2, 10604, 3, plain}};
  for (const Case& c : cases) {
    own_->m_damageTakenFactor = c.factor;
    g_pProject->GetPlayer(2)->m_stateByte = c.ownerState;
    EXPECT_EQ(Damage(c.skill), c.expected) << c.name;
  }
}

TEST_F(PlayerStrikesTest, StatusChanceResistanceAndThePocketItem) {
  struct Case {
    const char* name;
    int32_t resist;
    bool item;
    int32_t skill;
    float level;
    uint8_t stance;
  } cases[] = {{"chance 100 of a level 250", 0, false, 300, 250.0f, 2},
               {"resistance 100 takes the chance below 0", 100, false, 300, 250.0f, 0},
               {"item 8990078 in pocket 4 takes the level", 0, true, 300, 250.0f, 0},
               {"skill 112 ignores the resistance: 700 x 0.15", 100, false, 112, 700.0f, 2}};
  for (const Case& c : cases) {
    own_->m_bHitEffect = 0;
    own_->m_statusResistValue = c.resist;
    info_->Pockets().pockets[3][0].itemId = c.item ? 8990078 : 0;
    jObject_Effect& effect = Shot(-1);
    effect.skillId = c.skill;
    effect.fxFloatA = c.level;
    effect.ailmentKind = 2;
    effect.casterLevel = 4;
    own_->m_nConditionPower = 0;
    EXPECT_TRUE(Strike(effect)) << c.name;
    EXPECT_EQ(own_->m_bHitEffect, c.stance) << c.name;
    EXPECT_EQ(own_->m_nConditionPower, c.stance == 0 ? 0 : 4) << c.name;
  }
}

// The striking player becomes the hit's source, which the own damage report names as its
// attacker; an evaded strike names nobody.
TEST_F(PlayerStrikesTest, AStrikeNamesItsOwnerAsTheHitSourceUnlessEvaded) {
  for (const int32_t guard : {0, 1}) {
    own_->m_nHitSource = -1;
    own_->m_guardState = guard;
    jObject_Effect& effect = Shot(-1);
    effect.SetPos(390.0, 300.0);
    own_->SetDirection(-1);  // facing the shot on its left
    Strike(effect);
    EXPECT_EQ(own_->m_guardState, guard == 1 ? 2 : 0) << "the path taken, guard " << guard;
    EXPECT_EQ(own_->m_nHitSource, kOwner) << "guard " << guard;
  }
  info_->Combat().evasion = 100;
  int32_t evaded = 0;
  for (int i = 0; i < 40; ++i) {
    own_->m_nHitSource = -1;
    own_->m_guardState = 0;
    Strike(Shot(-1));
    if (own_->GetLockState() != -1) continue;
    ++evaded;
    EXPECT_EQ(own_->m_nHitSource, -1) << "an evaded strike named its owner";
  }
  EXPECT_GT(evaded, 0);
}

TEST_F(PlayerStrikesTest, KnockBackTakesTheShotsXAndFacingAndStopsTheTurn) {
  jObject_Effect& effect = Shot(-1);
  effect.SetPos(380.0, 300.0);
  effect.direction = 1;
  effect.fxFloatA = 250.0f;
  effect.ailmentKind = 38;
  own_->SetDirection(-1);
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(own_->m_knockBackX, 380);
  EXPECT_EQ(own_->m_knockBackFlag, 1);
  EXPECT_EQ(own_->GetDirection(), 1);
  EXPECT_EQ(own_->m_bHitEffect, 38);

  jObject_Effect& next = Shot(-1);  // with the flag set a plain hit leaves the facing
  next.SetPos(380.0, 300.0);
  EXPECT_TRUE(Strike(next));
  EXPECT_EQ(own_->GetDirection(), 1);
}

TEST_F(PlayerStrikesTest, SkillsThatMakeEveryHitOne) {
  for (int32_t skill : {31302, 32302}) EXPECT_EQ(Damage(skill), 1) << skill;
}

TEST_F(PlayerStrikesTest, CounterSkillsRollOnlyWithTheirSwitchSkillAndChance) {
  struct Case {
    const char* name;
    bool owned;
    float chance;
    uint8_t enabled;
    uint8_t flag;
  } cases[] = {{"chance 100", true, 100.0f, 1, 1},
               {"chance 0", true, 0.0f, 1, 0},
               {"switch off", true, 100.0f, 0, 0},
               {"skill not owned", false, 100.0f, 1, 0}};
  for (const Case& c : cases) {
    skills_.clear();
    Own(13408, {{99, 0.0f}, {99, 0.0f}, {99, c.chance}});
    info_->Skills().skillTab1[0] = c.owned ? SkillData{.id = 13408, .level = 1} : SkillData{};
    own_->m_procEnabled[0] = c.enabled;
    own_->m_procFlags[0] = 0;
    Damage(300);
    EXPECT_EQ(own_->m_procFlags[0], c.flag) << c.name;
  }
}

TEST_F(PlayerStrikesTest, GuardEvasionSkillTakesItsShareOfThePower) {
  Own(10110, {{99, 0.0f}, {99, 0.0f}, {99, 50.0f}, {99, 0.0f}, {99, 100.0f}});
  info_->Skills().skillTab1[0] = SkillData{.id = 10110, .level = 1};
  jObject_Effect& effect = Shot(-1);
  effect.SetPos(390.0, 300.0);
  own_->SetDirection(-1);  // facing the shot on its left
  own_->m_guardState = 1;
  EXPECT_FALSE(Strike(effect));  // the guard path leaves the pending hit
  EXPECT_EQ(own_->m_evadeFlags[0], 1);
  EXPECT_EQ(own_->m_guardState, 2);
  // 300 x 50 / 100 = 150, at the guard's rate 0.5: 75, spread to 68..83.
  EXPECT_GE(own_->m_guardedDamage, 68);
  EXPECT_LE(own_->m_guardedDamage, 83);
}

TEST_F(PlayerStrikesTest, MusaFlagHandsTheMusaValuesOverForTheMusaKindsOnly) {
  struct Case {
    const char* name;
    uint8_t flag;
    int32_t kind;
    int32_t x, y;
  } cases[] = {
      {"no flag", 0, 1650, 5, 6}, {"Musa kind", 1, 1650, 40, 50}, {"other kind", 1, 1300, -1, 0}};
  for (const Case& c : cases) {
    own_->m_musaTargetX = 5;
    own_->m_musaTargetY = 6;
    jObject_Effect& effect = Shot(-1);
    effect.typeId = c.kind;
    effect.spawnParam = c.flag;
    effect.fxIntG = 40;
    effect.fxIntH = 50;
    EXPECT_TRUE(Strike(effect)) << c.name;
    EXPECT_EQ(own_->m_musaTargetX, c.x) << c.name;
    EXPECT_EQ(own_->m_musaTargetY, c.y) << c.name;
  }
}

TEST_F(PlayerStrikesTest, ElementAndGuardRulesOfTheDialogs) {
  const int32_t plain = Damage(300);
  DialogRulesPortFake rules;
  rules.element_bonus = 1000;
  EXPECT_EQ(Damage(300), plain + 1000);
  jObject_Effect& spark = Shot(-1);  // kinds 8000 to 8999 skip the element relation
  spark.typeId = 8100;
  rules.relations = 0;
  EXPECT_TRUE(Strike(spark));
  EXPECT_EQ(rules.relations, 0);

  // Without a status level the element status applies, unless the player is immune to it.
  rules.element_bonus = 0;
  for (bool immune : {false, true}) {
    rules.immune = immune;
    rules.element_statuses = 0;
    Damage(300);
    EXPECT_EQ(rules.element_statuses, immune ? 0 : 1) << immune;
  }

  // A guard skill holds a status off.
  rules.guards = true;
  jObject_Effect& effect = Shot(-1);
  effect.fxFloatA = 250.0f;
  effect.ailmentKind = 2;
  effect.casterLevel = 4;
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(own_->m_bHitEffect, 0);
  EXPECT_EQ(own_->m_nConditionPower, 0);
}

// The owner's stun skills stun with the stance of their record's hit kind, where no other status
// is rolled or the roll fails; the second yields to a guard skill.
TEST_F(PlayerStrikesTest, StunSkillsTakeTheRecordsHitKindAsTheStance) {
  skills_.push_back({.id = 13208, .weaponClass = 9, .rows = {}});  // the record's hit kind field
  skills_.push_back({.id = 33206, .weaponClass = 12, .rows = {}});
  ASSERT_TRUE(LoadTestSkills("M000011.spr", skills_));
  struct Case {
    const char* name;
    float chance, chance2;
    uint8_t status;
    bool guards;
    uint8_t stance;
  } cases[] = {{"first stun", 100.0f, 0.0f, 0, false, 9},
               {"second stun wins the stance", 100.0f, 100.0f, 0, false, 12},
               {"a guard skill holds the second off", 0.0f, 100.0f, 0, true, 0},
               {"the first is not held off", 100.0f, 100.0f, 0, true, 9},
               {"no chance", 0.0f, 0.0f, 0, false, 0},
               {"a status already on", 100.0f, 100.0f, 3, false, 0}};
  for (const Case& c : cases) {
    DialogRulesPortFake rules;
    rules.guards = c.guards;
    own_->m_bHitEffect = 0;
    own_->m_nConditionPower = 0;
    own_->m_nCondition = c.status;
    jObject_Effect& effect = Shot(-1);
    effect.fxFloatB = c.chance;
    effect.fxFloatC = c.chance2;
    effect.casterLevel = 4;
    EXPECT_TRUE(Strike(effect)) << c.name;
    EXPECT_EQ(own_->m_bHitEffect, c.stance) << c.name;
    EXPECT_EQ(own_->m_nConditionPower, c.stance == 0 ? 0 : 4) << c.name;
  }
  own_->m_nCondition = 0;

  // A failed status roll (level 1: chance 0) leaves only the stuns, without the element status.
  DialogRulesPortFake rules;
  own_->m_bHitEffect = 0;
  jObject_Effect& effect = Shot(-1);
  effect.fxFloatA = 1.0f;
  effect.ailmentKind = 2;
  effect.fxFloatB = 100.0f;
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(own_->m_bHitEffect, 9);
  EXPECT_EQ(rules.element_statuses, 0);

  // Without the records nothing stuns.
  GetSkillTable().Clear();
  own_->m_bHitEffect = 0;
  jObject_Effect& unlisted = Shot(-1);
  unlisted.fxFloatB = 100.0f;
  unlisted.fxFloatC = 100.0f;
  EXPECT_TRUE(Strike(unlisted));
  EXPECT_EQ(own_->m_bHitEffect, 0);
}

// A status of hit kind 7 is the field server's to apply when the hit names a skill (message
// 0x0151); without a skill it takes the stance like any other status.
TEST_F(PlayerStrikesTest, HitKindSevenIsReportedWithASkillAndTakenAsTheStanceWithout) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  struct Case {
    const char* name;
    int32_t skill;
    uint8_t stance;
    size_t reportsSoFar;  // the server's stream holds every case's messages
  } cases[] = {{"a skill's hit is reported", 300, 0, 1}, {"a hit without a skill", 0, 7, 1}};
  for (const Case& c : cases) {
    own_->m_bHitEffect = 0;
    own_->m_nCondition = 0;
    jObject_Effect& effect = Shot(-1);
    effect.skillId = c.skill;
    effect.fxFloatA = 250.0f;  // chance 100
    effect.ailmentKind = 7;
    EXPECT_TRUE(Strike(effect)) << c.name;
    EXPECT_EQ(own_->m_bHitEffect, c.stance) << c.name;
    size_t reports = 0;
    for (const auto& m : SentBeforeMarker(server))
      if (GetLe16(m.data() + 2) == 0x0151) ++reports;
    EXPECT_EQ(reports, c.reportsSoFar) << c.name;
  }
  GetFieldServer().Disconnect();
}

// A strike while a mini-game runs does no damage and hands the own pet to the event object, as
// a monster's does.
TEST_F(PlayerStrikesTest, AMiniGamesStrikeHandsThePetToTheEventObject) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  EventMapPortFake maps;
  maps.minigame_armed = true;
  ObjectPoolPortFake pools;
  pools.has_pet = true;
  pools.pet_owner_id = MyCharacterId;
  pools.pet.SetPos(250.0, 280.0);
  pools.pet.moveSpeed = 3.0f;
  jObject_Player& keeper = (*pools.players)[4];
  keeper.inUse = 1;
  keeper.serverId = 99999999;
  jObject_Effect& effect = Shot(-1);
  EXPECT_TRUE(Strike(effect));
  EXPECT_EQ(own_->GetLockState(), -1);
  EXPECT_EQ(own_->GetTimer(), 1);
  EXPECT_EQ(pools.pet.owner, &keeper);
  EXPECT_DOUBLE_EQ(keeper.GetX(), 250.0);
  EXPECT_EQ(pools.pet.moveSpeed, 0.0f);
  const auto sent = SentBeforeMarker(server);
  GetFieldServer().Disconnect();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 0x0142);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 250u);
}

TEST_F(PlayerStrikesTest, PetStrikesTakeAFifthOfTheRollAtLeastOne) {
  struct Case {
    const char* name;
    int32_t evasion, power;
    int32_t low, high;
  } cases[] = {{"evasion 100 always evades", 100, 500, -1, -1},
               {"(500 - 20) spread, a fifth", 0, 500, 86, 105},
               {"a miss still takes 1", 0, 1, 1, 1}};
  for (const Case& c : cases) {
    jObject_PET& pet = Pet(1000.0, 300.0);
    pet.evasion = c.evasion;
    pet.pendingDamage = 77;
    jObject_Effect& effect = Shot(2);
    effect.SetPos(1000.0, 300.0);
    effect.attackPower = c.power;
    bool may_hit = false;
    PlayerScans::Run(effect, may_hit);
    PlayerStrikes::Run(effect, may_hit);
    EXPECT_EQ(effect.fxState, 1) << c.name;  // the pet used up a hit
    EXPECT_GE(pet.pendingDamage, c.low) << c.name;
    EXPECT_LE(pet.pendingDamage, c.high) << c.name;
  }
}

}  // namespace
}  // namespace vaelmoor::test
