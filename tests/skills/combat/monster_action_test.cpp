/*
 * Sends hand-built action messages through OnMonsterAction and checks what each does to the
 * monster with the id it carries. Monster places one by slot, server id and type, and Message
 * builds a message for a kind and server id, whose fields a test then overrides. Many outcomes lie
 * outside the monster, so the tests also read notices, pooled and attached effects, boss gauges,
 * the castle panel, started sounds and the shared spin step. Fields are often preset to values
 * that the handler must overwrite, so that a skipped write shows.
 */
#include "skills/combat/monster_action.h"

#include <gtest/gtest.h>

#include "combat_test_fixture.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_war.h"
#include "state/my_info_state.h"
#include "state/own_war.h"
#include "support/notice_lines_record.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

class MonsterActionTest : public CombatTest {};

TEST_F(MonsterActionTest, AttackOfAnOrdinaryMonsterChoosesByAttackKind) {
  struct Case {
    uint8_t kind;
    uint8_t attack_kind;
    int32_t action;
    int32_t number;
  };
  for (const Case& c : {Case{MSG_ATTACK, 2, 7, 2}, Case{MSG_ATTACK, 5, 2, 1},
                        Case{MSG_ATTACK2, 2, 7, 2}, Case{MSG_TECH4, 0, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.attack_kind));
    jObject_Monster& monster = Monster(4, 4, 1000301);
    monster.workFlagE = 1;
    monster.accel = 3.0f;
    MonsterActionMsg m = Message(c.kind, 4);
    m.attackKind = c.attack_kind;
    // The sent number 9 must not arrive: for this type techNo follows the attack kind. Kind 2
    // gives action 7 with number 2, while kinds 5 and 0 give action 2 with number 1. The pattern,
    // in contrast, is passed on unchanged as actionArg.
    m.attackNo = 9;
    m.pattern = 77;
    OnMonsterAction(*stage_, m);
    EXPECT_EQ(monster.GetMotion(), c.action);
    EXPECT_EQ(monster.techNo, c.number);
    EXPECT_EQ(monster.actionArg, 77);
    // The attack sound step always ends the push-back.
    EXPECT_EQ(monster.workFlagE, 0);
    EXPECT_EQ(monster.accel, 0.0f);
  }
}

TEST_F(MonsterActionTest, TechniquesOfTheSpinningBossSetActionNumberAndSpin) {
  struct Case {
    uint8_t kind;
    int32_t action, number, spin;
  };
  // For technique n the action is 10 + n and the number n + 2, so MSG_TECH3 gives 13 and 5. The
  // spin follows no such rule and is listed per case.
  for (const Case& c : {Case{MSG_TECH1, 11, 3, 6}, Case{MSG_TECH3, 13, 5, 0},
                        Case{MSG_TECH4, 14, 6, 2}, Case{MSG_TECH5, 15, 7, 0}}) {
    SCOPED_TRACE(int(c.kind));
    // 99 is none of the expected spins, so the 0 of MSG_TECH3 and MSG_TECH5 proves a write and not
    // a leftover.
    MonsterSpinStep = 99;
    jObject_Monster& monster = Monster(0, 0, 1013003);
    MonsterActionMsg m = Message(c.kind, 0);
    OnMonsterAction(*stage_, m);
    EXPECT_EQ(monster.GetMotion(), c.action);
    EXPECT_EQ(monster.techNo, c.number);
    EXPECT_EQ(MonsterSpinStep, c.spin);
  }
  // A plain attack of that boss keeps its action, the sent number and the spin.
  MonsterSpinStep = 4;
  jObject_Monster& monster = Monster(0, 0, 1013003);
  MonsterActionMsg m = Message(MSG_ATTACK, 0);
  m.attackNo = 8;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 0);
  EXPECT_EQ(monster.techNo, 8);
  EXPECT_EQ(MonsterSpinStep, 4);
}

