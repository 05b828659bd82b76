#include "skills/job_lines_31_32_skills.h"

#include <gtest/gtest.h>

#include <tuple>

#include "line_strike_fixture.h"
#include "skills/skill_cases.h"
#include "stage/my_stage_combat.h"
#include "state/own_combat.h"
#include "support/event_games_port_fake.h"
#include "tables/string_tbl.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class JobLines31And32SkillsTest : public LineStrikeTest {
 protected:
  static bool Perform(SkillCase& c) { return PerformJobLines31And32Skill(c); }
};

// The dash rows 31410, 32410 and 32401 test 3 x 50 + 120 = 270. 32407 works with 4 instead of 3,
// which gives 4 x 50 + 120 = 320.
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
    // The planted -3 would be replaced by the damage in a strike. It has to survive both the
    // refused use and the one that goes ahead.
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

// Several act-state forms meet in this tier: 31405 refuses state 1 and 31404 takes it, while 32401
// and 32403 take state 2 and 32404 refuses it. Motion 8 stops 32408, but 25 does not.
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
  // The distance preset on the player is 4 x 50 = 200. The hit test reaches 120 beyond it.
  SetValue(2, 4.0f);
  SkillCase dash = Case(32401);
  ASSERT_TRUE(Perform(dash));
  EXPECT_EQ(own_->m_targetIds[0], 200);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 320, 1, 200, -200, -1, 3}));
  Fresh();
  // One percent of a roll of 100 would be 1 in exact arithmetic. The narrowed factor gives
  // slightly less, and cutting the fraction leaves 0.
  SetValue(1, 1.0f);
  SkillCase tiny = Case(31403);
  ASSERT_TRUE(Perform(tiny));
  EXPECT_EQ(damage_, 0) << "0.01 as a float lies below 0.01";
}

