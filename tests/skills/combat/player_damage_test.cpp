/*
 * Plays hit reports on the local player and on another player and checks motion, stun timer,
 * effects, floating numbers and the answers the local player sends back. Damage builds a report,
 * Relay hands it to the dispatcher, and the reaction depends on the hit value, the map, the war
 * and mini-game state and the marks in the report. Answers that are broadcast loop back into the
 * same handler before the first call is done, so the order of entries in sink_ matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/app_globals.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "objects/item_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/combat/player_combat_fixture.h"
#include "state/own_stats.h"
#include "support/notice_lines_record.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kDamagedPeer = 21;

class PlayerDamageTest : public PlayerCombatTest {
 protected:
  // Each call sets up slot 4 again and returns the same object. HeavyHitEffectsStandAtTheirHeights
  // reads its results through later calls, so the setup must not wipe the combat or slide fields.
  jObject_Player& Victim() { return Character(4, kDamagedPeer); }
};

// The reaction by the hit value's class, on the local player and on another player.
TEST_F(PlayerDamageTest, HitClassesChooseMotionStunAndEffects) {
  // The heavy class starts at 75: 74 gives motion 15 with effect 2102, 75 gives motion 16 and adds
  // 2003 and 2013. A value of -1 leaves another player's motion at 0. The stun here is 40 for the
  // local player and 60 for the other one.
  struct Case {
    int32_t value;
    bool local;
    int32_t motion;
    int32_t stun;
    std::vector<int32_t> effects;  // besides the random 2001/2002 sparks
  };
  const std::vector<Case> cases = {
      {74, true, 15, 40, {2102}},
      {74, false, 15, 60, {2102}},
      {75, true, 16, 40, {2003, 2013, 2102}},
      {75, false, 16, 60, {2003, 2013, 2102}},
      {-2, true, 15, 40, {2102}},
      {-1, false, 0, 60, {2102}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.local ? " local" : " other"));
    sparks_.requests.clear();
    jObject& body = c.local ? static_cast<jObject&>(*own_) : Victim();
    body.SetAction(0);
    Relay(Damage(c.local ? kOwnId : kDamagedPeer, c.value, 3));
    EXPECT_EQ(body.GetMotion(), c.motion);
    EXPECT_EQ(body.GetTimer(), c.stun);
    std::vector<int32_t> kinds;
    for (const auto& r : Sparks())
      if (r.kind != 2001 && r.kind != 2002) kinds.push_back(r.kind);
    EXPECT_EQ(kinds, c.effects);
  }
}

TEST_F(PlayerDamageTest, HeavyHitEffectsStandAtTheirHeights) {
  Victim();
  Relay(Damage(kDamagedPeer, 90, 3));
  const auto sparks = Sparks();
  ASSERT_EQ(sparks.size(), 3u);
  EXPECT_EQ(sparks[0].y, 270);  // 2003
  EXPECT_EQ(sparks[1].y, 240);  // 2013
  EXPECT_EQ(sparks[2].y, 270);  // 2102
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].value, 90);
  EXPECT_EQ(numbers_.numbers[0].y, 210);
  EXPECT_EQ(Victim().m_combat.hitValue, 90);
  EXPECT_EQ(Victim().m_sliding, 1);
  EXPECT_FLOAT_EQ(Victim().m_slideSpeed, 8.0f);
}

// The done-when of the reflect answer: a zero hit on a reflecting victim that the local
// character hit costs 1 hit point, reports it to the peers and the relay, then message 70 (1, 0).
TEST_F(PlayerDamageTest, ReflectOnAZeroHitCostsOneHitPoint) {
  AddReflectItem(30);
  jObject_Player& victim = Victim();
  victim.SetResultFlag(3, 1);
  Relay(Damage(kDamagedPeer, 0, kOwnId));
  EXPECT_EQ(info_->Stats().hp, 99);
  EXPECT_EQ(victim.m_resultFlags[3], 0);
  // The sink records a broadcast before it loops it back, so the order in sent is the order of
  // sending: peers, relay, field server.
  ASSERT_GE(sink_.sent.size(), 3u);
  EXPECT_EQ(sink_.sent[0].to, 'b');
  EXPECT_EQ(sink_.sent[0].Type(), 45);
  EXPECT_EQ(sink_.sent[0].I32(damage_at::kVictim), kOwnId);
  EXPECT_EQ(sink_.sent[0].I32(damage_at::kHitValue), 1);
  EXPECT_EQ(sink_.sent[0].I32(damage_at::kExtraDamage), 1);
  EXPECT_EQ(sink_.sent[1].to, 'r');
  EXPECT_EQ(sink_.sent[1].I32(8), kOwnId);  // the relay copy carries the own id as serial
  EXPECT_EQ(sink_.sent[2].to, 'f');
  EXPECT_EQ(sink_.sent[2].Type(), 70);
  EXPECT_EQ(sink_.sent[2].I32(12), 1);
  EXPECT_EQ(sink_.sent[2].U16(16), 0);
  // The loopback played the report on the local player: only a scattering number of 1.
  ASSERT_FALSE(numbers_.numbers.empty());
  EXPECT_EQ(numbers_.numbers.back().kind, 1);
  EXPECT_EQ(numbers_.numbers.back().value, 1);
}

// The loopback of an answer re-enters the handler; the outer call goes on with its own copy.
TEST_F(PlayerDamageTest, AnswersKeepTheOuterReportAcrossTheLoopback) {
  AddReflectItem(10);
  LoadSkillFile({{32204, {{2, 20.0f}}}});
  jObject_Player& victim = Victim();
  victim.SetResultFlag(3, 1);
  victim.m_combat.drainLevel = 45;  // skill 32204 at level 5
  // Reflect answers first and broadcasts its 5, which the loopback plays at once on the local
  // player. Were the outer report then read from shared storage, the drain would take 20 % of 5
  // and send 1 instead of 10.
  Relay(Damage(kDamagedPeer, 50, kOwnId));
  const auto reports = sink_.Of('f', 70);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].I32(12), 5);   // reflect: 10 % of 50
  EXPECT_EQ(reports[1].I32(12), 10);  // drain: 20 % of the outer 50, not of the inner 5
  EXPECT_EQ(reports[1].I32(20), kDamagedPeer);
  EXPECT_EQ(reports[1].I32(24), 32204);
  EXPECT_EQ(victim.m_combat.hitValue, 50);
}

TEST_F(PlayerDamageTest, ReportsAboutNobodyChangeNothing) {
  Character(2, 30, 100.0, 100.0).SetAction(0);
  Relay(Damage(31, 80, kOwnId));
  EXPECT_EQ(g_pProject->players[2].GetMotion(), 0);
  EXPECT_TRUE(sink_.sent.empty());
  EXPECT_TRUE(Sparks().empty());
  // No map: nothing either, also not for the local player.
  g_pProject->mapView.reset();
  Relay(Damage(kOwnId, 80));
  EXPECT_EQ(own_->GetMotion(), 0);
}

TEST_F(PlayerDamageTest, PeriodicDamageOnTheLocalPlayerOnlyScatters) {
  own_->SetAction(2);
  own_->m_combat.hitValue = 7;
  PlayerDamageMsg m = Damage(kOwnId, 5);
  // Extra damage equal to the hit value turns this into periodic damage, so motion 2, hit value 7
  // and the timer stay as they were. The report broadcast by a reflect answer also carries two
  // equal values, and its loopback likewise shows just a number.
  m.SetU32(damage_at::kExtraDamage, 5);
  Relay(m);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].value, 5);
  EXPECT_EQ(numbers_.numbers[0].y, 210);
  EXPECT_EQ(own_->GetMotion(), 2);
  EXPECT_EQ(own_->m_combat.hitValue, 7);
  EXPECT_EQ(own_->GetTimer(), 0);
  // The same report about another player with no extra damage is a light hit.
  jObject_Player& victim = Victim();
  Relay(Damage(kDamagedPeer, 5));
  EXPECT_EQ(victim.GetMotion(), 15);
}

TEST_F(PlayerDamageTest, StanceOfSkill31401ShowsTheNumberOnly) {
  // The stance is motion 2, step 15 and skill 31401 together. A heavy 200 then leaves the motion
  // and the stored hit value alone, but the stun of 40 is still set.
  own_->SetAction(2);
  own_->m_actionStep = 15;
  own_->m_nUseSkillId = 31401;
  own_->m_combat.hitValue = 3;
  Relay(Damage(kOwnId, 200, 9));
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].value, 200);
  EXPECT_FLOAT_EQ(numbers_.numbers[0].dx, -8.0f);
  EXPECT_EQ(own_->GetMotion(), 2);
  EXPECT_EQ(own_->m_combat.hitValue, 3);
  EXPECT_EQ(own_->GetTimer(), 40);
}

TEST_F(PlayerDamageTest, ZeroHitMotionFollowsTheSpeed) {
  struct Case {
    float speed;
    uint8_t soul;
    int32_t motion;
  };
  // Motion 2 still holds at 9.5 and 3 is reached by 9.6, while the soul form stays at 2 even at
  // 11.0. NAN has to count as standing still. Ordered comparisons with it are false, so rewriting
  // a speed test in its negated form can change which branch it takes.
  for (const Case& c : std::vector<Case>{
           {0.0f, 0, 9}, {NAN, 0, 9}, {5.0f, 0, 1}, {9.5f, 0, 2}, {9.6f, 0, 3}, {11.0f, 1, 2}}) {
    SCOPED_TRACE(c.speed);
    own_->SetAction(3);
    own_->moveSpeed = c.speed;
    own_->m_soulForm = c.soul;
    Relay(Damage(kOwnId, 0));
    EXPECT_EQ(own_->GetMotion(), c.motion);
  }
}

// Flag bit 0 bursts three floating items of 9900003 out around the victim, which fly back to
// it; a zero hit bursts nothing.
TEST_F(PlayerDamageTest, TheBurstBitThrowsThreeFloatingItemsAroundTheVictim) {
  WriteBytes("items.csp", SpritePackBytes({{0, 0, {9900003}, PlainSpriteRecord("icon", 1)}}));
  WriteBytes("items.cmo", MotionPackBytes({{0, 0, {9900003}, ItemMotionRecord("icon")}}));
  ASSERT_TRUE(LoadItemIconGroup(0, u"./items.csp", u"./items.cmo"));
  ASSERT_TRUE(LoadItemIconGroup(23, u"./items.csp", u"./items.cmo"));
  Victim();
  auto items = [] {
    std::vector<const jObject_Item*> found;
    for (const jObject_Item& item : g_pProject->items)
      if (item.inUse != 0) found.push_back(&item);
    return found;
  };
  PlayerDamageMsg m = Damage(kDamagedPeer, 0, 3);
  m.SetU8(damage_at::kFlags, 1);
  Relay(m);
  EXPECT_TRUE(items().empty());
  m.SetU32(damage_at::kHitValue, 30);
  Relay(m);
  const std::vector<const jObject_Item*> burst = items();
  ASSERT_EQ(burst.size(), 3u);
  for (const jObject_Item* item : burst) {
    EXPECT_EQ(item->typeId, 9900003);
    EXPECT_EQ(item->linkA, kDamagedPeer) << "it flies to the victim";
    // The spread is random, so ranges are checked: x from 520 up to but not including 680, y from
    // just above 200 up to and including 350, around a victim at (600, 300).
    EXPECT_GE(item->GetX(), 600.0 - 80.0);
    EXPECT_LT(item->GetX(), 600.0 + 80.0);
    EXPECT_GT(item->GetY(), 300.0 + 50.0 - 150.0);
    EXPECT_LE(item->GetY(), 300.0 + 50.0);
    EXPECT_EQ(item->GetMotion(), 2);
    EXPECT_FLOAT_EQ(item->scale, 0.05f);
    EXPECT_FLOAT_EQ(item->moveSpeed, 4.0f);
    EXPECT_EQ(item->lifetime, 400);
    EXPECT_FLOAT_EQ(item->accel, 1.0f);
  }
}

TEST_F(PlayerDamageTest, UnplayedHitValueStillResetsAndLaunches) {
  jObject_Player& victim = Victim();
  victim.m_actionStep = 4;
  victim.m_attackSkillId = 21105;
  victim.SetAction(5);
  // A value of -5 is not played, so there is no motion and no spark. It is still stored, the
  // action step and attack skill are cleared, and flag value 2 launches the victim: y goes from
  // 300 to 299 with speed -30.
  PlayerDamageMsg m = Damage(kDamagedPeer, -5, 3);
  m.SetU8(damage_at::kFlags, 2);
  Relay(m);
  EXPECT_EQ(victim.m_combat.hitValue, -5);
  EXPECT_EQ(victim.m_actionStep, 0);
  EXPECT_EQ(victim.m_attackSkillId, 0);
  EXPECT_EQ(victim.GetMotion(), 5);
  EXPECT_TRUE(Sparks().empty());
  EXPECT_FLOAT_EQ(victim.speed, -30.0f);
  EXPECT_FLOAT_EQ(victim.m_slideSpeed, 15.0f);
  EXPECT_DOUBLE_EQ(victim.GetY(), 299.0);
  // A zero hit does not launch.
  victim.SetPos(600.0, 300.0);
  // Position and speed still hold the first launch and have to go back, or the checks below could
  // not tell whether the zero hit launched.
  victim.SetSpeed(0.0f);
  m.SetU32(damage_at::kHitValue, 0);
  Relay(m);
  EXPECT_FLOAT_EQ(victim.speed, 0.0f);
  EXPECT_DOUBLE_EQ(victim.GetY(), 300.0);
}

TEST_F(PlayerDamageTest, GameMasterSeesAuraMarksOfIgnoredReports) {
  AccountLevel = 1;
  // In motion 20 the own character ignores the report, as the unchanged motion and timer show. The
  // notice therefore has to be written even though the hit itself is dropped.
  own_->SetAction(20);
  PlayerDamageMsg m = Damage(kOwnId, 30);
  m.SetU8(damage_at::kAuraMarks + 1, 1);
  StringTableFixture strings({1090001});
  Relay(m);
  const auto lines = NoticeRecords();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, u"T1090001");
  EXPECT_EQ(lines[0].r, 255);
  EXPECT_EQ(lines[0].b, 128);
  EXPECT_EQ(own_->GetMotion(), 20);
  EXPECT_EQ(own_->GetTimer(), 0);
}

TEST_F(PlayerDamageTest, ElementFlagFourLowersTheStoredValueByATenth) {
  own_->SetResultFlag(4, 1);
  // The flag is raised once and still works on the third report, so this handler leaves it up,
  // unlike reflect flag 3. The tenth is cut toward zero: 9 loses 0, 10 loses 1 and 80 loses 8.
  for (auto [in, out] : std::vector<std::pair<int32_t, int32_t>>{{9, 9}, {10, 9}, {80, 72}}) {
    Relay(Damage(kOwnId, in));
    EXPECT_EQ(own_->m_combat.hitValue, out) << in;
  }
}

TEST_F(PlayerDamageTest, QuietMissShowsNothing) {
  jObject_Player& victim = Victim();
  victim.m_combat.hitValue = 4;
  PlayerDamageMsg m = Damage(kDamagedPeer, -1);
  m.SetU8(damage_at::kQuietMiss, 1);
  Relay(m);
  EXPECT_TRUE(Sparks().empty());
  EXPECT_TRUE(numbers_.numbers.empty());
  EXPECT_EQ(victim.m_combat.hitValue, 0);
  // Without the flag: 2102 and the miss mark.
  Relay(Damage(kDamagedPeer, -1));
  ASSERT_EQ(Sparks().size(), 1u);
  EXPECT_EQ(Sparks()[0].kind, 2102);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].kind, 3);
  EXPECT_EQ(numbers_.numbers[0].value, -1);
}

// The stun base by map, war and aura marks.
TEST_F(PlayerDamageTest, StunTableByMap) {
  struct Case {
    int32_t theme, stage;
    int32_t war;
    int32_t value;
    bool local;
    int32_t stun;
  };
  // Stage 40 shows the plain base of 40 and 60. On 10/35 a hit of 30 gives 32, but a miss on the
  // local player falls back to 40. War state 2 lowers the local stun to 20; the other player's 45
  // at stage 65 also appears in the mini-game rows, where no war is set.
  const std::vector<Case> cases = {
      {10, 68, 0, 30, true, 8},   {10, 35, 0, 30, true, 32},   {10, 35, 0, 30, false, 32},
      {10, 40, 0, 30, true, 40},  {10, 40, 0, 30, false, 60},  {10, 65, 2, 30, true, 20},
      {10, 65, 2, 30, false, 45}, {110, 64, 0, -1, false, 45}, {102, 5, 0, 80, true, 8},
      {10, 35, 0, -1, true, 40},
  };
  PetModeRulesPortFake rules;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " war " << c.war << " "
                                    << c.value << (c.local ? " local" : " other"));
    SetMap(c.theme, c.stage);
    rules.guild_war_state = c.war;
    jObject& body = c.local ? static_cast<jObject&>(*own_) : Victim();
    Relay(Damage(c.local ? kOwnId : kDamagedPeer, c.value, 3));
    EXPECT_EQ(body.GetTimer(), c.stun);
  }
}

// The mini-game's heavy stun of 80: another player's looks at the HUD's state word before the
// map rows, the local player's at the armed state words after them.
TEST_F(PlayerDamageTest, MiniGameHeavyStunByWhoIsHit) {
  struct Case {
    int32_t stage;
    bool state_one;
    bool running;
    bool local;
    int32_t stun;
  };
  // For another player state_one gives 80 even at stage 65, while running alone changes nothing.
  // For the local player stage 65 gives its 32 first; at stage 40 running gives 80 and state_one
  // alone leaves 40.
  const std::vector<Case> cases = {
      {65, true, false, false, 80}, {65, false, true, false, 45}, {40, false, true, false, 60},
      {65, true, true, true, 32},   {40, false, true, true, 80},  {40, true, false, true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " state " << c.state_one
                                    << " running " << c.running << (c.local ? " local" : " other"));
    SetMap(10, c.stage);
    windows_.mini_game_state_one = c.state_one;
    windows_.mini_game = c.running;
    jObject& body = c.local ? static_cast<jObject&>(*own_) : Victim();
    Relay(Damage(c.local ? kOwnId : kDamagedPeer, 80, 3));
    EXPECT_EQ(body.GetTimer(), c.stun);
  }
}

TEST_F(PlayerDamageTest, AuraMarksMultiplyTheStun) {
  own_->m_combat.auraMultiplier = {2, 3, 5};
  PlayerDamageMsg m = Damage(kOwnId, 30, 3);
  // The marks at offsets 1 and 2 are both set, but the multipliers do not stack: 40 x 3 = 120, and
  // the 5 of the last mark is not applied as well.
  m.SetU8(damage_at::kAuraMarks + 1, 1);
  m.SetU8(damage_at::kAuraMarks + 2, 1);
  Relay(m);
  EXPECT_EQ(own_->GetTimer(), 120);  // 40 x the second multiplier
  // Under war the local miss only looks at the first mark.
  PetModeRulesPortFake rules;
  // The mark at offset 0 is not set, so the war stun of 20 stays unmultiplied.
  rules.guild_war_state = 2;
  m.SetU32(damage_at::kHitValue, static_cast<uint32_t>(-1));
  Relay(m);
  EXPECT_EQ(own_->GetTimer(), 20);
}

TEST_F(PlayerDamageTest, BattleMatchShowsHeavyNumbersOverTheOpponentOnly) {
  // 55 is not the victim's id. Stage 32 hides the heavy number over such a player and stage 33
  // shows it; the light 30 is shown on both.
  games_.opponent = 55;
  for (auto [stage, shown] : std::vector<std::pair<int32_t, bool>>{{32, false}, {33, true}}) {
    SetMap(102, stage);
    numbers_.numbers.clear();
    Victim();
    Relay(Damage(kDamagedPeer, 90, 3));
    EXPECT_EQ(numbers_.numbers.size(), shown ? 1u : 0u) << stage;
    numbers_.numbers.clear();
    Relay(Damage(kDamagedPeer, 30, 3));
    EXPECT_EQ(numbers_.numbers.size(), 1u) << stage;
  }
}

}  // namespace
}  // namespace vaelmoor::test
