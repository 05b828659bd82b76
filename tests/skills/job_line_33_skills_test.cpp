/*
 * Runs the job-line-33 skills of tiers one to five through PerformJobLine33Skill and compares the
 * pending action, the damage and the hit tests they leave. Tables cover the plain strikes, and
 * separate tests cover stances, readiness, class bonuses and side effects such as the effect
 * sweep. The tiers differ in order: tier four computes its damage before the readiness test, tier
 * five after it. Marks such as damage -7 or action value -3 are planted before a use to show
 * whether it wrote the field at all. Job bytes and weapon settings outlast Fresh, so a test that
 * changes them affects its later uses too.
 */
#include "skills/job_line_33_skills.h"

#include <gtest/gtest.h>

#include <tuple>

#include "line_strike_fixture.h"
#include "skills/skill_cases.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class JobLine33SkillsTest : public LineStrikeTest {
 protected:
  static bool Perform(SkillCase& c) { return PerformJobLine33Skill(c); }
  // The return value is checked here, so callers get performed alone. An id that is not served
  // fails in this helper, which is why the gap tests call Perform directly.
  bool Performed(int32_t id) {
    SkillCase c = Case(id);
    EXPECT_TRUE(Perform(c)) << id;
    return c.performed;
  }
};

// Class 1108 adds 21 to the roll of 50 for the rows at 71. The 333xx ids take half of a roll of
// 50, which gives 25, and 33310 scales by value 2 instead. The second range figure of the dash
// 33204 is 3 x 50 + 120 = 270.
TEST_F(JobLine33SkillsTest, TierOneToThreeMembersLeaveTheirActions) {
  SelectAmmunition(8880081);  // class 1108: bonus 21
  const Call none{};
  const Call f0{"HitTestMonstersA", 150, 3, 50, -70, -1, 0};
  const Call f2{"HitTestMonstersA", 150, 3, 50, -70, -1, 2};
  const Call g{"HitTestMonstersA", 150, 1, 50, -70, -1, 2};
  ExpectMembers(
      {
          {33102, 71, 2675, 1916, 3, 7, 0, 1, -1, f0},
          {33103, 50, 1918, 0, 3, 29, 0, 1, -1, none},
          {33104, 50, 0, 0, 3, 18, 0, 1, -1, {"HitTestMonstersA", 150, 1, 100, -100, -1, 3}},
          {33105, 71, 1922, 0, 12, 23, 0, 1, 4.0f, none},
          {33106, 50, 1923, 0, 4, 12, 0, 1, 3.0f, none},
          {33108, 50, 1924, 0, 3, 2, 0, 1, 4.0f, none},
          {33109, 71, 0, 1925, 3, 2, 0, 1, 4.0f, {"HitTestMonstersA", 150, 3, 100, -100, -1, 2}},
          {33110, 50, 1926, 0, 3, 2, 0, 1, 3.0f, none},
          {33111, 71, 0, 1928, 3, 1, 0, 1, 4.0f, g},
          {33201, 50, 1339, 0, 3, 7, 0, 1, 4.0f, f0},
          {33202, 50, 1340, 1341, 3, 1, 0, 1, -1, f0},
          {33204, 50, 1753, 0, 3, 5, 0, 1, -1, {"HitTestMonstersA", 270, 1, 200, -200, -1, 3}},
          {33205, 50, 0, 0, 3, 2, 0, 1, -1, g},
          {33207, 50, 1758, 1759, 3, 1, 0, 1, -1, g},
          {33208, 50, 0, 0, 3, 5, 0, 1, -1, f0},
          {33209, 50, 1765, 0, 3, 13, 0, 1, -1, f0},
          {33210, 50, 1766, 0, 3, 1, 0, 1, -1, f0},
          {33211, 50, 0, 0, 3, 1, 0, 1, -1, g},
          {33301, 25, 2636, 1776, 3, 0, 2, 1, 2.75f, f2},
          {33302, 25, 2629, 1778, 3, 3, 0, 1, -1, f2},
          {33304, 25, 2637, 1786, 3, 11, 0, 1, -1, f2},
          {33305, 25, 2631, 1780, 3, 2, 0, 1, 2.0f, f2},
          {33306, 25, 2634, 1784, 3, 1, 0, 1, 2.0f, f2},
          {33307, 25, 2638, 0, 3, 1, 0, 1, -1, f2},
          {33308, 25, 1785, 0, 3, 6, 0, 1, 2.0f, f2},
          {33309, 25, 2632, 1781, 4, 0, 2, 1, 9.0f, {"HitTestMonstersA", 200, 3, 50, -70, -1, 2}},
          // Value 2 scales: 50 x float(0.03) lies below 1.5.
          {33310, 1, 2639, 1791, 6, 0, 2, 1, 2.0f, {"HitTestMonstersA", 200, 3, 50, -70, -1, 2}},
          {33311, 25, 2641, 1796, 3, 1, 0, 1, 2.0f, f2},
          {33312, 25, 1788, 0, 3, 6, 0, 1, 2.0f, f2},
      },
      Perform);
}

