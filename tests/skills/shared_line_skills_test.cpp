#include "skills/shared_line_skills.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_test_items.h"

namespace vaelmoor::test {

namespace {

// Values 1 and 2 the damage percentages (50 and 80), value 3 the step and range of the strike.
class SharedLineSkillsTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    SetValue(1, 50.0f);
    SetValue(2, 80.0f);
    SetValue(3, 300.0f);
  }
};

TEST_F(SharedLineSkillsTest, BestRollStrikeTakesTheBetterRollItsKindAndTheTargets) {
  struct Row {
    int32_t id;
    int32_t rollA, rollB;
    int32_t damage;
    int16_t kind;
  };
  // Roll A counts at 50 % and roll B at 80 %. The rows give 100 x 50 % = 50, 100 x 80 % = 80 and
  // 200 x 80 % = 160.
  for (const Row r : {Row{21202, 100, 50, 50, 1228}, Row{22602, 100, 100, 80, 1229},
                      Row{23302, 10, 200, 160, 1343}}) {
    rollA_ = r.rollA;
    rollB_ = r.rollB;
    SkillCase c = Case(r.id);
    tests_.calls.clear();
    // A performed strike leaves this state at 1, so it is cleared before the next row.
    SkillActState(*own_) = 0;
    ASSERT_TRUE(PerformSharedLineSkill(c)) << r.id;
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(damage_, r.damage) << r.id << ": equal rolls take roll B with value 2";
    EXPECT_EQ(own_->m_effectKind, r.kind);
    EXPECT_EQ(own_->m_effectKind2, 0);
    // 300 does not fit into a byte: 300 - 256 = 44.
    EXPECT_EQ(GetActionStep(*own_), 44) << "300 as an unsigned byte";
    EXPECT_EQ(SkillActState(*own_), 1);
    EXPECT_EQ(SkillRelayKind(*own_), 0);
    EXPECT_EQ(own_->m_hitCount, 3);
    EXPECT_EQ(own_->m_nUseSkillId, r.id);
    EXPECT_EQ(own_->GetSkillStep(), 0);
    ASSERT_EQ(tests_.calls.size(), 2u) << "no monster: the players follow";
    EXPECT_EQ(tests_.calls[0],
              (TargetTestPortFake::Call{"HitTestMonstersA", 15000, 3, 50, -70, -1, 2}));
    EXPECT_EQ(tests_.calls[1].test, "HitTestPlayers");
  }
  // Once player fights are allowed, one call of HitTestMonstersC replaces the monster test
  // followed by the player test.
  AllowPlayerFights();
  tests_.calls.clear();
  SkillActState(*own_) = 0;
  SkillCase c = Case(21102);
  ASSERT_TRUE(PerformSharedLineSkill(c));
  EXPECT_EQ(TestNames(tests_), (std::vector<std::string>{"HitTestMonstersC"}));
}

