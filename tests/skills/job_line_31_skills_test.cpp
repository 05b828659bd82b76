/*
 * Runs the job-line-31 skills through PerformJobLine31Skill and reads back what each use left on
 * the player, in damage_ and in the recorded hit tests. The two results mean different things: the
 * returned bool says that the id is served here, while SkillCase::performed says that the use went
 * ahead, so a refused use still returns true. Fresh frees the player between uses, but skill
 * values and character bytes set earlier stay in force across it. Much of what is checked is
 * order, since a step before the refusal leaves its mark and a later one does not.
 */
#include "skills/job_line_31_skills.h"

#include <gtest/gtest.h>

#include "line_strike_fixture.h"
#include "skills/skill_cases.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class JobLine31SkillsTest : public LineStrikeTest {};

// Value 1 of 50 takes half of a roll: 50 of 100 for the 311xx, 312xx and 314xx ids, 25 of 50 for
// the 313xx ids. Ranges in the calls are a value times 50, so 3 gives 150 and the 4 of 31106 gives
// 200.
TEST_F(JobLine31SkillsTest, EachMemberLeavesItsPendingActionAndRunsItsTest) {
  const Call none{};
  ExpectMembers(
      {
          {31101, 50, 1236, 0, 3, 2, 0, 1, 3.0f, none},
          {31103, 50, 1258, 0, 3, 11, 0, 1, -1, none},
          {31106, 50, 1290, 0, 4, 11, 0, 1, -1, {"HitTestMonstersA", 200, 1, 50, -70, -1, 2}},
          {31107, 50, 1231, 0, 3, 1, 0, 1, 6.5f, none},
          {31108, 50, 1262, 0, 1, 7, 0, 1, -1, none},
          {31109, 50, 0, 1293, 3, 4, 0, 1, -1, {"HitTestMonstersA", 150, 1, 50, -70, -1, 2}},
          {31201, 50, 1240, 1239, 3, 7, 0, 1, -1, none},
          {31203, 50, 1264, 0, 3, 1, 0, 1, -1, none},
          {31301, 25, 1233, 1232, 3, 2, 0, 1, -1, {"HitTestMonstersA", 150, 3, 50, -70, -1, 0}},
          {31303, 25, 1269, 0, 3, 6, 0, 1, 6.5f, {"HitTestMonstersA", 150, 3, 50, -70, -1, 2}},
          {31305, 25, 1276, 1275, 3, 0, 1, 1, -1, {"HitTestMonstersA", 150, 3, 50, -70, -1, 2}},
          {31307, 25, 1287, 1288, 3, 0, 1, 0, 4.0f, {"HitTestMonstersA", 150, 1, 50, -70, -1, 2}},
          {31308, 25, 1238, 1237, 3, 6, 0, 1, 4.0f, {"HitTestMonstersA", 150, 3, 50, -70, -1, 0}},
          {31309, 25, 1272, 1273, 3, 3, 0, 1, 4.0f, {"HitTestMonstersA", 150, 3, 50, -70, -1, 0}},
          {31310, 25, 1289, 0, 1, 0, 1, 0, 4.0f, {"HitTestMonstersA", 150, 3, 50, -70, -1, 2}},
          {31401, 50, 1309, 0, 1, 3, 0, 1, -1, none},
      },
      [](SkillCase& c) { return PerformJobLine31Skill(c); });
}

// One combined test replaces the separate monster and player tests here, so the whole call list is
// compared. The last argument may change with it: 31308 goes from A with 0 to B with 1 and 31309
// from A with 0 to C with 2, while 31303 keeps its 2.
TEST_F(JobLine31SkillsTest, WherePlayersMayBeFoughtOneTestRunsInItsOwnMode) {
  AllowPlayerFights();
  struct Row {
    int32_t id;
    Call call;
  };
  for (const Row& r : {Row{31308, {"HitTestMonstersB", 150, 3, 50, -70, -1, 1}},
                       Row{31305, {"HitTestMonstersB", 150, 3, 50, -70, -1, 1}},
                       Row{31309, {"HitTestMonstersC", 150, 3, 50, -70, -1, 2}},
                       Row{31303, {"HitTestMonstersC", 150, 3, 50, -70, -1, 2}},
                       Row{31307, {"HitTestMonstersC", 150, 1, 50, -70, -1, 2}}}) {
    Fresh();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformJobLine31Skill(c));
    EXPECT_EQ(tests_.calls, std::vector<Call>{r.call}) << r.id;
  }
}

