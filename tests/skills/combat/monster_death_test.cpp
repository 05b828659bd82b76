/*
 * Sends death messages through OnMonsterAction and checks what a killing blow leaves behind: the
 * monster's state and motion, damage numbers, sparks, the boss bar, the auto-hunt fields, the
 * overlay and quest notices. A test places a monster, builds a message with the Death helper,
 * adjusts it and hands it over; the handler may write to that message. Results are read back from
 * the fixture's recorders and from shared state, so an earlier kill in the same test can influence
 * a later one. The quest tests add own quests, script answers and texts on top.
 */
#include "skills/combat/monster_death.h"

#include <gtest/gtest.h>

#include "combat_test_fixture.h"
#include "field/field_state.h"
#include "objects/explosion_burst.h"
#include "skills/combat/monster_action.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_overlays_data.h"
#include "state/own_quests.h"
#include "support/notice_lines_record.h"
#include "support/quest_script_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class MonsterDeathTest : public CombatTest {
 protected:
  // Builds a killing message with hp 0. The speed of 4 is what a pushed-back monster receives as
  // accel. The handler compares hitX with the earlier hit, so a second kill in one test needs
  // another hx unless it is meant to be moved down.
  MonsterActionMsg Death(int32_t id, int32_t damage, uint16_t hx = 400, uint16_t hy = 250) {
    MonsterActionMsg m = Message(MSG_DIE, id);
    m.damage = damage;
    m.hitX = hx;
    m.hitY = hy;
    m.speed = 4.0f;
    m.hp = 0;
    return m;
  }
};

// A damage of -1 is still a kill and is stored in dying as 1. workFlagE and accel start out
// non-zero, so the zeros at the end show that the handler clears them and not that they were never
// set.
TEST_F(MonsterDeathTest, KillingBlowOfMinusOneBecomesOneWithoutNumberOrPushBack) {
  jObject_Monster& monster = Monster(0, 0, 1000301);
  monster.workFlagE = 1;
  monster.accel = 3.0f;
  MonsterActionMsg m = Death(0, -1);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.dying, 1);
  EXPECT_EQ(monster.workFlagE, 0);
  EXPECT_EQ(monster.accel, 0.0f);
  EXPECT_EQ(monster.moveSpeed, 0.0f);
  EXPECT_TRUE(numbers_.numbers.empty());
  EXPECT_TRUE(Sparks().empty());
  EXPECT_EQ(monster.GetMotion(), 4);
}

// MSG_DIE2 ends in motion 10, where MSG_DIE gives motion 4. The push-back takes its accel from the
// message's speed.
TEST_F(MonsterDeathTest, KillingBlowShowsItsNumberAndPushesBack) {
  jObject_Monster& monster = Monster(0, 0, 1000301);
  MonsterActionMsg m = Death(0, 120);
  m.msg = MSG_DIE2;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.dying, 120);
  EXPECT_EQ(monster.workFlagE, 1);
  EXPECT_EQ(monster.accel, 4.0f);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].value, 120);
  // The number is offset from the hit at 400, 250: 400 - 20 = 380 and 250 - 32 = 218.
  EXPECT_EQ(numbers_.numbers[0].x, 380);
  EXPECT_EQ(numbers_.numbers[0].y, 218);
  ASSERT_EQ(Sparks().size(), 1u);
  EXPECT_EQ(Sparks()[0].kind, 2001);
  EXPECT_EQ(monster.GetMotion(), 10);
  // Blows of a million and more show nothing.
  numbers_.numbers.clear();
  jObject_Monster& other = Monster(1, 1, 1000301);
  MonsterActionMsg big = Death(1, 1000000, 900);
  OnMonsterAction(*stage_, big);
  EXPECT_TRUE(numbers_.numbers.empty());
  // The upper limit concerns the display alone; dying still takes the full damage.
  EXPECT_EQ(other.dying, 1000000);
}

// Both kills use hitX 400. The first number stands at 250 - 32 = 218; for the second, 50 is added
// to hitY, giving 300 - 32 = 268. The new hitY is written into the message itself, so code that
// reads the message afterwards sees 300.
TEST_F(MonsterDeathTest, TwoDeathsAtOneHitXPlaceTheSecondFiftyLower) {
  Monster(0, 0, 1000301);
  Monster(1, 1, 1000301);
  MonsterActionMsg first = Death(0, 50);
  OnMonsterAction(*stage_, first);
  MonsterActionMsg second = Death(1, 60);
  OnMonsterAction(*stage_, second);
  ASSERT_EQ(numbers_.numbers.size(), 2u);
  EXPECT_EQ(numbers_.numbers[0].y, 218);
  EXPECT_EQ(numbers_.numbers[1].y, 268);
  EXPECT_EQ(second.hitY, 300);
}

