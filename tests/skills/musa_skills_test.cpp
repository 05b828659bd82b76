/*
 * Casts Musa skills by id through PerformMusaSkill and checks the damage, the player's fields and
 * the hit tests that were asked for. The fixture pins both attack rolls and fills the skill's
 * value rows, while the target-test fake records the requests in order. The return value tells
 * only whether the id has a case; a refused cast still returns true and shows in c.performed.
 */
#include "skills/musa_skills.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "state/own_combat.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

// Attack ranges without spread: the first roll 200, the second 100.
class MusaSkillsTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    SetRolls(200, 100);
  }
  // Both ends of a range get the same number, which leaves the roll no choice and makes the damage
  // exact.
  void SetRolls(uint32_t first, uint32_t second) {
    info_->Combat().attack = {first, first, second, second, 0, 0, 0, 0};
  }
};

TEST_F(MusaSkillsTest, FirstRollWinsWithRowOneAndTheMemberFillsItsPendingSkill) {
  SetValue(1, 50.0f);
  SetValue(2, 200.0f);
  SetValue(3, 2.5f);
  SkillCase c = Case(2011);
  ASSERT_TRUE(PerformMusaSkill(c));
  EXPECT_TRUE(c.performed);
  // The winning roll times its row as a percentage: 200 * 50 / 100 = 100.
  EXPECT_EQ(damage_, 100);
  EXPECT_EQ(GetActionStep(*own_), 2);
  // Row two's 200 comes back as a signed byte: 200 - 256 = -56.
  EXPECT_FLOAT_EQ(own_->m_fSkillValue, -56.0f);
  EXPECT_EQ(own_->m_effectKind, 1600);
  EXPECT_EQ(own_->m_effectKind2, 1601);
  EXPECT_EQ(SkillRelayKind(*own_), 1);
  EXPECT_EQ(SkillActState(*own_), 1);
  EXPECT_EQ(own_->GetSkillStep(), 0);
  EXPECT_EQ(own_->GetSkillId(), 100);
  // The range is row three times fifty, 2.5 * 50 = 125, and monsters are asked before players.
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 125, 3, 50, -70, -1, 2},
                                             {"HitTestPlayers", 125, 3, 50, -70, -1, 2}}));
}

// A tie goes to the second roll: 100 * 40 / 100 = 40, where the first roll and row one would give
// 10.
TEST_F(MusaSkillsTest, EqualRollsTakeRowBAndTheSecondRoll) {
  SetRolls(100, 100);
  SetValue(1, 10.0f);
  SetValue(3, 40.0f);
  SkillCase c = Case(2012);
  ASSERT_TRUE(PerformMusaSkill(c));
  EXPECT_EQ(damage_, 40);
  EXPECT_TRUE(tests_.calls.empty());
}

TEST_F(MusaSkillsTest, RangeWithoutTheFactorFifty) {
  SetValue(4, 3.0f);
  SkillCase without = Case(2035);
  ASSERT_TRUE(PerformMusaSkill(without));
  // A cast leaves the act state set, so it goes back to 0 to give the second skill the same start.
  SkillActState(*own_) = 0;
  SkillCase with = Case(2033);
  ASSERT_TRUE(PerformMusaSkill(with));
  // Two requests per cast, so index 2 is the first request of 2033: 3 * 50 = 150 against the bare
  // 3 of 2035.
  ASSERT_EQ(tests_.calls.size(), 4u);
  EXPECT_EQ(tests_.calls[0].range, 3);
  EXPECT_EQ(tests_.calls[2].range, 150);
  EXPECT_EQ(tests_.calls[0].mode, 1);
}

TEST_F(MusaSkillsTest, ThreePassesFillSlotsZeroToTwo) {
  SetValue(2, 2.0f);
  tests_.answers["HitTestMonsterIntoSlot"] = true;
  SkillCase c = Case(2017);
  ASSERT_TRUE(PerformMusaSkill(c));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonsterIntoSlot", 100, 3, 100, -100, 0, 5},
                                             {"HitTestMonsterIntoSlot", 100, 3, 100, -100, 1, 5},
                                             {"HitTestMonsterIntoSlot", 100, 3, 100, -100, 2, 5}}));
  EXPECT_EQ(own_->m_effectKind2, 1609);

  tests_.calls.clear();
  // With player fights allowed, the three passes ask the target test instead of the monster test.
  AllowPlayerFights();
  SkillActState(*own_) = 0;
  SkillCase fights = Case(2013);
  ASSERT_TRUE(PerformMusaSkill(fights));
  EXPECT_EQ(TestNames(tests_),
            (std::vector<std::string>{"HitTestTargetIntoSlot", "HitTestTargetIntoSlot",
                                      "HitTestTargetIntoSlot"}));
}

TEST_F(MusaSkillsTest, WherePlayersMayBeFoughtOneCombinedTestWithModeP) {
  AllowPlayerFights();
  SetValue(4, 2.0f);
  SkillCase c = Case(3025);
  ASSERT_TRUE(PerformMusaSkill(c));
  SkillActState(*own_) = 0;
  SkillCase combined = Case(3024);
  ASSERT_TRUE(PerformMusaSkill(combined));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersB", 100, 3, 50, -70, -1, 1},
                                             {"HitTestMonstersC", 100, 3, 50, -70, -1, 0}}));
}

TEST_F(MusaSkillsTest, RefusedAfterTheRollsKeepsTheNewDamageAndClearsTheSoulPair) {
  SetValue(1, 50.0f);
  own_->m_nSpellValueA = 9;
  own_->m_nSpellValueB = 3;
  own_->SetLockState(1);
  SkillCase c = Case(3047);
  ASSERT_TRUE(PerformMusaSkill(c));
  EXPECT_FALSE(c.performed);
  EXPECT_EQ(damage_, 100);
  EXPECT_EQ(own_->m_nSpellValueA, 0);
  EXPECT_EQ(own_->m_nSpellValueB, -1);
  EXPECT_EQ(own_->m_nUseSkillId, 0);

  skill_.timerA = 1;  // the cool-down comes before the rolls
  // A marker the rolls would overwrite with 100; finding it intact shows that the cool-down check
  // returned first.
  damage_ = -7;
  SkillCase cooling = Case(3047);
  ASSERT_TRUE(PerformMusaSkill(cooling));
  EXPECT_EQ(damage_, -7);
}

TEST_F(MusaSkillsTest, IdsEndingInZeroAndTheGapsHaveNoCase) {
  for (int32_t id : {2010, 2020, 2030, 2040, 3010, 3040, 2018, 2019, 2028, 3039, 3048}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformMusaSkill(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
