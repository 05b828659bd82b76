/*
 * Plays damage records against the own character and another player and checks the answer that the
 * levels set on them give: a counter skill, a drain report, a recoil or a shadow's new target.
 * Each test puts levels or skill ids in place, hands a record to Relay and then reads the victim's
 * fields, the messages caught in sink_ or the notice lines. The skill records are loaded before
 * the hits because rates and strengths come from them.
 */
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "platform/crt_random.h"
#include "skills/combat/player_combat_fixture.h"
#include "state/own_character.h"
#include "support/notice_lines_record.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kCounterPeer = 21;

class CounterAnswersTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    // Rates (columns 3 and 2) of 50 and a strength (column 1) of 40 %.
    LoadSkillFile({{32507, {{1, 40.0f}, {3, 50.0f}}},
                   {31507, {{1, 40.0f}, {3, 50.0f}}},
                   {33506, {{1, 40.0f}, {2, 50.0f}}},
                   {13310, {{3, 30.0f}}}});
  }
  // The roll travels in the record, so a test picks it here instead of seeding the generator. The
  // base differs from the hit value of 20, so a result shows which of the two it was worked out
  // from.
  static PlayerDamageMsg Hit(int32_t victim, int32_t random, int32_t base = 200) {
    PlayerDamageMsg m = Damage(victim, 20, 3);
    m.SetU32(damage_at::kCounterRandom, static_cast<uint32_t>(random));
    m.SetU32(damage_at::kCounterBase, static_cast<uint32_t>(base));
    return m;
  }
};

TEST_F(CounterAnswersTest, CounterRandomAgainstTheRate) {
  jObject_Player& p = Character(3, kCounterPeer);
  p.m_combat.counterLevelA = 5;
  for (auto [random, fires] :
       std::vector<std::pair<int32_t, bool>>{{100, false}, {51, false}, {50, true}, {0, true}}) {
    SCOPED_TRACE(random);
    // Wiping the whole block keeps a counter from an earlier case from passing for this one; it
    // also wipes the level, which is set again.
    p.m_combat = {};
    p.m_combat.counterLevelA = 5;
    Relay(Hit(kCounterPeer, random));
    // A roll equal to the rate still fires: 50 against 50 counters, 51 does not.
    EXPECT_EQ(p.m_combat.counterFlag, fires ? 1 : 0);
    if (fires) {
      EXPECT_EQ(p.m_combat.counterState, 3);
      EXPECT_EQ(p.m_combat.pendingAction, 1430);
      EXPECT_EQ(p.m_attackSkillId, 31507);
      EXPECT_EQ(p.m_skillLevel, 5);
      EXPECT_EQ(p.m_hitCount, 3);                    // the record's group byte
      EXPECT_EQ(p.m_combat.pendingSkillDamage, 80);  // 40 % of the report's base
    }
  }
}

TEST_F(CounterAnswersTest, AnotherPlayerCanStartSeveralTheLastOneHolds) {
  jObject_Player& p = Character(3, kCounterPeer);
  p.m_combat.counterLevelB = 2;
  p.m_combat.counterLevelC = 2;
  Relay(Hit(kCounterPeer, 10));
  // Both levels pass with a roll of 10 against 50, but the fields hold one answer, so the later
  // one overwrites the earlier.
  EXPECT_EQ(p.m_attackSkillId, 33506);
  EXPECT_EQ(p.m_combat.pendingAction, 1877);
}

TEST_F(CounterAnswersTest, LocalClassLetsOneSkillThrough) {
  own_->m_combat.counterLevelA = 3;
  own_->m_combat.counterLevelB = 3;
  own_->m_combat.counterLevelC = 3;
  info_->Character().job1 = 0;
  // All three levels would pass this roll; job1 decides which one may start.
  Relay(Hit(kOwnId, 10));
  EXPECT_EQ(own_->m_nUseSkillId, 31507);
  EXPECT_EQ(own_->m_combat.pendingAction, 1430);
  EXPECT_EQ(own_->m_combat.counterFlag, 1);
}

TEST_F(CounterAnswersTest, GameMastersSeeEachRoll) {
  AccountLevel = 2;
  own_->m_combat.counterLevelC = 3;
  info_->Character().job1 = 2;
  Character(3, kCounterPeer).m_combat.counterLevelB = 4;
  // 77 fails against 50 and 12 passes, so a notice is written for either outcome.
  Relay(Hit(kOwnId, 77));
  Relay(Hit(kCounterPeer, 12));
  const auto lines = NoticeRecords();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, u" random ->>> 77  <=  50 Level -> 3");
  EXPECT_EQ(lines[0].g, 255);
  EXPECT_EQ(lines[1].text, u" random User ->>> 12  <=  50 Level -> 4");
  EXPECT_EQ(lines[1].g, 100);
  EXPECT_EQ(lines[1].life, 1600);
  // Account level 3 sees none.
  AccountLevel = 3;
  Relay(Hit(kCounterPeer, 12));
  EXPECT_EQ(NoticeRecords().size(), 2u);
}