TEST_F(MonsterActionTest, MoveDuringATechniqueIsRefusedWithOneSuperArmourEffect) {
  AccountLevel = 1;
  WriteMonsterEffectPack({6460});
  jObject_Monster& monster = Monster(2, 2, 1010001, 500.0, 400.0);
  monster.moveKind = 3;
  // Action 14 is the running technique that the move must not break: neither the action nor a
  // target may change.
  monster.SetAction(14);
  MonsterActionMsg m = Message(MSG_MOVE, 2);
  m.moveX = 900;
  m.moveY = 100;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 14);
  EXPECT_EQ(monster.targetActive, 0);
  EXPECT_EQ(PoolEffects(6460), 1);
  // The repeated move is refused again and adds a second notice, but the effect already in the
  // pool is not doubled.
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(PoolEffects(6460), 1);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, u"[GM][GM]슈퍼아머발동[이동중][개발자]");
}

TEST_F(MonsterActionTest, MoveOfAnAirborneMonsterTargetsThePoint) {
  jObject_Monster& monster = Monster(2, 2, 1000301, 500.0, 400.0);
  monster.moveKind = 3;
  // Preset so that the move can be seen to clear it. No technique runs here, unlike in the test
  // above, so the same move is accepted.
  monster.workFlagD = 1;
  MonsterActionMsg m = Message(MSG_MOVE, 2);
  m.moveX = 900;
  m.moveY = 100;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 1);
  EXPECT_EQ(monster.targetActive, 1);
  EXPECT_EQ(monster.targetX, 900.0f);
  EXPECT_EQ(monster.targetY, 100.0f);
  EXPECT_EQ(monster.workFlagD, 0);
  // The move keeps the monster where it is.
  EXPECT_EQ(monster.GetX(), 500.0);
}

TEST_F(MonsterActionTest, GmTextsShowOnlyToLevelsOneAndTwoAndAreCut) {
  for (int32_t level : {0, 1, 2, 3}) {
    SCOPED_TRACE(level);
    // Starts each level without the notices of the one before; otherwise level 2 would count two
    // and level 3 would not be empty.
    ResetGuiState();
    AccountLevel = level;
    Monster(1, 1, 1010201);
    MonsterActionMsg m = Message(MSG_TECH2, 1);
    OnMonsterAction(*stage_, m);
    const auto notices = NoticeRecords();
    if (level == 1 || level == 2) {
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices[0].text, u"[GM]mi->msg : 15[개발자]");
      EXPECT_EQ(notices[0].r, 250);
    } else {
      EXPECT_TRUE(notices.empty());
    }
  }
  EXPECT_EQ(MonsterActionGmText(u"%d", 7), u"7");
  // Uncut this would be 42 characters: forty digits, a space and the 7. The result is held to 32.
  EXPECT_EQ(MonsterActionGmText(u"0123456789012345678901234567890123456789 %d", 7).size(), 32u);
  // A format that asks for another argument type does not read the number as one.
  EXPECT_EQ(MonsterActionGmText(u"x%sy", 7).find(u"7"), std::u16string::npos);
}

TEST_F(MonsterActionTest, EntryChecksAndTheMonsterSearch) {
  jObject_Monster& monster = Monster(5, 5, 1000301, 100.0, 100.0);
  MonsterActionMsg m = Message(MSG_WALK, 5);
  // Another map than the warp target: nothing.
  GetStageState().WarpStage = kStage + 1;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetX(), 100.0);
  // Put back so that the next checks depend on the slot and the type alone.
  GetStageState().WarpStage = kStage;
  // A free slot takes no message, unless its type is 1060041.
  monster.inUse = 0;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetX(), 100.0);
  // The slot is still free, so the jump from x = 100 to 300 comes from the type alone.
  monster.typeId = 1060041;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetX(), 300.0);
  EXPECT_EQ(monster.GetMotion(), 1);
}

