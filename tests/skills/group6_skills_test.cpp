/*
 * Casts the skills of group six on the local player and checks the action, damage and target tests
 * that result. Each test sets the character and skill fields, builds a case with Case(id) and
 * hands it to PerformGroupSixSkill. The return value says only whether the id belongs to the
 * group. Whether the cast went through is in c.performed, so a refused cast still returns true.
 * Results are read from own_, damage_ and the call log tests_.calls, which casts within a test
 * share, so Idle runs between casts that must not influence each other.
 */
#include "skills/group6_skills.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "skills/skill_cases.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_test_items.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

// Job line 3 value 2 and job line 6 (the record asks the same); value 1 the damage percentage
// (50), value 2 the step (3: a range of 150), value 3 and 4 the kept values.
class GroupSixSkillsTest : public SkillCaseTest {
 protected:
  // Character and record have to agree, because a cast is refused when the character's line
  // differs from what the record asks. The tests change only the character side to provoke a
  // refusal.
  void SetUp() override {
    SkillCaseTest::SetUp();
    info_->Character().profileByte4 = 2;
    record_.value16 = 2;
    info_->Character().job2 = 6;
    record_.value3 = 6;
    SetValue(1, 50.0f);
    SetValue(2, 3.0f);
    SetValue(3, 7.5f);
    SetValue(4, 8.5f);
  }
  // Puts the step and act state back to 0 and empties the call log. It leaves damage_, motion, air
  // state and aura bytes alone, so a test that sets those has to restore them itself.
  void Idle() {
    own_->SetSkillStep(0);
    SkillActState(*own_) = 0;
    tests_.calls.clear();
  }
};

TEST_F(GroupSixSkillsTest, CastsSetUpTheirActionWithoutATargetTest) {
  struct Row {
    int32_t id;
    int32_t damage;
    int16_t kindA, kindB;
    int32_t step;
    int32_t actState;
    float kept;
    int16_t actionStep;
  };
  // With value 1 at 50, ids 61303 and 62303 deal half, 25, and the others the full 50. The kept
  // column shows which value the cast stores: 8.5 is value 4, 7.5 value 3 and 3.0 value 2. Row
  // 62303 expects step 0 because that is what Idle left there.
  for (const Row r :
       {Row{61103, 50, 2672, 1888, 2, 0, 8.5f, 3}, Row{61303, 25, 1892, 0, 2, 0, 7.5f, 3},
        Row{61603, 50, 1897, 0, 3, 0, 3.0f, 7}, Row{62303, 25, 1908, 0, 0, 2, 7.5f, 3},
        Row{62603, 50, 2674, 1911, 3, 0, 3.0f, 7}, Row{63503, 50, 1914, 0, 12, 0, 7.5f, 3}}) {
    Idle();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupSixSkill(c)) << r.id;
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(damage_, r.damage) << r.id;
    EXPECT_EQ(own_->GetSkillId(), r.damage) << r.id;
    EXPECT_EQ(own_->m_effectKind, r.kindA) << r.id;
    EXPECT_EQ(own_->m_effectKind2, r.kindB) << r.id;
    EXPECT_EQ(own_->GetSkillStep(), r.step) << r.id << ": act 2 leaves the step";
    EXPECT_EQ(SkillActState(*own_), r.actState) << r.id;
    EXPECT_FLOAT_EQ(own_->m_fSkillValue, r.kept) << r.id;
    EXPECT_EQ(GetActionStep(*own_), r.actionStep) << r.id;
    EXPECT_EQ(SkillRelayKind(*own_), 1);
    EXPECT_EQ(own_->m_hitCount, 3);
    EXPECT_EQ(own_->m_nUseSkillId, r.id);
  }
  EXPECT_TRUE(tests_.calls.empty());
}

TEST_F(GroupSixSkillsTest, Cast63403AddsTheSkill33403BonusAndRunsTheFrontTest) {
  SkillCase plain = Case(63403);
  ASSERT_TRUE(PerformGroupSixSkill(plain));
  EXPECT_TRUE(plain.performed);
  EXPECT_EQ(damage_, 50) << "the state is off: value 1 alone";
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 150, 3, 50, -70, -1, 2},
                                             {"HitTestPlayers", 150, 3, 50, -70, -1, 2}}));
  // The bonus comes from the third row of skill 33403: 50 from value 1 plus 30 gives 80. The first
  // cast had neither the learned skill nor the state byte and stayed at 50.
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 33403, .rows = {{0, 0}, {0, 0}, {0, 30.0f}}}}));
  info_->Skills().skillTab1[0] = SkillData{.id = 33403, .level = 1};
  own_->m_bySkill33403State = 1;
  // With player fights allowed, one HitTestMonstersB call replaces the pair of HitTestMonstersA
  // and HitTestPlayers. Idle has to empty the log first, or the calls of the plain cast would
  // still be in it.
  AllowPlayerFights();
  Idle();
  SkillCase bonus = Case(63403);
  ASSERT_TRUE(PerformGroupSixSkill(bonus));
  EXPECT_EQ(damage_, 80);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersB", 150, 3, 50, -70, -1, 1}}));
}