TEST_F(SharedLineSkillsTest, RefusalsAreSilentAndKeepTheDamage) {
  skill_.timerA = 1;
  SkillCase cooling = Case(21102);
  ASSERT_TRUE(PerformSharedLineSkill(cooling));
  EXPECT_FALSE(cooling.performed);
  // -7 is the value the damage held before the call, so it shows that nothing was written.
  EXPECT_EQ(damage_, -7) << "the cool-down test comes before the damage";
  skill_.timerA = 0;
  for (const int32_t motion : {12, 25, 26}) {
    own_->m_ownMotion = motion;
    SkillCase c = Case(21102);
    ASSERT_TRUE(PerformSharedLineSkill(c));
    EXPECT_FALSE(c.performed) << motion;
    // These motions are tested after the damage has been worked out, so it is already 50 although
    // the skill is refused and its id is not stored.
    EXPECT_EQ(damage_, 50);
    EXPECT_EQ(own_->m_nUseSkillId, 0);
  }
  own_->m_ownMotion = 0;
  own_->m_airState = 2;
  SkillCase busy = Case(21105);
  ASSERT_TRUE(PerformSharedLineSkill(busy));
  EXPECT_FALSE(busy.performed);
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(SharedLineSkillsTest, WeaponStanceRollKindsAndStepFollowTheLineAndTheWeapon) {
  struct Row {
    int32_t id;
    uint8_t job;
    int32_t weapon;
    int32_t damage;  // roll A 100 or roll B 50 at 80 %
    int16_t kindA, kindB;
    int32_t step;
  };
  for (const Row r :
       {Row{21105, 3, 7939999, 40, 2742, 1708, 33}, Row{21105, 8, 7940000, 80, 2741, 1708, 32},
        Row{22305, 1, 7930000, 80, 2744, 1709, 33}, Row{23105, 8, 17930000, 40, 2753, 1752, 33},
        Row{23505, 3, 17950000, 80, 2752, 1752, 32}}) {
    info_->Character().job1 = r.job;
    info_->Pockets().equipment[0].itemId = r.weapon;
    own_->SetSkillStep(0);
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformSharedLineSkill(c)) << r.id;
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(damage_, r.damage) << r.id << " job " << int{r.job};
    EXPECT_EQ(own_->m_effectKind, r.kindA) << r.id << " weapon " << r.weapon;
    EXPECT_EQ(own_->m_effectKind2, r.kindB);
    EXPECT_EQ(own_->GetSkillStep(), r.step);
    EXPECT_EQ(GetActionStep(*own_), 50) << "int value 1";
    EXPECT_EQ(SkillRelayKind(*own_), 1);
    EXPECT_EQ(SkillActState(*own_), 0);
  }
  EXPECT_TRUE(tests_.calls.empty()) << "the stance runs no target test";
}

TEST_F(SharedLineSkillsTest, MotionTwentyFiveRefusesTheStanceOfLines21And22Only) {
  SetValue(1, 200.0f);
  own_->m_ownMotion = 25;
  SkillCase line21 = Case(21405);
  ASSERT_TRUE(PerformSharedLineSkill(line21));
  EXPECT_FALSE(line21.performed);
  SkillCase line23 = Case(23405);
  ASSERT_TRUE(PerformSharedLineSkill(line23));
  EXPECT_TRUE(line23.performed);
  // 200 - 256 = -56. The stance stores its step as a signed byte, the strike above as an unsigned
  // one.
  EXPECT_EQ(GetActionStep(*own_), -56) << "200 as a signed byte";
}

TEST_F(SharedLineSkillsTest, TheSkill33403BonusJoinsOnly23402And23405) {
  // Equal rolls make the strike use roll B with value 2, so its base is 80 %, the same as for the
  // stance.
  rollA_ = rollB_ = 100;
  stage_->LocalPlayer->m_bySkill33403State = 1;
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 33403, .rows = {{0, 0}, {0, 0}, {0, 20.0f}}}}));
  info_->Skills().skillTab1[0] = SkillData{.id = 33403, .level = 1};
  for (const auto& [id, damage] :
       {std::pair{23402, 100}, std::pair{22402, 80}, std::pair{23405, 100}, std::pair{22405, 80}}) {
    own_->SetSkillStep(0);
    SkillActState(*own_) = 0;
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformSharedLineSkill(c));
    EXPECT_EQ(damage_, damage) << id << ": roll 100 x (80 + 20) %";
  }
}

TEST_F(SharedLineSkillsTest, OtherEndingsAndTiersAreNotTheirs) {
  for (const int32_t id : {21101, 21106, 21103, 21104, 23602, 23605, 21702, 24102, 20102}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformSharedLineSkill(c)) << id;
  }
  SkillCase tier6 = Case(22605);
  EXPECT_TRUE(PerformSharedLineSkill(tier6));
}

}  // namespace
}  // namespace vaelmoor::test