TEST_F(JobLine33SkillsTest, StancesStartWithoutActionValue) {
  for (const auto& [id, kind, damage] :
       {std::tuple{33203, 2623, -7}, std::tuple{33206, 2625, -7}, std::tuple{33303, 2630, -7},
        std::tuple{33107, 2676, 50}}) {
    Fresh();
    damage_ = -7;
    // A strike would overwrite this with its damage. That -3 is still there afterwards shows that
    // a stance sends no action value.
    own_->SetSkillId(-3);
    ASSERT_TRUE(Performed(id)) << id;
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(SkillRelayKind(*own_), 2);
    EXPECT_EQ(GetActionStep(*own_), 0);
    EXPECT_EQ(own_->GetSkillStep(), 0);
    EXPECT_EQ(own_->GetSkillId(), -3) << id;
    EXPECT_EQ(damage_, damage) << id << ": 33107 computes its damage but does not send it";
    EXPECT_TRUE(tests_.calls.empty());
  }
}

// Readiness goes by skill, not by tier. Act state 2 passes for 33304, 33305 and 33307 but stops
// 33306, and act state 1 stops the stance 33303 but not the stance 33203.
TEST_F(JobLine33SkillsTest, ReadinessFormsAndMotions) {
  SelectAmmunition(8880081);
  struct Row {
    int32_t id;
    int32_t actState;
    int32_t motion;
    bool performed;
  };
  for (const Row r : {Row{33110, 0, 25, false}, Row{33110, 0, 26, false}, Row{33102, 0, 25, true},
                      Row{33304, 2, 0, true}, Row{33305, 2, 0, true}, Row{33307, 2, 0, true},
                      Row{33306, 2, 0, false}, Row{33303, 1, 0, false}, Row{33203, 1, 0, true}}) {
    Fresh();
    own_->m_airState = r.actState;
    own_->m_ownMotion = r.motion;
    EXPECT_EQ(Performed(r.id), r.performed)
        << r.id << " act " << r.actState << " motion " << r.motion;
  }
}

TEST_F(JobLine33SkillsTest, TheClassBonusAndItsRefusal) {
  struct Row {
    int32_t ammunition;
    int32_t damage;
  };
  // Class 1108 gives 50 + 21. The other three weapons fit but bring no bonus, and the strike still
  // goes ahead with the plain 50; only a weapon that does not fit refuses it.
  for (const Row r : {Row{8880081, 71}, Row{8880211, 50}, Row{8880221, 50}, Row{8880311, 50}}) {
    Fresh();
    SelectAmmunition(r.ammunition);
    ASSERT_TRUE(Performed(33102));
    EXPECT_EQ(damage_, r.damage) << r.ammunition;
  }
  Fresh();
  mainFits_ = false;
  // 5 is a mark that no row of this skill uses, so it shows that the refusal came before the
  // effect kind was written.
  own_->m_effectKind = 5;
  EXPECT_FALSE(Performed(33102));
  EXPECT_EQ(own_->m_effectKind, 5) << "the pending action is left alone";
  EXPECT_EQ(own_->m_nUseSkillId, 0);
  own_->SetSkillStep(1);
  EXPECT_FALSE(Performed(33105));
  EXPECT_EQ(stage_->Combat().FastRun, 1) << "set before the readiness refused";
}

TEST_F(JobLine33SkillsTest, TheSweepOf33310PutsOutOnlyTheOwnEffectsOfItsKinds) {
  struct Fx {
    int32_t slot;
    int32_t kind;
    int32_t owner;
    uint8_t after;
  };
  // Kinds 1791, 1793, 1794 and 1795 are put out when the caster owns them. 1792 stays lit although
  // it lies between them and has the same owner, and the 1794 of owner 99 stays too. Slot 399
  // checks that the sweep reaches far into the pool.
  const Fx effects[] = {{3, 1791, kOwnId, 0}, {4, 1793, kOwnId, 0}, {5, 1795, kOwnId, 0},
                        {6, 1792, kOwnId, 1}, {7, 1794, 99, 1},     {399, 1794, kOwnId, 0}};
  for (const Fx& f : effects) {
    jObject_Effect& e = PooledEffect(f.slot, f.kind);
    e.active = 1;
    e.SetServerId(f.owner);
  }
  ASSERT_TRUE(Performed(33310));
  for (const Fx& f : effects)
    EXPECT_EQ(g_pProject->effects[f.slot].active, f.after) << f.slot << " kind " << f.kind;
  Fresh();
  own_->SetSkillStep(2);
  // This effect was put out above and still has a swept kind and the caster as owner, so a sweep
  // in the refused use would show.
  g_pProject->effects[3].active = 1;
  EXPECT_FALSE(Performed(33310));
  EXPECT_EQ(g_pProject->effects[3].active, 1) << "a refused use sweeps nothing";
}