TEST_F(JobLines31And32SkillsTest, TierFourRefusalsKeepWhatCameBefore) {
  // Skill step 3 keeps the player busy for both uses that follow, and they refuse at different
  // places: 32406 after its damage and FastRun, 31411 before its damage.
  own_->SetSkillStep(3);
  SkillCase run = Case(32406);
  ASSERT_TRUE(Perform(run));
  EXPECT_FALSE(run.performed);
  EXPECT_EQ(stage_->Combat().FastRun, 1);
  EXPECT_EQ(damage_, 50);
  // 32406 has just written 50, so the mark is needed again to see that 31411 writes nothing.
  damage_ = -7;
  SkillCase first = Case(31411);
  ASSERT_TRUE(Perform(first));
  EXPECT_FALSE(first.performed);
  EXPECT_EQ(damage_, -7) << "readiness first";
  // 32411 starts the repeat counter at 1 and 31411 leaves it alone. The counter is cleared by hand
  // between them, or the 1 of the first use could pass for a write of the second.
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

// Class 1123 adds 4, so the rows at 54 are the ones that take a class value, and tier six takes
// none. For 32504 and 32508 the second effect kind is the weapon class itself, which is why 1123
// stands in that column.
TEST_F(JobLines31And32SkillsTest, TierFiveAndSixMembersLeaveTheirActions) {
  SelectAmmunition(8880331);  // class 1123: value 4
  const Call none{};
  const Call f2{"HitTestMonstersA", 150, 3, 50, -70, -1, 2};
  const Call sorted{"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0};
  ExpectMembers(
      {
          {31501, 54, 1420, 1421, 3, 21, 0, 1, 4.0f, f2},
          {31504, 54, 1425, 1426, 3, 21, 0, 1, -1, f2},
          {32501, 54, 2530, 1450, 3, 21, 0, 1, 4.0f, f2},
          {31502, 54, 1422, 0, 3, 24, 0, 1, 6.5f, none},
          {31505, 54, 1427, 0, 1, 22, 0, 1, 3.0f, none},
          {31509, 54, 1432, 0, 1, 22, 0, 1, 3.0f, none},
          {32509, 54, 1456, 0, 1, 26, 0, 1, 3.0f, none},
          {31508, 50, 1431, 0, 1, 21, 0, 1, -1, none},
          {31506, 50, 0, 0, 6, 25, 0, 1, 4.0f, none},
          {32506, 50, 0, 0, 6, 25, 0, 1, 4.0f, none},
          {31510, 50, 2582, 2583, 3, 21, 0, 1, 4.0f, sorted},
          {32510, 50, 2584, 2585, 3, 21, 0, 1, 4.0f, sorted},
          {31511, 54, 2586, 0, 3, 22, 0, 1, 4.0f, none},
          {32511, 54, 2587, 0, 3, 22, 0, 1, 4.0f, none},
          {32502, 54, 2531, 1451, 3, 22, 0, 1, -1, f2},
          {32505, 54, 2534, 1453, 3, 22, 0, 1, 4.0f, f2},
          {32504, 54, 2533, 1123, 3, 21, 0, 1, 4.0f, f2},
          {32508, 54, 2536, 1123, 3, 21, 0, 1, 4.0f, {"HitTestMonstersA", 150, 3, 50, -70, -1, 1}},
          {31601, 50, 1829, 0, 0, 3, 0, 1, 4.0f, none},
          {31602, 50, 1831, 0, 0, 12, 0, 1, 4.0f, none},
          {31603, 50, 1832, 0, 0, 26, 0, 1, 4.0f, none},
          {31604, 50, 1837, 0, 3, 35, 0, 1, 4.0f, sorted},
          {31605, 50, 1834, 0, 0, 12, 0, 1, 4.0f, none},
          {31607, 50, 2648, 0, 3, 3, 0, 1, 4.0f, sorted},
          {31608, 50, 2649, 1836, 3, 12, 0, 1, 4.0f, sorted},
          {32601, 50, 1838, 0, 0, 13, 0, 1, 4.0f, none},
          {32602, 50, 1839, 0, 0, 12, 0, 1, 4.0f, none},
          {32603, 50, 1840, 0, 0, 26, 0, 1, 4.0f, none},
          {32604, 50, 1841, 0, 3, 36, 0, 1, 4.0f, sorted},
          {32605, 50, 1842, 0, 0, 12, 0, 1, 6.5f, none},
          {32607, 50, 1843, 0, 3, 35, 0, 1, 4.0f, sorted},
          {32608, 50, 2652, 1845, 3, 12, 0, 1, 4.0f, sorted},
      },
      Perform);
}

TEST_F(JobLines31And32SkillsTest, ClassValuesFollowTheClassAndOnlySomeMembersKeepIt) {
  struct Row {
    int32_t id;
    int32_t ammunition;
    int32_t damage;
    int32_t kindB;
    int32_t kept;
  };
  // Tier five has class values of its own: class 1108, worth 21 to the bonus strikes of the lower
  // tiers, adds nothing to 31501. 8880521 adds 12 and gives class 1152, which 32504 and 32508 both
  // use as second effect kind, although only 32508 also keeps it on the player.
  for (const Row r : {Row{31501, 8880331, 54, 1421, 1123}, Row{31501, 8880081, 50, 1421, 1108},
                      Row{32504, 8880521, 62, 1152, 0}, Row{32508, 8880521, 62, 1152, 1152},
                      Row{31502, 8880331, 54, 0, 0}}) {
    Fresh();
    // Rows that keep no class expect 0 here, so the class stored by the row before has to go
    // first.
    own_->m_nWeaponClass = 0;
    SelectAmmunition(r.ammunition);
    SkillCase c = Case(r.id);
    ASSERT_TRUE(Perform(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(damage_, r.damage) << r.id << " with " << r.ammunition;
    EXPECT_EQ(own_->m_effectKind2, r.kindB) << r.id;
    EXPECT_EQ(own_->m_nWeaponClass, r.kept) << r.id;
  }
}

TEST_F(JobLines31And32SkillsTest, ClassStrikesWithoutAWeaponEndBeforeThePlayerChanges) {
  // Fresh leaves this setting alone, so it holds for both loops.
  mainFits_ = false;
  // 31508 adds no class value and still needs a fitting weapon, so the class choice acts as a test
  // of its own there.
  for (const int32_t id : {31501, 32504, 31505, 31508}) {
    Fresh();
    damage_ = -7;
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_FALSE(c.performed) << id;
    EXPECT_EQ(damage_, 50) << id << ": the damage came first";
    EXPECT_EQ(own_->m_nUseSkillId, 0) << id;
  }
  // These two choose the class before they compute, the reverse of the group above, so the mark in
  // damage_ has to survive.
  for (const int32_t id : {31510, 31511}) {
    Fresh();
    damage_ = -7;
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_FALSE(c.performed) << id;
    EXPECT_EQ(damage_, -7) << id << ": readiness and class before the damage";
  }
}

TEST_F(JobLines31And32SkillsTest, FreeMembersSkipTheCoolDownAndTheJob) {
  SelectAmmunition(8880331);
  // The running timer and the foreign job apply to both uses. That 31501 is refused shows that
  // these settings do stop a member that tests them, while 31505 goes through.
  skill_.timerA = 30;
  info_->Character().job1 = 5;
  SkillCase free = Case(31505);
  ASSERT_TRUE(Perform(free));
  EXPECT_TRUE(free.performed);
  Fresh();
  SkillCase tested = Case(31501);
  ASSERT_TRUE(Perform(tested));
  EXPECT_FALSE(tested.performed);
}

TEST_F(JobLines31And32SkillsTest, TheStandingSkillsWaitForAStillPlayer) {
  struct Row {
    float speed;
    int32_t motion;
    bool performed;
  };
  // Speed and motion are tested separately: 0.5 refuses at motion 0, and motion 1 refuses at speed
  // 0. Motion 9 counts as standing just as 0 does.
  for (const Row r :
       {Row{0.5f, 0, false}, Row{0.0f, 1, false}, Row{0.0f, 9, true}, Row{0.0f, 0, true}}) {
    Fresh();
    own_->speed = r.speed;
    own_->m_ownMotion = r.motion;
    damage_ = -7;
    SkillCase c = Case(31506);
    ASSERT_TRUE(Perform(c));
    EXPECT_EQ(c.performed, r.performed) << r.speed << " motion " << r.motion;
    if (!r.performed) {
      EXPECT_EQ(damage_, -7) << "refused before anything else";
    }
  }
}

// The four tier-five ids start a real skill step, 12 or 6, while the two stances stay at step 0
// and show themselves through act state 2 and relay kind 2. All six leave the planted action value
// alone.
TEST_F(JobLines31And32SkillsTest, TierFiveStepsAndTierSixStancesSetNoActionValue) {
  for (const auto& [id, kind, step] : {std::tuple{31503, 1424, 12}, std::tuple{31507, 1429, 6},
                                       std::tuple{32503, 2532, 12}, std::tuple{32507, 2535, 6}}) {
    Fresh();
    own_->SetSkillId(-3);
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(own_->GetSkillId(), -3) << id;
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(own_->GetSkillStep(), step);
    EXPECT_EQ(GetActionStep(*own_), 0);
  }
  for (const auto& [id, kind] : {std::pair{31606, 2646}, std::pair{32606, 2650}}) {
    Fresh();
    own_->SetSkillId(-3);
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(own_->GetSkillId(), -3) << id;
    EXPECT_EQ(own_->GetSkillStep(), 0);
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(SkillRelayKind(*own_), 2);
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(own_->m_fSkillValue, 50.0f);
    EXPECT_EQ(damage_, -7);
    EXPECT_TRUE(tests_.calls.empty());
  }
}

// The sorted strike asks for monsters first and goes on to players only when no monster was found.
// Where players may be fought, one call covers both, and its second argument is 1 instead of 3.
TEST_F(JobLines31And32SkillsTest, TheSortedStrikeAsksTheSortedTestsThroughThePort) {
  SkillCase c = Case(31604);
  ASSERT_TRUE(Perform(c));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0},
                                             {"HitTestPlayersSorted", 150, 3, 100, -100, -1, 0}}));
  Fresh();
  // A hit on the monsters must end the search, so the players test may not show up in the list.
  tests_.answers["HitTestMonstersSorted"] = true;
  SkillCase found = Case(31604);
  ASSERT_TRUE(Perform(found));
  EXPECT_EQ(TestNames(tests_), (std::vector<std::string>{"HitTestMonstersSorted"}));
  Fresh();
  AllowPlayerFights();
  SkillCase fights = Case(32607);
  ASSERT_TRUE(Perform(fights));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestAllSorted", 150, 1, 100, -100, -1, 0}}));
}