TEST_F(JobLine31SkillsTest, StepFormsKeepTheirBits) {
  // 300 is 256 + 44, which tells a 16-bit step from a byte step. Fresh keeps the value, so 31107
  // below reads the same 300.
  SetValue(2, 300.0f);
  SkillCase wide = Case(31201);
  ASSERT_TRUE(PerformJobLine31Skill(wide));
  EXPECT_EQ(GetActionStep(*own_), 300) << "16 bits";
  Fresh();
  SkillCase narrow = Case(31107);
  ASSERT_TRUE(PerformJobLine31Skill(narrow));
  EXPECT_EQ(GetActionStep(*own_), 44) << "low byte of 300, signed";
  // A low byte of 44 reads the same signed or unsigned. 200 parts the two forms: 31307 keeps 200
  // and 31308 gets 200 - 256 = -56.
  SetValue(2, 200.0f);
  Fresh();
  SkillCase unsignedByte = Case(31307);
  ASSERT_TRUE(PerformJobLine31Skill(unsignedByte));
  EXPECT_EQ(GetActionStep(*own_), 200);
  Fresh();
  SkillCase signedByte = Case(31308);
  ASSERT_TRUE(PerformJobLine31Skill(signedByte));
  EXPECT_EQ(GetActionStep(*own_), -56);
}

TEST_F(JobLine31SkillsTest, ReadinessFormsAndMotionsDecide) {
  own_->m_airState = 2;
  SkillCase act2 = Case(31203);
  ASSERT_TRUE(PerformJobLine31Skill(act2));
  EXPECT_TRUE(act2.performed) << "31203 leaves the act state out";
  EXPECT_EQ(own_->m_targetIds[0], 100);
  Fresh();
  own_->m_airState = 2;
  SkillCase refused = Case(31201);
  ASSERT_TRUE(PerformJobLine31Skill(refused));
  EXPECT_FALSE(refused.performed);
  EXPECT_EQ(damage_, 50) << "the damage comes before the readiness";
  Fresh();
  // The motions that bar a use depend on the skill: 8 stops 31203, 25 and 26 stop 31101, and 12
  // stops 31310.
  own_->m_ownMotion = 8;
  SkillCase motion8 = Case(31203);
  ASSERT_TRUE(PerformJobLine31Skill(motion8));
  EXPECT_FALSE(motion8.performed);
  for (const int32_t motion : {25, 26}) {
    Fresh();
    own_->m_ownMotion = motion;
    SkillCase c = Case(31101);
    ASSERT_TRUE(PerformJobLine31Skill(c));
    EXPECT_FALSE(c.performed) << motion;
  }
  Fresh();
  own_->m_ownMotion = 12;
  SkillCase motion12 = Case(31310);
  ASSERT_TRUE(PerformJobLine31Skill(motion12));
  EXPECT_FALSE(motion12.performed);
  EXPECT_EQ(own_->m_nUseSkillId, 0) << "no refusal writes the pending action";
}