TEST_F(MonsterActionTest, CommonUpdateKeepsALastingConditionWithoutANewOne) {
  jObject_Monster& monster = Monster(3, 3, 1000301);
  monster.ailment = 4;
  monster.ailmentTicks = 120;
  MonsterActionMsg m = Message(4, 3);  // a kind with no step of its own
  // A power without a new condition must not reach ailmentValue, which becomes 1 here; the 9
  // arrives only once cond is 8.
  m.condPower = 9;
  m.hp = 55;
  m.targetId = 12;
  m.damage = 30;
  m.side = 2;
  m.icon = 3;
  // Both fields are unsigned in the message and read as signed: byte 255 is -1, facing left, and
  // 0xFFF0 is 65520 - 65536 = -16.
  m.dir = 255;
  m.velX = 0xFFF0;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.ailment, 4);
  // Only the condition itself lasts; its remaining ticks drop from 120 to 0.
  EXPECT_EQ(monster.ailmentTicks, 0);
  EXPECT_EQ(monster.ailmentValue, 1);
  EXPECT_EQ(monster.hp, 55);
  EXPECT_EQ(monster.attackTargetId, 12);
  EXPECT_EQ(monster.hitDamage, 30);
  EXPECT_EQ(monster.restAction, 2);
  EXPECT_EQ(monster.gateMark, 3);
  EXPECT_EQ(monster.GetDirection(), -1);
  EXPECT_EQ(monster.springVelX, -16);
  // A new condition replaces it.
  m.cond = 8;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.ailment, 8);
  EXPECT_EQ(monster.ailmentValue, 9);
}

TEST_F(MonsterActionTest, DuringTheCastleCountDownTheActingMonstersSidePicksThePanelsEnd) {
  struct Case {
    uint32_t war_state;
    int32_t castle_state;
    uint8_t kind;
  };
  // Only an own war state of 2 or more with the castle record counting down (state 10) takes it.
  for (const Case& c :
       {Case{2, 10, 2}, Case{3, 10, 1}, Case{1, 10, 0}, Case{2, 1, 0}, Case{2, 13, 0}}) {
    SCOPED_TRACE(testing::Message() << c.war_state << " " << c.castle_state);
    InstallOwnInfo().War().warState = c.war_state;
    CastleWarStatus& castle = stage_->War().CastleWarRecords[0];
    castle.State = c.castle_state;
    // The record outlives a loop pass, so a panel kind set by an earlier case has to be cleared.
    castle.PanelAnimKind = 0;
    Monster(3, 3, 1000301);
    MonsterActionMsg m = Message(4, 3);
    // Side 1 leads to panel kind 1 and side 2 to kind 2. The three refused cases also send side 2,
    // so their 0 comes from the war or castle state and not from a missing side.
    m.side = c.war_state == 3 ? 1 : 2;
    OnMonsterAction(*stage_, m);
    EXPECT_EQ(castle.PanelAnimKind, c.kind);
    EXPECT_EQ(stage_->War().CastleWarRecords[1].PanelAnimKind, 0);
  }
}

TEST_F(MonsterActionTest, FacingRulesByType) {
  struct Case {
    int32_t kind;
    uint8_t dir;
    int8_t facing;
  };
  // The first three types have a fixed facing and get the opposite direction here: 1060072 stays
  // left although 1 is sent, 1007002 and 1000033 stay right although 255 is sent. Type 1000301
  // follows the message.
  for (const Case& c : {Case{1060072, 1, -1}, Case{1007002, 255, 1}, Case{1000033, 255, 1},
                        Case{1000301, 255, -1}}) {
    SCOPED_TRACE(c.kind);
    jObject_Monster& monster = Monster(0, 0, c.kind);
    MonsterActionMsg m = Message(4, 0);
    m.dir = c.dir;
    OnMonsterAction(*stage_, m);
    EXPECT_EQ(monster.GetDirection(), c.facing);
  }
}

TEST_F(MonsterActionTest, StopKeepsTheAttackOfTheJumperButEndsItsPushBack) {
  jObject_Monster& monster = Monster(0, 0, 1010003);
  monster.SetAction(3);
  monster.workFlagE = 1;
  monster.accel = 4.0f;
  MonsterActionMsg m = Message(MSG_STOP, 0);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 3);
  EXPECT_EQ(monster.workFlagE, 0);
  EXPECT_EQ(monster.accel, 0.0f);
  // Condition 39 takes the message's time and its effect.
  m.cond = 39;
  m.condTime = 321;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.ailmentTicks, 321);
  // The list covers both messages, so a size of 1 also shows that the first stop, sent before cond
  // was set, attached nothing.
  ASSERT_EQ(effects_.attached_a.size(), 1u);
  EXPECT_EQ(effects_.attached_a[0], 2916);
}