// The message repeats the monster's own place, 640, 500. The burst keeps that x and starts 200
// higher, at 500 - 200 = 300.
TEST_F(MonsterDeathTest, TheExplodingBossStartsTheExplosionAboveIt) {
  Monster(0, 0, 1007002, 640.0, 500.0);
  MonsterActionMsg m = Death(0, 10);
  m.x = 640;
  m.y = 500;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(MonsterExplosionBurst.x, 640);
  EXPECT_EQ(MonsterExplosionBurst.y, 300);
  EXPECT_EQ(MonsterExplosionBurst.active, 1);
  EXPECT_EQ(MonsterExplosionBurst.ticks, 40);
  // No explosion files here: the burst has nothing to draw.
  EXPECT_EQ(MonsterExplosionBurst.sprite, nullptr);
  // Its own sound under its death kind, and the boss bar's death values.
  ASSERT_EQ(windows_.bars.size(), 1u);
  EXPECT_EQ(windows_.bars[0].time, 120);
  EXPECT_EQ(windows_.bars[0].flag, 0);
}

// The target is matched by the id in the message, here 3, although the monster was placed with 0
// as its first argument. A match resets the target to -1; the death of id 4 leaves target 8 alone.
// last_dead follows both deaths.
TEST_F(MonsterDeathTest, AutoHuntDropsItsTargetAndRecordsTheLastDead) {
  games_.auto_hunt_target = 3;
  Monster(0, 3, 1000301);
  MonsterActionMsg m = Death(3, 10);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(games_.auto_hunt_target, -1);
  EXPECT_EQ(games_.last_dead, 3);
  games_.auto_hunt_target = 8;
  Monster(1, 4, 1000301);
  MonsterActionMsg other = Death(4, 10, 800);
  OnMonsterAction(*stage_, other);
  EXPECT_EQ(games_.auto_hunt_target, 8);
  EXPECT_EQ(games_.last_dead, 4);
}

TEST_F(MonsterDeathTest, TheEventBossArmsTheBigHitOverlay) {
  Monster(0, 6, 1060061, 200.0, 300.0);
  MonsterActionMsg m = Death(6, 10);
  m.x = 200;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 1);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 240);
  const auto sparks = Sparks();
  ASSERT_FALSE(sparks.empty());
  EXPECT_EQ(sparks[0].kind, 101);
  // The spark carries the id of the dead monster, 6, as its value.
  EXPECT_EQ(sparks[0].value, 6);
}

class MonsterDeathQuestTest : public MonsterDeathTest {
 protected:
  // Quests 30 and 12 are in state 1, which counts as running; quest 40 is in state 2 and must stay
  // silent although it has a kill count and a name. Quest 30 is filled in before quest 12, so
  // notices in quest order cannot come from the order of these lines.
  void SetUp() override {
    MonsterDeathTest::SetUp();
    MyInfoState& info = InstallOwnInfo();
    info.Quests().m_QuestData[30].idx = 30;
    info.Quests().m_QuestData[30].state = 1;
    info.Quests().m_QuestData[30].killMonster[1000301] = 2;
    info.Quests().m_QuestData[12].idx = 12;
    info.Quests().m_QuestData[12].state = 1;
    info.Quests().m_QuestData[12].killMonster[1000301] = 5;
    info.Quests().m_QuestData[40].idx = 40;
    info.Quests().m_QuestData[40].state = 2;
    info.Quests().m_QuestData[40].killMonster[1000301] = 1;
    quests_.names[30] = u"Wolves";
    quests_.names[12] = u"Boars";
    quests_.names[40] = u"Closed";
    quests_.integers[{"getkillMonsterCount", 30}] = 5;
    quests_.integers[{"getkillMonsterCount", 12}] = 5;
  }
  QuestScriptPortFake quests_;
  StringTableFixture strings_{{}, {{1010135, "done"}, {1032205, "%d left"}}};
};

// The killer is read from targetId. Quest 12 has 5 of 5 kills and takes the "done" text; quest 30
// has 2 of 5 and gets 5 - 2 = 3 left. The stored counts are shown as they are, without adding this
// kill.
TEST_F(MonsterDeathQuestTest, AnOwnKillShowsEachRunningQuestsProgressInQuestOrder) {
  stage_->Combat().HuntCounter = {1, 1000301, 3, 2};
  Monster(0, 0, 1000301);
  MonsterActionMsg m = Death(0, 10);
  m.targetId = kOwnId;
  OnMonsterAction(*stage_, m);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, u"Boars 5 / 5 (done)");
  EXPECT_EQ(notices[1].text, u"Wolves 2 / 5 (3 left)");
  EXPECT_EQ(notices[1].g, 255);
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 3);
  // Another killer: no notices, no count.
  ResetGuiState();
  Monster(1, 1, 1000301);
  MonsterActionMsg other = Death(1, 10, 700);
  other.targetId = kOwnId + 1;
  OnMonsterAction(*stage_, other);
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 3);
}

// Each quest is silent for its own reason: 12 has 6 kills where 5 are needed, 30 is in state 0 and
// 40 in state 2. The killer is the own player, so the silence does not come from the killer check.
// Exactly 5 of 5 would still show a line.
TEST_F(MonsterDeathQuestTest, AQuestPastItsNeedShowsNoLine) {
  own_info_->Quests().m_QuestData[12].killMonster[1000301] = 6;
  own_info_->Quests().m_QuestData[30].state = 0;
  Monster(0, 0, 1000301);
  MonsterActionMsg m = Death(0, 10);
  m.targetId = kOwnId;
  OnMonsterAction(*stage_, m);
  EXPECT_TRUE(NoticeRecords().empty());
}

}  // namespace
}  // namespace vaelmoor::test