TEST_F(JobLine31SkillsTest, JobLineGradeAndJobTestsRefuseSilently) {
  info_->Character().profileByte3 = 1;  // grade 2, the record asks 0
  SkillCase grade = Case(31305);
  ASSERT_TRUE(PerformJobLine31Skill(grade));
  EXPECT_FALSE(grade.performed);
  EXPECT_EQ(damage_, -7);
  // The player still has the wrong grade, but 31301 tests the job line alone. The refused 31305
  // left nothing that blocks this use, so no Fresh is needed.
  SkillCase lineOnly = Case(31301);
  ASSERT_TRUE(PerformJobLine31Skill(lineOnly));
  EXPECT_TRUE(lineOnly.performed);
  Fresh();
  info_->Character().job2 = 4;
  SkillCase line = Case(31301);
  ASSERT_TRUE(PerformJobLine31Skill(line));
  EXPECT_FALSE(line.performed);
  SkillCase job = Case(31106);
  ASSERT_TRUE(PerformJobLine31Skill(job));
  EXPECT_TRUE(job.performed) << "31106 tests the job, not the line";
  Fresh();
  info_->Character().job1 = 3;
  SkillCase wrongJob = Case(31106);
  ASSERT_TRUE(PerformJobLine31Skill(wrongJob));
  EXPECT_FALSE(wrongJob.performed);
  skill_.timerA = 1;
  // Both job bytes fit again from here on, which leaves the running timer as the reason for 31101
  // to refuse.
  info_->Character().job1 = 2;
  info_->Character().job2 = 0;
  SkillCase cooling = Case(31101);
  ASSERT_TRUE(PerformJobLine31Skill(cooling));
  EXPECT_FALSE(cooling.performed);
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(JobLine31SkillsTest, ClassStrikeAddsItsTableBonusAndKeepsNoClass) {
  SelectAmmunition(8880081);  // class 1108: bonus 21
  SkillCase c = Case(31207);
  ASSERT_TRUE(PerformJobLine31Skill(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 71);
  // The action value read through GetSkillId carries the damage, 50 from the roll plus 21 for the
  // class.
  EXPECT_EQ(own_->GetSkillId(), 71);
  EXPECT_EQ(own_->m_nWeaponClass, 0);
  EXPECT_EQ(own_->m_fSkillValue, 4.0f);
  Fresh();
  mainFits_ = false;
  // The first use left 71 here. The mark -7 makes sure that the 50 below was written by the
  // refused use.
  damage_ = -7;
  SkillCase bare = Case(31207);
  ASSERT_TRUE(PerformJobLine31Skill(bare));
  EXPECT_FALSE(bare.performed);
  EXPECT_EQ(damage_, 50) << "refused in the class choice, after the damage";
  EXPECT_EQ(own_->m_nUseSkillId, 0);
}

// 31401 tests the character state first, then sets FastRun and computes the damage, and tests the
// readiness last. State 39 therefore leaves FastRun at 0, while skill step 4 refuses late and
// leaves FastRun 1 and damage 50.
TEST_F(JobLine31SkillsTest, Skill31401TestsTheCharacterStateAndRunsFastEvenWhenRefused) {
  own_->m_nCondition = 39;
  SkillCase state = Case(31401);
  ASSERT_TRUE(PerformJobLine31Skill(state));
  EXPECT_FALSE(state.performed);
  EXPECT_EQ(stage_->Combat().FastRun, 0);
  own_->m_nCondition = 0;
  own_->SetSkillStep(4);
  SkillCase busy = Case(31401);
  ASSERT_TRUE(PerformJobLine31Skill(busy));
  EXPECT_FALSE(busy.performed);
  EXPECT_EQ(stage_->Combat().FastRun, 1) << "set before the readiness refused";
  EXPECT_EQ(damage_, 50);
  stage_->Combat().FastRun = 0;
  Fresh();
  jObject_MyPlayer other;
  other.m_nCondition = 5;
  stage_->LocalPlayer = nullptr;  // the use's caster stays; no stage player: no state test
  SkillCase noPlayer = Case(31401);
  ASSERT_TRUE(PerformJobLine31Skill(noPlayer));
  EXPECT_TRUE(noPlayer.performed);
  // The state is read from the stage's player, not from the caster, whose own m_nCondition is 0 at
  // this point.
  stage_->LocalPlayer = &other;
  Fresh();
  SkillCase borrowed = Case(31401);
  ASSERT_TRUE(PerformJobLine31Skill(borrowed));
  EXPECT_FALSE(borrowed.performed) << "the stage's player in state 5";
  // other ends with this scope, so the stage must not go on pointing at it.
  stage_->LocalPlayer = own_;
}

TEST_F(JobLine31SkillsTest, Skill31205DashesFromTheTargetStrikesWithItsKind) {
  SetValue(2, 4.0f);
  SkillCase c = Case(31205);
  ASSERT_TRUE(RunSkillCase(c));
  EXPECT_FALSE(PerformJobLine31Skill(c)) << "the job-line-10 dash serves it";
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(own_->m_effectKind, 1282);
  EXPECT_EQ(own_->GetSkillStep(), 5);
  EXPECT_EQ(own_->m_targetIds[0], 200) << "no target: the preset distance stays";
  ASSERT_FALSE(tests_.calls.empty());
  // Value 2 of 4 gives the distance 4 x 50 = 200, and the hit test reaches 120 further.
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 320, 1, 200, -200, -1, 3}));
}

TEST_F(JobLine31SkillsTest, SharedAndTravelSkillsAreNotHere) {
  for (const int32_t id : {31102, 31202, 31104, 31204, 31206, 31304, 31402, 31112, 32101}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformJobLine31Skill(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
