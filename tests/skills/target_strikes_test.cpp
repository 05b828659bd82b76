/*
 * Runs single strikes through PerformTargetStrike and compares the recorded hit tests and the
 * fields left on the player. The return value says whether the id has a case here; whether the
 * strike went through is in performed, so a refused strike still returns true. The fake tests take
 * nobody unless a test name is given an answer, and that decides whether a second test follows.
 */
#include "skills/target_strikes.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "skills/job_line_steps.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class TargetStrikesTest : public SkillCaseTest {};

TEST_F(TargetStrikesTest, SplitTestAsksPlayersOnlyWhenNoMonsterWasTaken) {
  SetValue(1, 20.0f);
  SetValue(2, 3.0f);
  // 200 does not fit a signed byte, so it reaches m_fSkillValue as 200 - 256 = -56.
  SetValue(3, 200.0f);
  SkillCase c = Case(10303);
  ASSERT_TRUE(PerformTargetStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 10);  // roll B
  EXPECT_FLOAT_EQ(own_->m_fSkillValue, -56.0f);
  EXPECT_EQ(own_->m_effectKind2, 1211);
  EXPECT_EQ(own_->GetSkillStep(), 2);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 150, 3, 50, -70, -1, 2},
                                             {"HitTestPlayers", 150, 3, 50, -70, -1, 2}}));

  tests_.calls.clear();
  tests_.answers["HitTestMonstersA"] = true;
  // The strike above left the skill step at 2; the next one starts from 0 again.
  own_->SetSkillStep(0);
  SkillCase found = Case(13302);
  ASSERT_TRUE(PerformTargetStrike(found));
  EXPECT_EQ(TestNames(tests_), (std::vector<std::string>{"HitTestMonstersA"}));
  EXPECT_EQ(own_->m_effectKind, 1575);
}

TEST_F(TargetStrikesTest, WherePlayersMayBeFoughtSplitUsesModePAndMixedUsesTestC) {
  AllowPlayerFights();
  SetValue(2, 2.0f);
  SkillCase split = Case(10304);
  ASSERT_TRUE(PerformTargetStrike(split));
  own_->SetSkillStep(0);
  SkillCase mixed = Case(10406);
  ASSERT_TRUE(PerformTargetStrike(mixed));
  // One test replaces the pair, and which one depends on the family: B with a last number of 1 for
  // the split strike, C with 0 for the mixed one.
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersB", 100, 3, 50, -70, -1, 1},
                                             {"HitTestMonstersC", 100, 3, 50, -70, -1, 0}}));
}

TEST_F(TargetStrikesTest, Mode4LeavesOnlyThePlayerTestToTakeTargets) {
  SetValue(2, 1.0f);
  SkillCase c = Case(11507);
  ASSERT_TRUE(PerformTargetStrike(c));
  // The monster test is still run under mode 4, and the player test follows because the first one
  // took nobody.
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 50, 3, 50, -70, -1, 4},
                                             {"HitTestPlayers", 50, 3, 50, -70, -1, 4}}));
}

TEST_F(TargetStrikesTest, HeldStrikeUsesRollBValueTwoAndRangeOneAndKeepsItsRelayKind) {
  // Values 1 and 2 swap their parts against the split strike: value 1 is now the range, 4 x 50 =
  // 200, and value 2 the percentage, where 60 gives 30 as 20 gave 10.
  SetValue(1, 4.0f);
  SetValue(2, 60.0f);
  // Preset to 7 so that a write by the strike would show.
  SkillRelayKind(*own_) = 7;
  own_->SetSkillStep(0);
  SkillCase c = Case(10306);
  ASSERT_TRUE(PerformTargetStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 30);
  EXPECT_EQ(GetActionStep(*own_), 4);
  EXPECT_EQ(SkillRelayKind(*own_), 7);
  EXPECT_EQ(own_->GetSkillStep(), 0);
  EXPECT_EQ(SkillActState(*own_), 1);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 200, 3, 50, -70, -1, 0}));
}

