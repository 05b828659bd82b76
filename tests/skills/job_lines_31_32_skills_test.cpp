#include "skills/job_lines_31_32_skills.h"

#include <gtest/gtest.h>

#include "line_strike_fixture.h"
#include "skills/skill_cases.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class JobLines31And32SkillsTest : public LineStrikeTest {
 protected:
  static bool Perform(SkillCase& c) { return PerformJobLines31And32Skill(c); }
};

TEST_F(JobLines31And32SkillsTest, TierFourMembersLeaveTheirActions) {
  const Call none{};
  ExpectMembers(
      {
          {31403, 50, 1305, 1305, 1, 2, 0, 1, 4.0f, none},
          {31404, 50, 1304, 0, 3, 3, 0, 1, 4.0f, none},
          {32404, 50, 1314, 0, 3, 3, 0, 1, 4.0f, none},
          {31405, 50, 1310, 0, 3, 6, 0, 1, 4.0f, none},
          {32405, 50, 1313, 0, 3, 6, 0, 1, 4.0f, none},
          {31406, 50, 1306, 0, 1, 2, 0, 1, 6.5f, none},
          {31407, 50, 1307, 1307, 3, 2, 0, 1, -1, none},
          {31408, 50, 1303, 1303, 3, 1, 0, 1, -1, {"HitTestMonstersA", 150, 1, 50, -70, -1, 2}},
          {31409, 50, 1308, 1308, 3, 7, 0, 1, -1, none},
          {31410, 50, 0, 0, 3, 1, 0, 1, -1, {"HitTestMonstersA", 270, 1, 200, -200, -1, 3}},
          {32410, 50, 0, 0, 3, 1, 0, 1, -1, {"HitTestMonstersA", 270, 1, 200, -200, -1, 3}},
          {31411, 50, 2578, 1500, 3, 2, 0, 1, 6.5f, none},
          {32411, 50, 0, 0, 3, 2, 0, 1, 6.5f, none},
          {32401, 50, 1317, 0, 3, 13, 0, 1, -1, {"HitTestMonstersA", 270, 1, 200, -200, -1, 3}},
          {32403, 50, 1318, 0, 1, 1, 0, 1, 4.0f, none},
          {32406, 50, 1315, 0, 1, 17, 0, 1, -1, none},
          {32407, 50, 1316, 0, 4, 18, 0, 1, -1, {"HitTestMonstersA", 320, 1, 200, -200, -1, 3}},
          {32408, 50, 0, 0, 3, 42, 0, 1, -1, none},
          {32409, 50, 1311, 1311, 3, 7, 0, 1, -1, none},
      },
      Perform);
}

TEST_F(JobLines31And32SkillsTest, TierFourStepsWithoutDamageSetNoActionValue) {
  for (const auto& [id, kind] : {std::pair{31402, 2518}, std::pair{32402, 2519}}) {
    Fresh();
    own_->SetSkillId(-3);
    own_->m_airState = 1;
    SkillCase refused = Case(id);
    ASSERT_TRUE(Perform(refused));
    EXPECT_FALSE(refused.performed) << id << " asks act state 0";
    own_->m_airState = 0;
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(damage_, -7) << id;
    EXPECT_EQ(own_->GetSkillId(), -3) << id;
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(GetActionStep(*own_), 1);
    EXPECT_EQ(own_->GetSkillStep(), 12);
  }
}

TEST_F(JobLines31And32SkillsTest, TierFourReadinessForms) {
  struct Row {
    int32_t id;
    int32_t actState;
    int32_t motion;
    bool performed;
  };
  for (const Row r : {Row{31405, 1, 0, false}, Row{31404, 1, 0, true}, Row{32401, 2, 0, true},
                      Row{32403, 2, 0, true}, Row{32404, 2, 0, false}, Row{32408, 0, 8, false},
                      Row{32408, 0, 25, true}, Row{31404, 0, 25, true}}) {
    Fresh();
    own_->m_airState = r.actState;
    own_->m_ownMotion = r.motion;
    SkillCase c = Case(r.id);
    ASSERT_TRUE(Perform(c));
    EXPECT_EQ(c.performed, r.performed) << r.id << " act " << r.actState << " motion " << r.motion;
  }
}

TEST_F(JobLines31And32SkillsTest, TierFourDashPresetsTheDistanceAndTheFactorStaysBelowOne) {
  SetValue(2, 4.0f);
  SkillCase dash = Case(32401);
  ASSERT_TRUE(Perform(dash));
  EXPECT_EQ(own_->m_targetIds[0], 200);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 320, 1, 200, -200, -1, 3}));
  Fresh();
  SetValue(1, 1.0f);
  SkillCase tiny = Case(31403);
  ASSERT_TRUE(Perform(tiny));
  EXPECT_EQ(damage_, 0) << "0.01 as a float lies below 0.01";
}

TEST_F(JobLines31And32SkillsTest, TierFourRefusalsKeepWhatCameBefore) {
  own_->SetSkillStep(3);
  SkillCase run = Case(32406);
  ASSERT_TRUE(Perform(run));
  EXPECT_FALSE(run.performed);
  EXPECT_EQ(stage_->FastRun, 1);
  EXPECT_EQ(damage_, 50);
  damage_ = -7;
  SkillCase first = Case(31411);
  ASSERT_TRUE(Perform(first));
  EXPECT_FALSE(first.performed);
  EXPECT_EQ(damage_, -7) << "readiness first";
  Fresh();
  SkillCase counter = Case(32411);
  ASSERT_TRUE(Perform(counter));
  EXPECT_EQ(own_->m_nSkillRepeats, 1);
  own_->m_nSkillRepeats = 0;
  Fresh();
  SkillCase other = Case(31411);
  ASSERT_TRUE(Perform(other));
  EXPECT_EQ(own_->m_nSkillRepeats, 0);
}

TEST_F(JobLines31And32SkillsTest, IdsBeyondTheTiersEndRefused) {
  for (const int32_t id : {31412, 31500, 32412, 32500, 31512, 32512, 31609, 31612, 32113, 32313}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(Perform(c)) << id;
    EXPECT_FALSE(RunSkillCase(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