TEST_F(MonsterActionTest, KindEightOnTheBossThemeOnlyTakesTheIcon) {
  SetMap(1941, 1);
  jObject_Monster& first = Monster(0, 7, 1013003, 100.0, 100.0);
  // Both slots carry server id 7. Only the lower slot gets the icon, so the message goes to the
  // first match and not to each monster with that id.
  jObject_Monster& second = Monster(1, 7, 1000301, 100.0, 100.0);
  MonsterActionMsg m = Message(MSG_DAMAGE3, 7);
  m.icon = 2;
  // A place that would show if the hit were applied in full; the monster has to stay at x = 100.
  m.hitX = 44;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(first.gateMark, 2);
  EXPECT_EQ(first.GetX(), 100.0);
  EXPECT_EQ(second.gateMark, 0);
  EXPECT_EQ(GetSkillsState().RecentHitPos, 1);
}

TEST_F(MonsterActionTest, BossGaugesFollowTheHitsHp) {
  SetMap(35, 2);
  games_.raid_active = true;
  games_.targets[BossGaugeSlot::kRaidFirst] = 900.0f;
  // No monster with id 3 is placed: the gauge moves on the message's hp alone. The change is the
  // new hp less the gauge's target, 750 - 900 = -150.
  MonsterActionMsg m = Message(MSG_DAMAGE2, 3);
  m.hp = 750;
  OnMonsterAction(*stage_, m);
  ASSERT_EQ(games_.changes.size(), 1u);
  EXPECT_EQ(games_.changes[0].first, BossGaugeSlot::kRaidFirst);
  EXPECT_EQ(games_.changes[0].second, -150);
  // Deaths move only the stage's shown boss gauge.
  games_.changes.clear();
  stage_->Combat().BossGaugeShown = 1;
  // Must equal the id in the message, or the shown gauge would not belong to the dying monster.
  stage_->Combat().BossMonsterId = 3;
  m.msg = MSG_DIE;
  OnMonsterAction(*stage_, m);
  ASSERT_EQ(games_.changes.size(), 1u);
  EXPECT_EQ(games_.changes[0].first, BossGaugeSlot::kBossRaidEffect);
}

TEST_F(MonsterActionTest, StartOfTheTrapIsHeardFromTheMonsterWithoutALocalPlayer) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/trap_1_start.wav"});
  // The handler must cope with a null local player and still start the sound.
  stage_->LocalPlayer = nullptr;
  jObject_Monster& monster = Monster(0, 0, 1060014);
  MonsterActionMsg m = Message(MSG_START, 0);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.GetMotion(), 9);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 1050);
  EXPECT_EQ(started[0].path, "sound/Mob_Effect/trap_1_start.wav");
}

TEST_F(MonsterActionTest, EffectKindFourHidesItsEffectOnTheMonster) {
  jObject_Monster& monster = Monster(0, 0, 1013003);
  MonsterActionMsg m = Message(MSG_EFFECT, 0);
  m.effectKind = 4;
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(monster.effectBMark, 4);
  // The effect has to exist and be held by the monster even though it is not visible; the assert
  // also guards the reads below.
  ASSERT_NE(monster.effectB, nullptr);
  EXPECT_EQ(monster.effectB->typeId, 2617);
  EXPECT_EQ(monster.effectB->GetScale(), 1.8f);
  EXPECT_EQ(monster.effectB->IsVisible(), 0);
}

TEST_F(MonsterActionTest, AttacksEndTheMonstersLingeringEffects) {
  Monster(0, 6, 1000301);
  // Of the three effects only this one has both the attacker's id and a type that attacks end. The
  // second belongs to monster 9, and the third has the right id but type 6430. Its kindState
  // starts at 3 so that the reset to 0 shows.
  jObject_Effect& own = PooledEffect(10, 6428);
  own.serverId = 6;
  own.kindState = 3;
  jObject_Effect& other = PooledEffect(11, 6428);
  other.serverId = 9;
  jObject_Effect& unlisted = PooledEffect(12, 6430);
  unlisted.serverId = 6;
  MonsterActionMsg m = Message(MSG_ATTACK, 6);
  OnMonsterAction(*stage_, m);
  EXPECT_EQ(own.inUse, 0);
  EXPECT_EQ(own.kindState, 0);
  EXPECT_EQ(other.inUse, 1);
  EXPECT_EQ(unlisted.inUse, 1);
}

}  // namespace
}  // namespace vaelmoor::test
