/*
 * Checks the building blocks that the job-line skills share: reading a record's value, narrowing
 * it to bytes and words, scaling a roll, choosing the weapon class, testing the job and asking the
 * hit-test port. The number helpers are plain functions tested with edge values, while the steps
 * that need a player run on the SkillCaseTest fixture. The port fake records every call in order,
 * so both the arguments and the absence of a call can be compared.
 */
#include "skills/job_line_steps.h"

#include <gtest/gtest.h>

#include <limits>

#include "skill_case_fixture.h"
#include "skills/skill_gm_lines.h"
#include "skills/skill_value.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class JobLineStepsTest : public SkillCaseTest {};

// Columns count from 1 over the values array, so column 40 reads values[39]. A column or row
// outside the record gives 0 instead of reading past the end, and so does a record without rows.
TEST(SkillValueTest, ColumnsZeroToFortyOnlyAndNoMissingRow) {
  SkillEntry record;
  record.rows.resize(2);
  record.rows[1].value = 7;
  record.rows[1].values[0] = 1.5f;
  record.rows[1].values[39] = 40.5f;
  EXPECT_FLOAT_EQ(SkillValue(record, 1, 1), 1.5f);
  EXPECT_FLOAT_EQ(SkillValue(record, 1, 40), 40.5f);
  EXPECT_FLOAT_EQ(SkillValue(record, 1, 0), 7.0f);  // column 0: the row's leading value
  EXPECT_FLOAT_EQ(SkillValue(record, 1, 41), 0.0f);
  EXPECT_FLOAT_EQ(SkillValue(record, 1, -1), 0.0f);
  EXPECT_FLOAT_EQ(SkillValue(record, 1, -128), 0.0f);
  EXPECT_FLOAT_EQ(SkillValue(record, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(SkillValue(record, -1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SkillValue(SkillEntry{}, 0, 1), 0.0f);
}

TEST(ValueFormsTest, LowBytesWordsAndTruncation) {
  EXPECT_EQ(S8(200.0f), -56);
  EXPECT_EQ(U8(200.0f), 200);
  // The fraction goes first and the byte wraps after: 130.9 becomes 130, then 130 - 256 = -126.
  EXPECT_EQ(S8(130.9f), -126);
  EXPECT_EQ(S8(-2.7f), -2);
  EXPECT_EQ(U16(70000.0f), 70000 - 65536);
  EXPECT_EQ(RangeOf(300.7f), 15035);
  EXPECT_EQ(RangeOf(2.5f), 125);
  // A plain cast of 3e10 or NaN to int is undefined in C++, so the helper has to give one fixed
  // result for both.
  EXPECT_EQ(TruncToInt(3e10), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(TruncToInt(std::numeric_limits<double>::quiet_NaN()),
            std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PercentOf(100, 1.0f), 0);  // 0.01 narrowed to a float lies below 0.01
  EXPECT_EQ(PercentOf(100, 50.0f), 50);
  // -50.5 is cut toward zero, which gives -50 and not -51.
  EXPECT_EQ(PercentOf(-100, 50.5f), -50);
}

TEST(WeaponClassBonusTableTest, NeighboursOf1111And1112AndOtherClasses) {
  EXPECT_EQ(WeaponClassBonusTable(1101), 2);
  EXPECT_EQ(WeaponClassBonusTable(1110), 30);
  EXPECT_EQ(WeaponClassBonusTable(1111), 0);
  EXPECT_EQ(WeaponClassBonusTable(1112), 0);
  EXPECT_EQ(WeaponClassBonusTable(1113), 35);
  EXPECT_EQ(WeaponClassBonusTable(1120), 88);
  EXPECT_EQ(WeaponClassBonusTable(1121), 0);
  EXPECT_EQ(WeaponClassBonusTable(50), 0);
}

TEST_F(JobLineStepsTest, JobTestsCompareSignExtendedBytes) {
  record_.value3 = -1;
  // The byte 0xFF has to be read as -1 to match value3. Compared as 255 it would fail the job-line
  // test.
  info_->Character().job2 = 0xFF;
  record_.value2 = 1;
  info_->Character().profileByte3 = 0;
  SkillCase c = Case(31101);
  EXPECT_TRUE(PassesJobTest(c, JobTest::kJobLine));
  EXPECT_TRUE(PassesJobTest(c, JobTest::kJobLineAndGrade));
  info_->Character().profileByte3 = 1;
  EXPECT_FALSE(PassesJobTest(c, JobTest::kJobLineAndGrade));
  record_.value1 = 4;
  EXPECT_FALSE(PassesJobTest(c, JobTest::kJob));
  EXPECT_TRUE(PassesJobTest(c, JobTest::kNone));
}

TEST_F(JobLineStepsTest, ClassChoiceRefusesWithoutAFittingWeapon) {
  // The main weapon is asked first and its class wins when it fits. The second one counts only
  // when the main does not fit, and 0 means that neither does.
  info_->Pockets().equipment[0].itemId = 7940011;
  info_->Pockets().equipment[21].itemId = 7930011;
  SkillCase main = Case(31101);
  EXPECT_EQ(ChooseWeaponClass(main), 1151);
  mainFits_ = false;
  subFits_ = true;
  SkillCase second = Case(31101);
  EXPECT_EQ(ChooseWeaponClass(second), 1121);
  subFits_ = false;
  SkillCase none = Case(31101);
  EXPECT_EQ(ChooseWeaponClass(none), 0);
}

TEST_F(JobLineStepsTest, TargetFormsPassTheirArguments) {
  struct Row {
    TargetForm form;
    Call first;
  };
  SetValue(2, 3.0f);
  info_->Combat().attackReach = 2;
  // -1 is stored as the byte 255, so forms that take their range from the step get 255 x 50 =
  // 12750. kH and kReach do this and ignore the 90 passed in; kK ignores it too and uses 100.
  SetActionStep(*own_, -1);  // step x 50 reads the unsigned byte
  const Row rows[] = {
      {TargetForm::kF2, {"HitTestMonstersA", 90, 3, 50, -70, -1, 2}},
      {TargetForm::kF0, {"HitTestMonstersA", 90, 3, 50, -70, -1, 0}},
      {TargetForm::kG, {"HitTestMonstersA", 90, 1, 50, -70, -1, 2}},
      {TargetForm::kK, {"HitTestMonstersA", 100, 1, 50, -70, -1, 2}},
      {TargetForm::kH, {"HitTestMonstersA", 12750, 1, 150, -150, -1, 1}},
      {TargetForm::kReach, {"HitTestMonstersA", 12750, 3, 100, -100, -1, 2}},
      {TargetForm::kW, {"HitTestMonstersA", 90, 1, 100, -100, -1, 3}},
      {TargetForm::kDash, {"HitTestMonstersA", 90, 1, 200, -200, -1, 3}},
  };
  for (const Row& row : rows) {
    tests_.calls.clear();
    SkillCase c = Case(31101);
    RunTargetForm(c, row.form, 90);
    ASSERT_EQ(tests_.calls.size(), 2u);
    EXPECT_EQ(tests_.calls[0], row.first);
    // With player fights off, the players test follows the monsters test with the very same
    // arguments.
    Call players = row.first;
    players.test = "HitTestPlayers";
    EXPECT_EQ(tests_.calls[1], players);
  }
  AllowPlayerFights();
  tests_.calls.clear();
  SkillCase gm = Case(31101);
  RunTargetForm(gm, TargetForm::kGm, 90);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersC", 90, 3, 50, -70, -1, 2}}));
}

TEST_F(JobLineStepsTest, SlotTestsWriteAtMostTheSixEntries) {
  SkillCase c = Case(31101);
  // A starting slot outside 0 to 5 ends the test before the port is asked, so nothing can be
  // written beside the six entries.
  for (int32_t slot : {-1, 6, 7, 100})
    EXPECT_FALSE(RunSlotTest(c, SlotTarget::kAny, 1, 1, 1, 1, slot, 6));
  EXPECT_TRUE(tests_.calls.empty());
  tests_.answers["HitTestPlayerIntoSlot"] = true;
  EXPECT_TRUE(RunSlotTest(c, SlotTarget::kPlayer, 1, 1, 1, 1, 5, 5));
  EXPECT_EQ(tests_.calls.size(), 1u);
}

TEST_F(JobLineStepsTest, GameMasterLinesFormatOneIntegerAndRefuseOtherConversions) {
  // The second text would make a printf-style call read the integer 7 as a pointer, so it has to
  // come out unformatted, with its conversions still visible.
  StringTableFixture strings({}, {{1015435, "roll %d"}, {1015441, "damage %s%n"}});
  AccountLevel = 1;
  ShowSkillRollLine(42);
  ShowSkillDamageLine(7);
  const auto lines = NoticeTexts();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(u"roll 42"), std::u16string::npos);
  EXPECT_NE(lines[1].find(u"damage %s%n"), std::u16string::npos);
  EXPECT_EQ(NoticeRecords()[0].r, 255);
  EXPECT_EQ(NoticeRecords()[0].b, 255);
  AccountLevel = 0;
  // The lines shown above would still be counted, so they are cleared before checking that account
  // level 0 shows none.
  MainNoticeLines = CNoticeLines{};
  ShowSkillRollLine(42);
  EXPECT_TRUE(NoticeRecords().empty());
}

}  // namespace
}  // namespace vaelmoor::test