TEST_F(TargetStrikesTest, DashPresetsItsDistanceAndReachesOneHundredTwentyFarther) {
  SetValue(2, 3.0f);
  SkillCase c = Case(10208);
  ASSERT_TRUE(PerformTargetStrike(c));
  // This entry carries the dash distance here, 3 x 50 = 150, and the test range adds 120 to it for
  // 270.
  EXPECT_EQ(own_->m_targetIds[0], 150);  // no target: the preset stays
  EXPECT_EQ(own_->GetSkillStep(), 5);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 270, 1, 200, -200, -1, 3}));
}

TEST_F(TargetStrikesTest, Mode7MemberCountsItsUseBeforeTheTestAndWritesEntryFourAfter) {
  SetValue(2, 3.0f);
  SetValue(3, 9.0f);
  // An act state other than 0 refuses the strike, although its id has a case.
  own_->m_airState = 1;
  SkillCase refused = Case(13108);
  ASSERT_TRUE(PerformTargetStrike(refused));
  EXPECT_FALSE(refused.performed);  // act 0
  own_->m_airState = 0;
  SkillCase c = Case(14108);
  ASSERT_TRUE(PerformTargetStrike(c));
  // Entry 4 holds value 3 here and not a target id.
  EXPECT_EQ(own_->m_targetIds[4], 9);
  EXPECT_EQ(own_->GetSkillStep(), 31);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 270, 1, 200, -200, -1, 7}));
}

TEST_F(TargetStrikesTest, BarMembersRefuseInMotion12AndEndInTwoWays) {
  SetValue(2, 2.0f);
  own_->m_ownMotion = 12;
  SkillCase refused = Case(10312);
  ASSERT_TRUE(PerformTargetStrike(refused));
  EXPECT_FALSE(refused.performed);
  own_->m_ownMotion = 0;
  SkillCase first = Case(10312);
  ASSERT_TRUE(PerformTargetStrike(first));
  EXPECT_EQ(SkillActState(*own_), 1);
  EXPECT_EQ(SkillRelayKind(*own_), 0);
  EXPECT_EQ(own_->GetSkillStep(), 0);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 100, 1, 50, -70, -1, 2}));

  // A second player without the marks of the first strike. The case is built by hand because it
  // has to name this player.
  jObject_MyPlayer fresh;
  stage_->LocalPlayer = &fresh;
  SkillCase second{.stage = *stage_,
                   .player = fresh,
                   .info = *info_,
                   .skill = skill_,
                   .record = record_,
                   .damage = damage_};
  skill_.id = 13311;
  ASSERT_TRUE(PerformTargetStrike(second));
  EXPECT_EQ(fresh.GetSkillStep(), 6);
  EXPECT_EQ(SkillRelayKind(fresh), 1);
  EXPECT_EQ(fresh.m_effectKind, 1811);
  // The local player object dies with this test, so the stage must not keep pointing at it.
  stage_->LocalPlayer = own_;
}

TEST_F(TargetStrikesTest, SortedTestRunsAfterTheSkillStepFromTheFreshActionStep) {
  SetValue(2, -1.0f);
  SkillCase c = Case(10610);
  ASSERT_TRUE(PerformTargetStrike(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(own_->GetSkillStep(), 12);
  EXPECT_EQ(ActionStepRange(*own_), 12750);  // step -1 read as the unsigned byte 255
  EXPECT_EQ(own_->m_effectKind, 2644);
  EXPECT_EQ(own_->m_effectKind2, 1828);
  // The range is read back from the stored action step, 255 x 50, so these calls show that the
  // step was written before the tests ran.
  EXPECT_EQ(tests_.calls, (std::vector<TargetTestPortFake::Call>{
                              {"HitTestMonstersSorted", 12750, 3, 100, -100, -1, 0},
                              {"HitTestPlayersSorted", 12750, 3, 100, -100, -1, 0}}));
}

TEST_F(TargetStrikesTest, IdsOfOtherFamiliesHaveNoCaseHere) {
  // False means that there is no case for the id, which a caller can tell from a refused strike.
  for (int32_t id : {10105, 10309, 13105}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformTargetStrike(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
