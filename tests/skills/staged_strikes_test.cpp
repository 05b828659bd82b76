/*
 * Runs PerformStagedStrike for chosen skill ids and checks what it leaves on the own player, the
 * stage and damage_. The return value tells whether the id has a case at all, while c.performed
 * tells whether the strike went through, so a refusal returns true with performed false. damage_
 * still reading -7 means that no damage was written. Tests that strike again on the same player
 * first put the skill step back to 0, because a step left over refuses the next strike.
 */
#include "skills/staged_strikes.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "skills/dialog_rules_port.h"
#include "stage/my_stage_combat.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "state/state_test_items.h"
#include "support/dialog_rules_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class StagedStrikesTest : public SkillCaseTest {};

TEST_F(StagedStrikesTest, ValueTwoOf130GivesTheSignedStepMinus126AndTheStagedAction) {
  SetValue(1, 50.0f);
  // 130 does not fit a signed byte: 130 - 256 = -126.
  SetValue(2, 130.0f);
  SkillCase c = Case(10105);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(GetActionStep(*own_), -126);
  EXPECT_EQ(own_->m_effectKind, 1203);
  EXPECT_EQ(own_->m_effectKind2, 0);
  EXPECT_EQ(SkillRelayKind(*own_), 1);
  EXPECT_EQ(own_->GetSkillStep(), 3);
  EXPECT_EQ(own_->m_hitCount, 3);  // the record's target count
  EXPECT_EQ(own_->m_nUseSkillId, 10105);
  EXPECT_EQ(own_->m_cUseSkillLevel, kLevel);
  EXPECT_EQ(damage_, 50);
  EXPECT_EQ(own_->GetSkillId(), 50);  // the action value
}

TEST_F(StagedStrikesTest, TwinsOfTheOtherJobLinesTakeTheirOwnKinds) {
  // Each row has one kind that is zero. Since own_ is shared, the change from 14502 to 10411 also
  // shows that a strike clears the field it does not use: m_effectKind goes from 1554 back to 0.
  struct Row {
    int32_t id;
    int16_t kindA;
    int16_t kindB;
    int32_t step;
  };
  SetValue(2, 3.0f);
  for (const Row row : {Row{11503, 1203, 0, 3}, Row{13102, 1554, 0, 3}, Row{14502, 1554, 0, 3},
                        Row{10411, 0, 1333, 13}, Row{13409, 0, 1814, 13}, Row{10607, 1826, 0, 12},
                        Row{13606, 1853, 0, 12}}) {
    // The row before left 3, 12 or 13 here.
    own_->SetSkillStep(0);
    SkillCase c = Case(row.id);
    ASSERT_TRUE(PerformStagedStrike(c)) << row.id;
    EXPECT_TRUE(c.performed) << row.id;
    EXPECT_EQ(own_->m_effectKind, row.kindA) << row.id;
    EXPECT_EQ(own_->m_effectKind2, row.kindB) << row.id;
    EXPECT_EQ(own_->GetSkillStep(), row.step) << row.id;
  }
}

TEST_F(StagedStrikesTest, StepFromTheLow16BitsForOneLineAndOneForTheOther) {
  // 300 fits in 16 bits and stays whole; a step cut to one byte would be 44.
  SetValue(2, 300.0f);
  SkillCase wide = Case(13109);
  ASSERT_TRUE(PerformStagedStrike(wide));
  EXPECT_EQ(GetActionStep(*own_), 300);
  EXPECT_EQ(own_->m_effectKind, 1803);

  own_->SetSkillStep(0);
  // Value 2 is still 300, yet this id gives step 1, so its step does not come from that value.
  SkillCase fixed = Case(10111);
  ASSERT_TRUE(PerformStagedStrike(fixed));
  EXPECT_EQ(GetActionStep(*own_), 1);
  EXPECT_EQ(own_->m_effectKind, 1324);
}

TEST_F(StagedStrikesTest, ReachStepIsTheSignedReachByte) {
  // The sign must survive: the same byte read as unsigned would give 253.
  info_->Combat().attackReach = -3;
  SkillCase c = Case(10103);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_EQ(GetActionStep(*own_), -3);
  EXPECT_EQ(own_->GetSkillStep(), 2);
}