// Class 1101 adds 2, which gives the rows at 52. 32101 and 32107 scale the roll by value 2 instead
// of value 1 and end at 2, and the 313xx and 323xx ids take half of a roll of 50.
TEST_F(JobLines31And32SkillsTest, TierOneToThreeMembersLeaveTheirActions) {
  info_->Combat().attackReach = 2;
  SelectAmmunition(8880011);  // class 1101: bonus 2
  const Call none{};
  const Call f0{"HitTestMonstersA", 150, 3, 50, -70, -1, 0};
  const Call gm{"HitTestMonstersA", 150, 3, 50, -70, -1, 2};
  const Call g{"HitTestMonstersA", 150, 1, 50, -70, -1, 2};
  const Call reach{"HitTestMonstersA", 150, 3, 100, -100, -1, 2};
  const Call sorted{"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0};
  ExpectMembers(
      {
          // 100 x float(0.03) lies below 3.
          {32101, 2, 1244, 1243, 4, 3, 0, 1, 6.5f, none},
          {31104, 50, 1280, 0, 1, 12, 0, 1, 4.0f, none},
          {32104, 50, 1281, 0, 1, 12, 0, 1, 4.0f, none},
          {31110, 50, 1482, 0, 2, 7, 0, 1, -1, none},
          {32110, 50, 1484, 0, 2, 7, 0, 1, -1, none},
          {31111, 50, 0, 0, 2, 1, 0, 1, -1, none},
          {32111, 50, 0, 0, 2, 1, 0, 1, -1, none},
          {32103, 50, 1259, 0, 3, 7, 0, 1, -1, none},
          {32106, 50, 1294, 0, 4, 11, 0, 1, -1, {"HitTestMonstersA", 200, 1, 50, -70, -1, 2}},
          {32107, 2, 1242, 1241, 4, 2, 0, 1, 6.5f, none},
          {32108, 50, 1260, 0, 1, 9, 0, 1, -1, none},
          {32109, 50, 1295, 0, 3, 3, 0, 1, 4.0f, none},
          {33101, 50, 1915, 0, 3, 1, 0, 1, 4.0f, none},
          {32201, 50, 0, 0, 3, 8, 0, 1, -1, {"HitTestMonstersA", 220, 1, 100, -100, -1, 3}},
          {32203, 50, 1263, 0, 3, 3, 0, 1, -1, none},
          {32205, 50, 1285, 0, 3, 1, 0, 1, -1, none},
          {32207, 52, 1252, 1253, 3, 7, 0, 1, -1, none},
          {31208, 52, 1267, 1268, 3, 1, 0, 1, -1, {"HitTestMonstersA", 150, 1, 150, -150, -1, 1}},
          {32208, 52, 1265, 1266, 3, 1, 0, 1, -1, {"HitTestMonstersA", 150, 1, 150, -150, -1, 1}},
          {31209, 52, 1284, 1283, 3, 1, 0, 1, -1, {"HitTestMonstersA", 100, 1, 50, -70, -1, 2}},
          {32209, 52, 0, 1286, 3, 1, 0, 1, -1, {"HitTestMonstersA", 100, 1, 50, -70, -1, 2}},
          {31210, 50, 0, 0, 3, 29, 0, 1, 4.0f, none},
          {32210, 50, 0, 0, 3, 29, 0, 1, 4.0f, none},
          {31211, 52, 2570, 1492, 3, 1, 0, 1, 4.0f, reach},
          {32211, 52, 2571, 1493, 3, 1, 0, 1, 4.0f, reach},
          {32301, 25, 1249, 1247, 3, 1, 0, 1, -1, f0},
          {32303, 25, 1270, 1271, 3, 0, 1, 0, 4.0f, gm},
          {32305, 25, 1277, 1279, 3, 2, 0, 1, -1, f0},
          {32307, 25, 1297, 0, 3, 0, 1, 0, 4.0f, g},
          {32308, 25, 1251, 0, 3, 1, 0, 1, 6.5f, gm},
          {32309, 25, 1274, 0, 3, 0, 1, 0, 4.0f, gm},
          {32310, 25, 1296, 0, 3, 0, 1, 0, 4.0f, g},
          {31311, 25, 2572, 0, 3, 0, 2, 0, 4.0f, sorted},
          {32311, 25, 2573, 0, 3, 0, 2, 0, 4.0f, sorted},
          {31312, 25, 2574, 0, 3, 0, 2, 1, 4.0f, none},
          {32312, 25, 2575, 0, 3, 0, 2, 1, 4.0f, none},
      },
      Perform);
  // This reads the player as the last row left it, so 32312 has to stay at the end of the table.
  EXPECT_EQ(SkillRelayFlag(*own_), 1) << "32312 sets the relay flag";
}

TEST_F(JobLines31And32SkillsTest, BonusStrikesGiveClassFiftyOnlyWhereTheyMayAndTestTheirJobs) {
  struct Row {
    int32_t id;
    int32_t ammunition;
    int32_t damage;
  };
  // 8880011 adds 2 and 8880081 adds 21. 8880211 is accepted without a bonus, so a class worth
  // nothing does not refuse the strike.
  for (const Row r : {Row{31208, 8880011, 52}, Row{32207, 8880011, 52}, Row{31208, 8880211, 50},
                      Row{32207, 8880211, 50}, Row{31211, 8880081, 71}}) {
    Fresh();
    SelectAmmunition(r.ammunition);
    SkillCase c = Case(r.id);
    ASSERT_TRUE(Perform(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(damage_, r.damage) << r.id << " with " << r.ammunition;
  }
  // 31208 goes ahead with a foreign job, while 31209 tests the job and refuses. The byte outlasts
  // the Fresh between them.
  info_->Character().job1 = 6;
  Fresh();
  SkillCase anyJob = Case(31208);
  ASSERT_TRUE(Perform(anyJob));
  EXPECT_TRUE(anyJob.performed);
  Fresh();
  SkillCase ownJob = Case(31209);
  ASSERT_TRUE(Perform(ownJob));
  EXPECT_FALSE(ownJob.performed);
}

TEST_F(JobLines31And32SkillsTest, ThePlaceTestOf31306ShowsItsNoticeAfterTheCoolDown) {
  EventGamesPortFake games;
  // Timer and theme would both refuse here, and only the place test shows a notice. The empty list
  // therefore tells which of the two ran first.
  skill_.timerA = 4;
  GetStageState().CurrentTheme = 102;
  SkillCase cooling = Case(31306);
  ASSERT_TRUE(Perform(cooling));
  EXPECT_FALSE(cooling.performed);
  EXPECT_TRUE(NoticeRecords().empty()) << "the cool-down test comes first";
  skill_.timerA = 0;
  for (const int32_t id : {31306, 32306}) {
    // Clearing the lines makes the count of 1 belong to this use alone.
    MainNoticeLines = CNoticeLines{};
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_FALSE(c.performed);
    ASSERT_EQ(NoticeRecords().size(), 1u);
    EXPECT_EQ(NoticeRecords()[0].r, 255);
    EXPECT_EQ(NoticeRecords()[0].g, 0);
    EXPECT_EQ(NoticeRecords()[0].life, 1600);
    EXPECT_EQ(NoticeTexts()[0], StringText(1015440));
  }
  // With theme 1 the place itself is allowed, so the running fate war is the one reason left to
  // refuse. It shows a notice of its own as well.
  GetStageState().CurrentTheme = 1;
  games.fate_war = true;
  MainNoticeLines = CNoticeLines{};
  SkillCase fate = Case(32306);
  ASSERT_TRUE(Perform(fate));
  EXPECT_FALSE(fate.performed);
  EXPECT_EQ(NoticeRecords().size(), 1u);
  games.fate_war = false;
  // Both marks are planted after the refusals and must outlast the use that goes ahead. 31306
  // computes 25 from the roll of 50, but it writes neither the action step nor the action value.
  SetActionStep(*own_, 9);
  own_->SetSkillId(-3);
  SkillCase free = Case(31306);
  ASSERT_TRUE(Perform(free));
  EXPECT_TRUE(free.performed);
  EXPECT_EQ(damage_, 25) << "roll B, kept for the damage line";
  EXPECT_EQ(own_->GetSkillId(), -3) << "no action value";
  EXPECT_EQ(GetActionStep(*own_), 9) << "the action step stays";
  EXPECT_EQ(own_->m_effectKind, 2509);
  EXPECT_EQ(own_->GetSkillStep(), 6);
}

// Three kinds of start are compared. 31204 keeps the effect kind and clears the relay kind to 0,
// 31105 and 32105 set their own kind with relay kind 2, and 32302 leaves the relay kind as it was.
TEST_F(JobLines31And32SkillsTest, TheServerSwitchedStancesAndTheHeldStrikesWithoutDamage) {
  own_->m_effectKind = 77;
  SkillRelayKind(*own_) = 5;
  SkillCase kept = Case(31204);
  ASSERT_TRUE(Perform(kept));
  EXPECT_TRUE(kept.performed);
  EXPECT_EQ(own_->m_effectKind, 77);
  EXPECT_EQ(SkillRelayKind(*own_), 0);
  EXPECT_EQ(SkillActState(*own_), 2);
  for (const auto& [id, kind] : {std::pair{31105, 2507}, std::pair{32105, 2510}}) {
    Fresh();
    SkillCase c = Case(id);
    ASSERT_TRUE(Perform(c));
    EXPECT_EQ(own_->m_effectKind, kind);
    EXPECT_EQ(SkillRelayKind(*own_), 2);
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(own_->GetSkillStep(), 0);
  }
  Fresh();
  skill_.timerA = 9;  // no cool-down test
  SkillRelayKind(*own_) = 5;
  // Here the planted -3 must not survive: 32302 writes an action value, but it is 0, unlike the
  // stances, which write none.
  own_->SetSkillId(-3);
  SkillCase held = Case(32302);
  ASSERT_TRUE(Perform(held));
  EXPECT_TRUE(held.performed);
  EXPECT_EQ(SkillActState(*own_), 1);
  EXPECT_EQ(own_->GetSkillId(), 0) << "action value 0 whatever the rolls";
  EXPECT_EQ(damage_, -7);
  EXPECT_EQ(SkillRelayKind(*own_), 5);
  EXPECT_EQ(own_->m_effectKind, 1256);
  EXPECT_EQ(GetActionStep(*own_), 50);
  EXPECT_EQ(own_->m_fSkillValue, 3.0f);
  // The range is 50 x 50 = 2500, from the same 50 that the action step holds.
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 2500, 3, 50, -70, -1, 0}));
}