TEST_F(JobLine33SkillsTest, TheDashPresetAndTheHoldWord) {
  // A distance of 4 x 50 = 200 is preset for the dash, and its hit test adds 120 to make 320.
  SetValue(2, 4.0f);
  ASSERT_TRUE(Performed(33204));
  EXPECT_EQ(own_->m_targetIds[0], 200);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 320, 1, 200, -200, -1, 3}));
  Fresh();
  ASSERT_TRUE(Performed(33104));
  EXPECT_EQ(own_->m_targetIds[0], 80);
  Fresh();
  SelectAmmunition(8880081);
  own_->m_nSkillHold = 12;
  ASSERT_TRUE(Performed(33111));
  EXPECT_EQ(own_->m_nSkillHold, 0);
  // job1 changes while the job line stays as it was, so only the skills that test the job itself
  // can notice.
  info_->Character().job1 = 4;
  Fresh();
  EXPECT_FALSE(Performed(33204)) << "33204 tests the job";
  EXPECT_TRUE(Performed(33205)) << "the others the job line";
}

// Class 1125 adds 10, which lifts 33501, 33504, 33507 and 33511 from 50 to 60, while the other
// tier-five rows and all of tier four stay at the plain roll. The 150 in the 33410 row equals
// value 2 of 3 times 50.
TEST_F(JobLine33SkillsTest, TierFourAndFiveMembersLeaveTheirActions) {
  SelectAmmunition(8880351);  // class 1125: value 10
  const Call none{};
  const Call f2{"HitTestMonstersA", 150, 3, 50, -70, -1, 2};
  const Call f1{"HitTestMonstersA", 150, 3, 50, -70, -1, 1};
  ExpectMembers(
      {
          {33401, 50, 2682, 0, 3, 2, 0, 1, -1, f2},
          {33402, 50, 2683, 1952, 3, 3, 0, 1, 6.5f, {"HitTestMonstersA", 270, 1, 200, -200, -1, 3}},
          {33404, 50, 1953, 0, 3, 2, 0, 1, -1, none},
          {33405, 50, 2685, 1954, 3, 1, 0, 1, -1, none},
          {33407,
           50,
           0,
           1955,
           3,
           6,
           0,
           1,
           4.0f,
           {"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0}},
          {33408, 50, 0, 0, 3, 2, 0, 1, -1, f2},
          {33409, 50, 0, 0, 3, 12, 0, 1, 4.0f, none},
          {33410, 50, 0, 1958, 150, 1, 0, 1, -1, none},
          {33411, 50, 2687, 0, 3, 2, 0, 1, -1, f2},
          {33501, 60, 1872, 0, 3, 3, 0, 1, 4.0f, none},
          {33502, 50, 1873, 0, 3, 2, 0, 1, 4.0f, none},
          {33503, 50, 1874, 0, 3, 7, 0, 1, 4.0f, none},
          {33504, 60, 2665, 0, 3, 2, 0, 1, 6.5f, f1},
          {33505, 50, 1876, 0, 3, 29, 0, 1, 4.0f, none},
          {33507, 60, 1878, 0, 3, 18, 0, 1, 4.0f, none},
          {33508, 50, 1881, 0, 3, 3, 0, 1, -1, none},
          {33511, 60, 2668, 1882, 3, 22, 0, 1, 6.5f, f1},
          {33512, 50, 1883, 0, 3, 2, 0, 1, 4.0f, none},
      },
      Perform);
}

TEST_F(JobLine33SkillsTest, TheSkill33403BonusScalesTierFourOnly) {
  SetValue(1, 120.0f);
  // 15.7 is the only value other than zero in this record, and its fraction is dropped: the bonus
  // counts as 15.
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 33403, .rows = {{0, 0}, {0, 0}, {0, 15.7f}}}}));
  info_->Skills().skillTab1[0] = SkillData{.id = 33403, .level = 1};
  ASSERT_TRUE(Performed(33411));
  EXPECT_EQ(damage_, 120) << "state clear: value 1 alone";
  // The learned skill alone changes nothing. The bonus needs this state on the stage's player as
  // well, and then joins value 1 before the roll is scaled.
  stage_->LocalPlayer->m_bySkill33403State = 1;
  Fresh();
  ASSERT_TRUE(Performed(33411));
  EXPECT_EQ(damage_, 135) << "roll 100 x (15 + 120) %";
  Fresh();
  ASSERT_TRUE(Performed(33502));
  EXPECT_EQ(damage_, 120) << "tier 5 takes no bonus";
}