TEST_F(GroupSixSkillsTest, RequirementsReadinessAndMotion) {
  info_->Character().job2 = 5;
  SkillCase line = Case(63103);
  ASSERT_TRUE(PerformGroupSixSkill(line));
  EXPECT_FALSE(line.performed) << "63103 asks the job line, though line 3 fits";
  SkillCase other = Case(63203);
  ASSERT_TRUE(PerformGroupSixSkill(other));
  EXPECT_TRUE(other.performed);
  info_->Character().job2 = 6;
  Idle();
  own_->m_ownMotion = 25;
  SkillCase moving = Case(63103);
  ASSERT_TRUE(PerformGroupSixSkill(moving));
  EXPECT_FALSE(moving.performed);
  own_->m_ownMotion = 0;
  info_->Character().profileByte4 = 3;
  SkillCase wrong = Case(61203);
  ASSERT_TRUE(PerformGroupSixSkill(wrong));
  EXPECT_FALSE(wrong.performed);
  info_->Character().profileByte4 = 2;
  own_->m_airState = 2;
  SkillCase held = Case(61203);
  ASSERT_TRUE(PerformGroupSixSkill(held));
  EXPECT_FALSE(held.performed);
  EXPECT_EQ(damage_, 50) << "the damage comes before the readiness";
  own_->m_airState = 0;
  skill_.timerA = 3;
  // The marker -7 shows whether the cast wrote any damage. A running timerA refuses before the
  // damage is worked out, whereas the air state above refuses only afterwards and leaves 50
  // behind.
  damage_ = -7;
  SkillCase cooling = Case(61203);
  ASSERT_TRUE(PerformGroupSixSkill(cooling));
  EXPECT_FALSE(cooling.performed);
  EXPECT_EQ(damage_, -7);
}

TEST_F(GroupSixSkillsTest, TheAuraStartIsRefusedByTheStanceOf779OnlyAndAsksR0) {
  for (const int32_t id : {61101, 61601, 62401, 63101, 63501}) {
    Idle();
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformGroupSixSkill(c)) << id;
    EXPECT_TRUE(c.performed) << id;
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(own_->m_effectKind, 2671);
    EXPECT_EQ(own_->m_effectKind2, 0);
    EXPECT_EQ(SkillRelayKind(*own_), 2);
    EXPECT_EQ(GetActionStep(*own_), 0);
    EXPECT_EQ(own_->m_nUseSkillId, id);
  }
  // Idle does not touch damage_, so the -7 still standing here covers all five starts: none of
  // them sets a damage.
  EXPECT_EQ(damage_, -7);
  EXPECT_TRUE(tests_.calls.empty());
  Idle();
  // This byte stays set for the rest of the test. The refusals below are still due to their own
  // causes, since this cast goes through with it.
  own_->m_byAuraOn842 = 1;
  SkillCase own = Case(61101);
  ASSERT_TRUE(PerformGroupSixSkill(own));
  EXPECT_TRUE(own.performed) << "its own aura byte is not asked";
  Idle();
  own_->m_byAuraOn779 = 1;
  SkillCase stance = Case(61101);
  ASSERT_TRUE(PerformGroupSixSkill(stance));
  EXPECT_FALSE(stance.performed);
  own_->m_byAuraOn779 = 0;
  own_->m_airState = 1;
  SkillCase moving = Case(61101);
  ASSERT_TRUE(PerformGroupSixSkill(moving));
  EXPECT_FALSE(moving.performed);
  own_->m_airState = 0;
  info_->Character().profileByte4 = 1;
  SkillCase line = Case(61101);
  ASSERT_TRUE(PerformGroupSixSkill(line));
  EXPECT_FALSE(line.performed);
}

TEST_F(GroupSixSkillsTest, EveryMemberIdHasACaseAndTheOthersNone) {
  for (int32_t line = 1; line <= 3; ++line) {
    for (int32_t tier = 1; tier <= 6; ++tier) {
      for (int32_t number = 1; number <= 5; ++number) {
        const int32_t id = 60000 + line * 1000 + tier * 100 + number;
        const bool member = (number == 1 || number == 3) && (line < 3 || tier <= 5);
        Idle();
        SkillCase c = Case(id);
        EXPECT_EQ(PerformGroupSixSkill(c), member) << id;
        SkillCase again = Case(id);
        EXPECT_EQ(RunSkillCase(again), member) << id;
      }
    }
  }
}

}  // namespace
}  // namespace vaelmoor::test