TEST_F(JobLines31And32SkillsTest, TierOneToThreeMotionsAndTheDashPreset) {
  struct Row {
    int32_t id;
    int32_t motion;
    bool performed;
  };
  // 32310 and 32109 bar opposite motions: 12 stops the first and 25 the second, and each lets the
  // other's motion through.
  for (const Row r :
       {Row{32310, 12, false}, Row{32310, 25, true}, Row{32109, 25, false}, Row{32109, 12, true}}) {
    Fresh();
    own_->m_ownMotion = r.motion;
    SkillCase c = Case(r.id);
    ASSERT_TRUE(Perform(c));
    EXPECT_EQ(c.performed, r.performed) << r.id << " motion " << r.motion;
  }
  Fresh();
  SkillCase dash = Case(32201);
  ASSERT_TRUE(Perform(dash));
  EXPECT_EQ(own_->m_targetIds[0], 100);
  EXPECT_EQ(stage_->Combat().FastRun, 1);
  // The dash above has set this already. Clearing it makes the 1 below the work of the refused
  // use.
  stage_->Combat().FastRun = 0;
  Fresh();
  own_->SetSkillStep(2);
  SkillCase refused = Case(32201);
  ASSERT_TRUE(Perform(refused));
  EXPECT_FALSE(refused.performed);
  EXPECT_EQ(stage_->Combat().FastRun, 1) << "kept by the refusal";
}

TEST_F(JobLines31And32SkillsTest, IdsBeyondTheTiersEndRefused) {
  // These ids lie in the gaps between and after the tiers. RunSkillCase has to refuse them too, so
  // no other job line picks them up.
  for (const int32_t id : {31412, 31500, 32412, 32500, 31512, 32512, 31609, 31612, 32113, 32313}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(Perform(c)) << id;
    EXPECT_FALSE(RunSkillCase(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