TEST_F(CounterAnswersTest, LevelsOutsideTheTableMeanNoSkill) {
  jObject_Player& p = Character(3, kCounterPeer);
  // A roll of 0 passes the rate, which leaves the level as the reason for no counter; 41 is the
  // first level past the table.
  for (int8_t level : {int8_t{0}, int8_t{-3}, int8_t{41}, int8_t{127}}) {
    p.m_combat = {};
    p.m_combat.counterLevelA = level;
    Relay(Hit(kCounterPeer, 0));
    EXPECT_EQ(p.m_combat.counterFlag, 0) << int{level};
  }
  // No damage: no counter either.
  p.m_combat.counterLevelA = 5;
  PlayerDamageMsg m = Hit(kCounterPeer, 0);
  m.SetU32(damage_at::kHitValue, 0);
  Relay(m);
  EXPECT_EQ(p.m_combat.counterFlag, 0);
}

TEST_F(CounterAnswersTest, DrainLevelsChooseTheSkill) {
  LoadSkillFile({{31204, {{2, 10.0f}}}, {32204, {{2, 20.0f}}}, {33203, {{2, 30.0f}}}});
  jObject_Player& p = Character(3, kCounterPeer);
  struct Case {
    int8_t level;
    int32_t skill;  // 0: no answer
  };
  // Levels run in bands of forty: 45 is level 5 of the second skill, 120 the last level of the
  // third, and 121 belongs to none.
  for (const Case& c : std::vector<Case>{{1, 31204}, {45, 32204}, {120, 33203}, {121, 0}, {0, 0}}) {
    SCOPED_TRACE(int{c.level});
    sink_.sent.clear();
    p.m_combat.drainLevel = c.level;
    Relay(Damage(kCounterPeer, 30, kOwnId));
    const auto reports = sink_.Of('f', 70);
    if (c.skill == 0) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].I32(24), c.skill);
  }
}

TEST_F(CounterAnswersTest, RecoilThrowsTheLocalCharacterBack) {
  jObject_Player& p = Character(3, kCounterPeer);
  p.m_combat.recoilSkillId = 13310;
  p.m_combat.recoilLevel = 21;
  Relay(Damage(kCounterPeer, 30, kOwnId));
  EXPECT_TRUE(sink_.sent.empty());
  // The light hit draws its spark first, then the recoil draws r: r equal to the truncated rate
  // (30) recoils, 31 does not.
  auto seed_drawing = [](int32_t wanted) {
    // Tries seeds from 0 until the second draw gives the wanted value; the first draw stands for
    // the spark. The value must lie in 0 to 99, or no seed fits.
    for (uint32_t seed = 0;; ++seed) {
      CrtSrand(seed);
      CrtRand();
      if (CrtRand() % 100 == wanted) return seed;
    }
  };
  p.m_combat.recoilLevel = 4;
  // The search leaves the generator advanced, so it is seeded again right before the hit; a
  // further draw in between would shift the recoil's roll.
  CrtSrand(seed_drawing(31));
  Relay(Damage(kCounterPeer, 30, kOwnId));
  EXPECT_TRUE(sink_.Of('b', 45).empty());
  CrtSrand(seed_drawing(30));
  Relay(Damage(kCounterPeer, 30, kOwnId));
  const auto reports = sink_.Of('b', 45);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].I32(damage_at::kHitValue), 1);
  EXPECT_EQ(reports[0].bytes[damage_at::kStatusKind], 6);
  EXPECT_EQ(reports[0].I32(damage_at::kSkillId), 13310);
  EXPECT_EQ(reports[0].I32(damage_at::kAttacker), -1);
  const auto effects = sink_.Of('b', 703);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].I32(16), kCounterPeer);
  EXPECT_EQ(effects[0].I32(20), 2734);
  const auto server = sink_.Of('f', 70);
  ASSERT_EQ(server.size(), 1u);
  EXPECT_EQ(server[0].I32(12), 1);
  EXPECT_EQ(server[0].U16(16), 6);
}

TEST_F(CounterAnswersTest, ShadowTurnsOnTheVictim) {
  jObject_PlayerShadow& own_shadow = Shadow(0, kOwnId);
  own_shadow.SetTargetMonster(10040);
  Character(3, kCounterPeer);
  Relay(Damage(kCounterPeer, 30, kOwnId));
  // The shadow holds one target at a time: taking the player drops monster 10040.
  EXPECT_EQ(own_shadow.GetTargetPlayer(), kCounterPeer);
  EXPECT_EQ(own_shadow.GetTargetMonster(), -1);
}

}  // namespace
}  // namespace vaelmoor::test