TEST_F(StagedStrikesTest, SprintRefusedForAHitStillRunsFastAndKeepsItsDamage) {
  SetValue(1, 40.0f);
  // The hit state stops the strike only after the fast run and the damage are set, so both remain
  // although performed is false.
  own_->m_nHitState = 1;
  SkillCase c = Case(10106);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_FALSE(c.performed);
  EXPECT_EQ(stage_->Combat().FastRun, 1);
  EXPECT_EQ(damage_, 40);
  EXPECT_EQ(own_->m_nUseSkillId, 0);  // no pending skill
}

TEST_F(StagedStrikesTest, SprintWritesTenthsOfValueThreeIntoEntryFive) {
  SetValue(3, 6553.65f);  // x 10 = 65536.5: the low 16 bits of 65536 are 0
  SkillCase c = Case(10106);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_EQ(own_->m_targetIds[5], 0);
  // 4.56 x 10 = 45.6, and the fraction is cut off, not rounded, which gives 45.
  SetValue(3, 4.56f);
  own_->SetSkillStep(0);
  SkillCase again = Case(14506);
  ASSERT_TRUE(PerformStagedStrike(again));
  EXPECT_EQ(own_->m_targetIds[5], 45);
  EXPECT_EQ(own_->m_effectKind, 1558);
}

TEST_F(StagedStrikesTest, MembersWithoutDamageKeepThePreviousOneAndCountNoUse) {
  // Taken before the strike, so an unchanged number afterwards shows that no use was counted.
  const int32_t serial = own_->GetReportValue();
  SetValue(1, 2.0f);
  SkillCase c = Case(10509);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, -7);
  EXPECT_EQ(own_->GetReportValue(), serial);
  EXPECT_EQ(GetActionStep(*own_), 2);
  EXPECT_EQ(own_->GetSkillStep(), 23);
  EXPECT_EQ(stage_->Combat().FastRun, 1);
}

TEST_F(StagedStrikesTest, RefusalsOfTheReadinessAndMotionTests) {
  struct Row {
    const char* what;
    int32_t id;
    // A plain function pointer, so the lambdas cannot capture; the state they change comes in as
    // arguments.
    void (*prepare)(jObject_MyPlayer&, SkillData&);
    bool performed;
  };
  // Several rows come in pairs that show a limit belongs to some ids only: air state 1 stops 10509
  // but not 10108, air state 2 stops 10108 but not 10412, and motion 25 stops 10105 but not 10108.
  const Row rows[] = {
      {"cool-down", 10108, [](jObject_MyPlayer&, SkillData& s) { s.timerA = 1; }, false},
      {"skill step", 10108, [](jObject_MyPlayer& p, SkillData&) { p.SetSkillStep(2); }, false},
      {"skill act", 10108, [](jObject_MyPlayer& p, SkillData&) { SkillActState(p) = 2; }, false},
      {"act 2", 10108, [](jObject_MyPlayer& p, SkillData&) { p.m_airState = 2; }, false},
      {"act 1 std", 10108, [](jObject_MyPlayer& p, SkillData&) { p.m_airState = 1; }, true},
      {"act 1 act0", 10509, [](jObject_MyPlayer& p, SkillData&) { p.m_airState = 1; }, false},
      {"act 2 no act", 10412, [](jObject_MyPlayer& p, SkillData&) { p.m_airState = 2; }, true},
      {"lock", 10108, [](jObject_MyPlayer& p, SkillData&) { p.SetLockState(1); }, false},
      {"motion 25", 10105, [](jObject_MyPlayer& p, SkillData&) { p.m_ownMotion = 25; }, false},
      {"motion 26", 10105, [](jObject_MyPlayer& p, SkillData&) { p.m_ownMotion = 26; }, false},
      {"motion 25 std", 10108, [](jObject_MyPlayer& p, SkillData&) { p.m_ownMotion = 25; }, true},
  };
  for (const Row& row : rows) {
    // A new player for each row keeps one row's lock, motion or step from refusing the next. The
    // stage must point to the same player as the case does.
    jObject_MyPlayer player;
    stage_->LocalPlayer = &player;
    // Rebuilding the whole slot also drops the timerA that the cool-down row sets.
    skill_ = SkillData{.level = kLevel};
    row.prepare(player, skill_);
    skill_.id = row.id;
    SkillCase c{.stage = *stage_,
                .player = player,
                .info = *info_,
                .skill = skill_,
                .record = record_,
                .damage = damage_};
    ASSERT_TRUE(PerformStagedStrike(c)) << row.what;
    EXPECT_EQ(c.performed, row.performed) << row.what;
  }
  // The last row's player no longer exists, so the stage must not keep pointing to it.
  stage_->LocalPlayer = own_;
}