TEST_F(JobLine33SkillsTest, WithoutAFittingWeapon33504IsRefusedLike33501) {
  mainFits_ = false;
  for (const int32_t id : {33501, 33504, 33507, 33511}) {
    Fresh();
    own_->m_effectKind = 5;
    EXPECT_FALSE(Performed(id)) << id;
    EXPECT_EQ(own_->m_effectKind, 5) << id;
    EXPECT_EQ(own_->m_nUseSkillId, 0) << id;
  }
  struct Row {
    int32_t ammunition;
    int32_t damage;
  };
  mainFits_ = true;
  // The first weapon brings 10 and the second brings nothing, yet both fit, so both uses go ahead.
  for (const Row r : {Row{8880351, 60}, Row{8880011, 50}}) {
    Fresh();
    SelectAmmunition(r.ammunition);
    ASSERT_TRUE(Performed(33501));
    EXPECT_EQ(damage_, r.damage) << r.ammunition;
  }
}

TEST_F(JobLine33SkillsTest, TierFiveReadinessAndTheDamageItKeeps) {
  own_->SetSkillStep(1);
  // The order of these two uses matters: 33411 writes 50 even when refused, which would hide
  // whether 33512 had touched the damage.
  EXPECT_FALSE(Performed(33512));
  EXPECT_EQ(damage_, -7) << "tier 5 computes after the readiness";
  EXPECT_FALSE(Performed(33411));
  EXPECT_EQ(damage_, 50) << "tier 4 before it";
  for (const auto& [id, kind] : {std::pair{33506, 2666}, std::pair{33509, 2667}}) {
    Fresh();
    own_->m_airState = 1;
    EXPECT_FALSE(Performed(id)) << id << " asks act state 0";
    // The refusal left nothing pending, so clearing the act state is enough to let the same skill
    // through without another Fresh.
    own_->m_airState = 0;
    own_->SetSkillId(-3);
    ASSERT_TRUE(Performed(id));
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(own_->GetSkillStep(), 12);
    EXPECT_EQ(SkillActState(*own_), 0);
    EXPECT_EQ(own_->GetSkillId(), -3) << "no action value";
  }
  // The field keeps what an earlier use stored, and 33509 runs last without writing it, so the 3.0
  // of 33506 is still readable here.
  EXPECT_EQ(own_->m_fSkillValue, 3.0f) << "33506 left value 2; 33509 none";
  info_->Character().job1 = 4;
  Fresh();
  EXPECT_FALSE(Performed(33502)) << "tier 5 tests the job";
  EXPECT_TRUE(Performed(33404)) << "tier 4 the job line";
}

// Where players may be fought, the sorted strike makes one call with the second argument down from
// 3 to 1, while 33408 moves to the B test and keeps its 3.
TEST_F(JobLine33SkillsTest, TheSortedTestOf33407WherePlayersMayBeFought) {
  AllowPlayerFights();
  ASSERT_TRUE(Performed(33407));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestAllSorted", 150, 1, 100, -100, -1, 0}}));
  Fresh();
  ASSERT_TRUE(Performed(33408));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersB", 150, 3, 50, -70, -1, 2}}));
}

TEST_F(JobLine33SkillsTest, TierFourAndFiveGapsEndRefused) {
  // These go through RunSkillCase, so the ids are refused by the whole dispatch and not just by
  // this job line.
  for (const int32_t id : {33412, 33500, 33510, 33513}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(RunSkillCase(c)) << id;
  }
  SkillCase stance = Case(33403);
  ASSERT_TRUE(Perform(stance));
  EXPECT_TRUE(stance.performed);
  EXPECT_EQ(own_->m_effectKind, 2684);
}

TEST_F(JobLine33SkillsTest, TheGapsEndRefused) {
  for (const int32_t id : {33112, 33200, 33212, 33300, 33313, 33101}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(Perform(c)) << id;
  }
  SkillCase single = Case(33101);
  EXPECT_TRUE(RunSkillCase(single)) << "33101 stands with lines 31 and 32";
}

}  // namespace
}  // namespace vaelmoor::test