TEST_F(StagedStrikesTest, JobOfAnotherLineIsRefusedBeforeTheDamage) {
  // With this record value the job does not fit 10105. Unlike the sprint refused for a hit, this
  // refusal comes first and leaves the damage alone.
  record_.value1 = 3;
  SetValue(1, 50.0f);
  SkillCase c = Case(10105);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_FALSE(c.performed);
  EXPECT_EQ(damage_, -7);
}

TEST_F(StagedStrikesTest, SinglePrecisionFactorMakesOnePercentOfAHundredZero) {
  // As a float, one percent is about 0.00999999978, so a hundred times that is just under 1 and
  // loses its fraction to become 0. Rounding the product to a float before the cut would give 1.
  SetValue(1, 1.0f);
  SkillCase c = Case(10404);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_EQ(damage_, 0);
}

TEST_F(StagedStrikesTest, SkillBonusOf33403JoinsTheFactorOnlyWhileItsStateIsOn) {
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 33403, .rows = {{0, 0}, {0, 0}, {0, 20.7f}}}}));
  // The skill is in its slot from the start, so the first strike shows that having it is not
  // enough for the bonus.
  info_->Skills().skillTab3[0] = SkillData{.id = 33403, .level = 3};
  SetValue(1, 30.0f);
  SkillCase off = Case(11403);
  ASSERT_TRUE(PerformStagedStrike(off));
  EXPECT_EQ(damage_, 30);

  own_->SetSkillStep(0);
  own_->m_bySkill33403State = 1;
  SkillCase on = Case(11403);
  ASSERT_TRUE(PerformStagedStrike(on));
  EXPECT_EQ(damage_, 50);  // (30 + 20) percent of 100
  own_->SetSkillStep(0);
  SkillCase twin = Case(10403);  // the twin of line 10 takes no bonus
  ASSERT_TRUE(PerformStagedStrike(twin));
  EXPECT_EQ(damage_, 30);
}

TEST_F(StagedStrikesTest, PropertyInventoryRefusesThe10211FamilyBeforeItsDamage) {
  StringTableFixture strings({1082015, 1080042});
  DialogRulesPortFake rules;
  SetValue(1, 50.0f);
  SetValue(3, 7.5f);
  for (const auto& [busy, text] : {std::pair{1, u"T1082015"}, std::pair{2, u"T1080042"}}) {
    // Emptied on each pass, so that the count of one below covers this refusal alone.
    MainNoticeLines = CNoticeLines{};
    rules.inventory_busy = busy;
    SkillActState(*own_) = 0;
    SkillCase c = Case(1002);
    ASSERT_TRUE(PerformStagedStrike(c));
    EXPECT_FALSE(c.performed);
    ASSERT_EQ(NoticeRecords().size(), 1u);
    EXPECT_EQ(NoticeRecords()[0].text, text);
    EXPECT_EQ(NoticeRecords()[0].g, 255);
    EXPECT_EQ(NoticeRecords()[0].life, 1000);
    EXPECT_EQ(damage_, -7);
  }
  rules.inventory_busy = 0;
  // With the inventory free the strike runs, and value 3 arrives with its fraction, where the
  // sprint turns it into whole tenths.
  SkillCase c = Case(13209);
  ASSERT_TRUE(PerformStagedStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 50);
  EXPECT_FLOAT_EQ(own_->m_fSkillValue, 7.5f);
  EXPECT_EQ(own_->m_effectKind, 1808);
}

TEST_F(StagedStrikesTest, IdsNoRowNamesHaveNoCase) {
  // 13105 has no case although 10105 has one, so matching last digits do not mean that a twin
  // exists.
  for (int32_t id : {13105, 14405, 10102, 10313}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformStagedStrike(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
