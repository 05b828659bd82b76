#include "skills/group5_skills.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "skills/skill_cases.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_test_items.h"
#include "support/dialog_rules_port_fake.h"
#include "tables/string_tbl.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

// Job 2 on job line 2 value 4 (the record asks the same); value 1 the damage percentage (50),
// value 2 the step (3: ranges of 150), values 3 to 5 the kept values.
class GroupFiveSkillsTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    info_->Character().profileByte4 = 4;
    record_.value15 = 4;
    SetValue(1, 50.0f);
    SetValue(2, 3.0f);
    SetValue(3, 7.5f);
    SetValue(4, 8.5f);
    SetValue(5, 9.5f);
  }

  // A fresh local player state between uses.
  void Idle() {
    // Clears only what a use writes into the player, and the recorded calls. Motion, m_airState,
    // damage, pockets and notices stay as they are, so a test that changes them has to put them
    // back itself.
    own_->SetSkillStep(0);
    SkillActState(*own_) = 0;
    // -1 is none of the values set up above, so it still stands after a shot that keeps no value,
    // as with 52402.
    own_->m_fSkillValue = -1.0f;
    own_->m_targetIds.fill(-1);
    tests_.calls.clear();
  }
};

TEST_F(GroupFiveSkillsTest, ShotsSetUpTheirActionFromTheirRow) {
  struct Row {
    int32_t id;
    int32_t damage;
    int16_t kindA, kindB;
    int32_t step;  // the skill step at the end
    float kept;
    int16_t actionStep;
  };
  // Roll 100 at 50 % gives 50, and the rows with 25 take half of that. The action step is normally
  // value 2 (3). 51603 and 52603 swap the roles: they keep value 2 and take value 3 as their step,
  // 7.5 cut to 7.
  for (const Row r :
       {Row{51102, 50, 2588, 1710, 2, 7.5f, 3}, Row{51302, 25, 2596, 0, 3, 9.5f, 3},
        Row{51603, 50, 0, 2654, 1, 3.0f, 7}, Row{52402, 50, 2592, 1725, 1, -1.0f, 3},
        Row{52603, 50, 2656, 1968, 1, 3.0f, 7}, Row{52305, 25, 0, 1862, 1, 7.5f, 3}}) {
    Idle();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c)) << r.id;
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(damage_, r.damage) << r.id;
    // GetSkillId holds the damage here, and the id of the skill is in m_nUseSkillId.
    EXPECT_EQ(own_->GetSkillId(), r.damage) << r.id << ": the action value";
    EXPECT_EQ(own_->m_effectKind, r.kindA) << r.id;
    EXPECT_EQ(own_->m_effectKind2, r.kindB) << r.id;
    EXPECT_EQ(own_->GetSkillStep(), r.step) << r.id;
    EXPECT_FLOAT_EQ(own_->m_fSkillValue, r.kept) << r.id;
    EXPECT_EQ(GetActionStep(*own_), r.actionStep) << r.id;
    EXPECT_EQ(SkillRelayKind(*own_), 1) << r.id;
    EXPECT_EQ(own_->m_hitCount, 3) << r.id;
    EXPECT_EQ(own_->m_nUseSkillId, r.id);
    EXPECT_EQ(own_->m_cUseSkillLevel, kLevel);
  }
}

TEST_F(GroupFiveSkillsTest, TheTargetTestsOfTheShots) {
  SetValue(3, 2.0f);  // 51603 and 52603 step 2: the sorted ranges of 100
  struct Row {
    int32_t id;
    std::vector<Call> calls;
  };
  // A range is the step times 50: value 2 gives 3 x 50 = 150, and 52603 with value 3 gives 2 x 50
  // = 100. 51605 doubles the range for monsters only, 300 against 150 for players. The two rows
  // with no calls are performed all the same, without any target test.
  const Row rows[] = {
      {51102,
       {{"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0},
        {"HitTestPlayersSorted", 150, 3, 100, -100, -1, 0}}},
      {51402,
       {{"HitTestMonstersA", 150, 3, 50, -70, -1, 2}, {"HitTestPlayers", 150, 3, 50, -70, -1, 2}}},
      {51302,
       {{"HitTestMonstersSorted", 150, 3, 100, -100, -1, 0},
        {"HitTestPlayersSorted", 150, 3, 100, -100, -1, 0}}},
      {51605,
       {{"HitTestMonstersSorted", 300, 3, 100, -100, -1, 0},
        {"HitTestPlayersSorted", 150, 3, 100, -100, -1, 0}}},
      {52603,
       {{"HitTestMonstersSorted", 100, 3, 100, -100, -1, 0},
        {"HitTestPlayersSorted", 100, 3, 100, -100, -1, 0}}},
      {52102, {}},
      {51602, {}},
  };
  for (const Row& r : rows) {
    Idle();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(tests_.calls, r.calls) << r.id;
  }
  // A sorted monster found: no players' test.
  Idle();
  // The players' test is a fallback, asked only when the monsters' test finds nothing.
  tests_.answers["HitTestMonstersSorted"] = true;
  SkillCase found = Case(51102);
  ASSERT_TRUE(PerformGroupFiveSkill(found));
  EXPECT_EQ(TestNames(tests_), (std::vector<std::string>{"HitTestMonstersSorted"}));
}

TEST_F(GroupFiveSkillsTest, WherePlayersMayBeFoughtTheTestsTakeValueTwo) {
  AllowPlayerFights();
  SetValue(2, 4.0f);
  struct Row {
    int32_t id;
    Call call;
  };
  // One test replaces the pair for monsters and players. Its range is value 2 x 50 = 200 for all
  // four shots, so 51605 does not double it here.
  for (const Row& r : {Row{51102, {"HitTestAllSorted", 200, 1, 100, -100, -1, 0}},
                       Row{51605, {"HitTestAllSorted", 200, 1, 100, -100, -1, 0}},
                       Row{51302, {"HitTestMonstersB", 200, 3, 50, -70, -1, 1}},
                       Row{52402, {"HitTestMonstersB", 200, 3, 50, -70, -1, 1}}}) {
    Idle();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_EQ(tests_.calls, std::vector<Call>{r.call}) << r.id;
  }
}

TEST_F(GroupFiveSkillsTest, TheDashMarksItsFirstTargetEntryEvenWithoutATarget) {
  SkillCase c = Case(51203);
  ASSERT_TRUE(PerformGroupFiveSkill(c));
  EXPECT_TRUE(c.performed);
  // Both tests came back without a hit, and the first entry is written nevertheless; it can't be
  // read as proof that a target was found.
  EXPECT_EQ(own_->m_targetIds[0], 100);
  EXPECT_EQ(own_->GetSkillStep(), 18);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 220, 1, 100, -100, -1, 3},
                                             {"HitTestPlayers", 220, 1, 100, -100, -1, 3}}));
  // R0: refused in act state 1, which R lets pass.
  Idle();
  own_->m_airState = 1;
  SkillCase busy = Case(51203);
  ASSERT_TRUE(PerformGroupFiveSkill(busy));
  EXPECT_FALSE(busy.performed);
  SkillCase other = Case(51303);
  ASSERT_TRUE(PerformGroupFiveSkill(other));
  EXPECT_TRUE(other.performed);
}

TEST_F(GroupFiveSkillsTest, MotionTestsRefuseByTheirRow) {
  struct Row {
    int32_t id;
    int32_t motion;
    bool performed;
  };
  // There are two separate rules. 51403 and 52403 are refused in motion 8 but pass in 25 and 26;
  // 51102 and 52103 are refused in 25 or 26, and 51102 passes in 8. 51402 passes in 25 as well.
  for (const Row r :
       {Row{51403, 8, false}, Row{52403, 8, false}, Row{51403, 25, true}, Row{52403, 26, true},
        Row{51102, 25, false}, Row{52103, 26, false}, Row{51102, 8, true}, Row{51402, 25, true}}) {
    Idle();
    own_->m_ownMotion = r.motion;
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_EQ(c.performed, r.performed) << r.id << " in motion " << r.motion;
  }
  // R-: the act state is not asked; R refuses act state 2.
  own_->m_ownMotion = 0;
  // Set before Idle on purpose: Idle resets the skill's act state but not this field, so it still
  // holds for both uses below.
  own_->m_airState = 2;
  Idle();
  SkillCase free = Case(51105);
  ASSERT_TRUE(PerformGroupFiveSkill(free));
  EXPECT_TRUE(free.performed);
  Idle();
  SkillCase held = Case(51102);
  ASSERT_TRUE(PerformGroupFiveSkill(held));
  EXPECT_FALSE(held.performed);
  EXPECT_EQ(damage_, 50) << "the damage comes before the readiness";
}

TEST_F(GroupFiveSkillsTest, RequirementsAndTheCoolDownRefuseBeforeTheDamage) {
  // Now differs from the 4 in the record. Only skills that compare the job line notice it.
  info_->Character().profileByte4 = 5;
  SkillCase line = Case(51102);
  ASSERT_TRUE(PerformGroupFiveSkill(line));
  EXPECT_FALSE(line.performed) << "G2 asks job line 2";
  SkillCase job = Case(51602);
  ASSERT_TRUE(PerformGroupFiveSkill(job));
  EXPECT_TRUE(job.performed) << "J asks only the job";
  Idle();
  info_->Character().profileByte4 = 4;
  info_->Character().job1 = 3;
  SkillCase wrongJob = Case(51105);
  ASSERT_TRUE(PerformGroupFiveSkill(wrongJob));
  EXPECT_FALSE(wrongJob.performed);
  info_->Character().job1 = 2;
  // A marker value: if it is still there after the use, the damage was never worked out. This
  // tells a refusal by the cool-down from one by readiness, which comes after the damage.
  damage_ = -7;
  skill_.timerA = 1;
  SkillCase cooling = Case(51102);
  ASSERT_TRUE(PerformGroupFiveSkill(cooling));
  EXPECT_FALSE(cooling.performed);
  EXPECT_EQ(damage_, -7);
  EXPECT_TRUE(tests_.calls.empty());
  // A skill that is cooling down is refused without telling the player.
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(GroupFiveSkillsTest, WeaponShotsNeedAFittingWeaponAndAddTheirClassBonus) {
  info_->Pockets().equipment[0] = StateItem(7930011);  // class 1121: no table bonus
  SkillCase plain = Case(51502);
  ASSERT_TRUE(PerformGroupFiveSkill(plain));
  EXPECT_TRUE(plain.performed);
  EXPECT_EQ(damage_, 50);
  EXPECT_EQ(own_->GetSkillStep(), 21);

  // W1 uses up a listed item of pocket 3 for class 50, which adds 50.
  Idle();
  // Index 2 is pocket 3. The item's class adds its 50 on top of the usual 50, which makes 100.
  info_->Pockets().pockets[2][4] = StateItem(8880201, 1);
  SkillCase special = Case(51202);
  ASSERT_TRUE(PerformGroupFiveSkill(special));
  EXPECT_TRUE(special.performed);
  EXPECT_EQ(damage_, 100);
  EXPECT_EQ(own_->GetSkillId(), 100);
  // Emptied so that the next part starts from a known pocket.
  info_->Pockets().pockets[2][4] = StateItem(0);

  // W0 passes flag 0: the weapon's own class, no use of pocket 3.
  Idle();
  info_->Pockets().pockets[2][4] = StateItem(8880201, 1);
  SkillCase w0 = Case(52502);
  ASSERT_TRUE(PerformGroupFiveSkill(w0));
  EXPECT_EQ(damage_, 50);
  info_->Pockets().pockets[2][4] = StateItem(0);

  // Neither weapon fits: refused after the damage.
  Idle();
  mainFits_ = subFits_ = false;
  SkillCase bare = Case(52202);
  ASSERT_TRUE(PerformGroupFiveSkill(bare));
  EXPECT_FALSE(bare.performed);
  // Still the id of the previous use: a refused skill does not overwrite it.
  EXPECT_EQ(own_->m_nUseSkillId, 52502);
}

TEST_F(GroupFiveSkillsTest, TheStanceStartIsRefusedByTheAuraOf842OnlyAndAsksR0) {
  // Stances are the skills numbered 4, here taken from all three lines; 53504 shows that tier 5
  // belongs to them as well.
  const std::vector<int32_t> stances{51104, 51604, 52304, 53104, 53504};
  for (const int32_t id : stances) {
    Idle();
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformGroupFiveSkill(c)) << id;
    EXPECT_TRUE(c.performed) << id;
    EXPECT_EQ(SkillActState(*own_), 2);
    EXPECT_EQ(own_->m_effectKind, 2660);
    EXPECT_EQ(own_->m_effectKind2, 0);
    EXPECT_EQ(SkillRelayKind(*own_), 2);
    EXPECT_EQ(GetActionStep(*own_), 0);
    EXPECT_EQ(own_->GetSkillStep(), 0);
    EXPECT_EQ(own_->m_nUseSkillId, id);
  }
  // Idle does not touch the damage, so this one check after the loop covers all five stances.
  EXPECT_EQ(damage_, -7) << "no damage";
  EXPECT_TRUE(tests_.calls.empty());

  Idle();
  own_->m_byAuraOn779 = 1;
  SkillCase own = Case(51204);
  ASSERT_TRUE(PerformGroupFiveSkill(own));
  EXPECT_TRUE(own.performed) << "its own stance byte is not asked";
  Idle();
  own_->m_byAuraOn842 = 1;
  SkillCase aura = Case(51204);
  ASSERT_TRUE(PerformGroupFiveSkill(aura));
  EXPECT_FALSE(aura.performed);
  // The aura is taken away again, so that the next refusal can come only from m_airState.
  own_->m_byAuraOn842 = 0;
  own_->m_airState = 1;
  SkillCase moving = Case(51204);
  ASSERT_TRUE(PerformGroupFiveSkill(moving));
  EXPECT_FALSE(moving.performed);
  own_->m_airState = 0;
  info_->Character().job1 = 7;
  SkillCase job = Case(51204);
  ASSERT_TRUE(PerformGroupFiveSkill(job));
  EXPECT_FALSE(job.performed);
}

// Line 53: job line 1 (the record asks the same) for G1.
class LineFiftyThreeTest : public GroupFiveSkillsTest {
 protected:
  void SetUp() override {
    GroupFiveSkillsTest::SetUp();
    info_->Character().job2 = 6;
    record_.value3 = 6;
  }
  // Skill 33403 learned at level 1 with value 2 = 20, its state on or off.
  void Skill33403(bool on) {
    // The third row is value 2, here 20. The bonus needs both the loaded skill and the learned
    // entry below; the state flag then switches it on or off.
    ASSERT_TRUE(
        LoadTestSkills("M000011.spr", {{.id = 33403, .rows = {{0, 0}, {0, 0}, {0, 20.0f}}}}));
    info_->Skills().skillTab1[0] = SkillData{.id = 33403, .level = 1};
    own_->m_bySkill33403State = on ? 1 : 0;
  }
};

TEST_F(LineFiftyThreeTest, ShotsOfLine53SetUpTheirActionFromTheirRow) {
  struct Row {
    int32_t id;
    int32_t damage;
    int16_t kindA, kindB;
    int32_t step;
    int32_t actState;
    int16_t actionStep;
  };
  SetValue(2, 5.0f);
  // Value 2 is 5 now, and most action steps follow it. 53105 takes value 3 instead, 7.5 cut to 7.
  // 53302 and 53303 go into act state 2, where the skill step stays at the 0 that Idle set.
  for (const Row r : {Row{53102, 50, 1931, 0, 1, 0, 5}, Row{53302, 25, 2758, 1797, 0, 2, 5},
                      Row{53303, 25, 1798, 0, 0, 2, 5}, Row{53405, 50, 2689, 0, 3, 0, 1},
                      Row{53105, 50, 1933, 0, 2, 0, 7}, Row{53505, 50, 2669, 0, 31, 0, 5}}) {
    Idle();
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c)) << r.id;
    EXPECT_TRUE(c.performed) << r.id;
    EXPECT_EQ(damage_, r.damage) << r.id;
    EXPECT_EQ(own_->m_effectKind, r.kindA) << r.id;
    EXPECT_EQ(own_->m_effectKind2, r.kindB) << r.id;
    EXPECT_EQ(own_->GetSkillStep(), r.step) << r.id << ": act 2 leaves the step";
    EXPECT_EQ(SkillActState(*own_), r.actState) << r.id;
    EXPECT_EQ(GetActionStep(*own_), r.actionStep) << r.id << ": 53405 fixes step 1";
  }
  Idle();
  // The record still asks for 6.
  info_->Character().job2 = 5;
  SkillCase line = Case(53102);
  ASSERT_TRUE(PerformGroupFiveSkill(line));
  EXPECT_FALSE(line.performed) << "G1 asks the job line";
}

TEST_F(LineFiftyThreeTest, TheSkill33403BonusJoinsTheFactorOfItsThreeShots) {
  // Learned but switched off, the skill must add nothing. This run gives the 50 that the second
  // one is measured against.
  Skill33403(false);
  for (const int32_t id : {53402, 53403, 53405}) {
    Idle();
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_EQ(damage_, 50) << id << ": as a plain shot while the state is off";
  }
  Skill33403(true);
  // 0.7 narrowed to a float lies just below 0.7: roll 100 gives 69.
  for (const auto& [id, damage] :
       {std::pair{53402, 69}, std::pair{53403, 69}, std::pair{53405, 69}, std::pair{53102, 50}}) {
    Idle();
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_EQ(damage_, damage) << id << ": roll 100 x (50 + 20) %";
  }
}

TEST_F(LineFiftyThreeTest, WeaponClassValueAndBonus) {
  struct Row {
    int32_t id;
    int32_t weapon;
    int32_t damage;
  };
  // The base is 50 and the rest is the weapon's bonus, which depends on the skill too: 7930011
  // adds 1 to 53502 but nothing to 53103, and 8040001 adds 2 to 53103 but nothing to 53502.
  for (const Row r : {Row{53502, 8040001, 50}, Row{53502, 7930011, 51}, Row{53502, 7940011, 55},
                      Row{53103, 8040001, 52}, Row{53103, 7930011, 50}}) {
    Idle();
    info_->Pockets().equipment[0] = StateItem(r.weapon);
    SkillCase c = Case(r.id);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_TRUE(c.performed) << r.id << " " << r.weapon;
    EXPECT_EQ(damage_, r.damage) << r.id << " " << r.weapon;
  }
  // Class 1120 from the selected ammunition adds 88 after the factor; class 50 is not known.
  Idle();
  info_->Pockets().equipment[0] = StateItem(8040001);
  // ammoSlot is an index into pocket 3, so 0 selects the item placed on the next line; -1, used
  // further down, selects none.
  info_->Pockets().ammoSlot = 0;
  info_->Pockets().pockets[2][0] = StateItem(8880181, 5);
  SkillCase ammo = Case(53103);
  ASSERT_TRUE(PerformGroupFiveSkill(ammo));
  EXPECT_EQ(own_->m_effectKind, 2680);
  // 50 + 88: had the bonus been added before the 50 % factor, it would count only half.
  EXPECT_EQ(damage_, 138);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 150, 1, 50, -70, -1, 2},
                                             {"HitTestPlayers", 150, 1, 50, -70, -1, 2}}));
  Idle();
  info_->Pockets().ammoSlot = -1;
  info_->Pockets().equipment[0] = StateItem(0);
  SkillCase bare = Case(53502);
  ASSERT_TRUE(PerformGroupFiveSkill(bare));
  EXPECT_FALSE(bare.performed) << "no class: refused";
}

TEST_F(LineFiftyThreeTest, ThePropertyInventoryRefuses53202And53203WithItsNotice) {
  DialogRulesPortFake rules;
  // The kind of busy state chooses the text, so each of the two values is paired with its own
  // notice.
  for (const auto& [busy, text] : {std::pair{1, 1082015}, std::pair{2, 1080042}}) {
    Idle();
    // Old notices would stay in the list and break the check for exactly one.
    MainNoticeLines = CNoticeLines{};
    rules.inventory_busy = busy;
    SkillActState(*own_) = 0;
    SkillCase c = Case(busy == 1 ? 53202 : 53203);
    ASSERT_TRUE(PerformGroupFiveSkill(c));
    EXPECT_FALSE(c.performed) << busy;
    EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{StringText(text)});
    ASSERT_EQ(NoticeRecords().size(), 1u);
    EXPECT_EQ(NoticeRecords()[0].g, 255);
    EXPECT_EQ(NoticeRecords()[0].life, 1000);
    EXPECT_EQ(SkillActState(*own_), 0);
  }
  Idle();
  // The inventory is still busy from the last pass of the loop, with value 2, and 53302 goes
  // through regardless.
  SkillCase other = Case(53302);
  ASSERT_TRUE(PerformGroupFiveSkill(other));
  EXPECT_TRUE(other.performed) << "only the zone rows ask the inventory";
  rules.inventory_busy = 0;
  Idle();
  SkillCase free = Case(53202);
  ASSERT_TRUE(PerformGroupFiveSkill(free));
  EXPECT_TRUE(free.performed);
}

TEST_F(LineFiftyThreeTest, SortedTestsOfLine53) {
  Idle();
  SkillCase far = Case(53205);
  ASSERT_TRUE(PerformGroupFiveSkill(far));
  // As with 51605, the range for monsters is doubled, 2 x 150, and the one for players is not.
  // 53505 below uses 150 for both.
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersSorted", 300, 3, 100, -100, -1, 0},
                                             {"HitTestPlayersSorted", 150, 3, 100, -100, -1, 0}}));
  Idle();
  SkillCase front = Case(53505);
  ASSERT_TRUE(PerformGroupFiveSkill(front));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 150, 3, 50, -70, -1, 0},
                                             {"HitTestPlayers", 150, 3, 50, -70, -1, 0}}));
}

TEST_F(LineFiftyThreeTest, EveryIdOfLine53HasACase) {
  for (int32_t tier = 1; tier <= 6; ++tier) {
    for (int32_t number = 1; number <= 5; ++number) {
      const int32_t id = 53000 + tier * 100 + number;
      Idle();
      SkillCase c = Case(id);
      EXPECT_EQ(RunSkillCase(c), tier <= 5) << id;
    }
  }
}

TEST_F(GroupFiveSkillsTest, EveryIdOfLines51And52HasACaseAndTheGapsNone) {
  for (int32_t line = 1; line <= 2; ++line) {
    for (int32_t tier = 1; tier <= 6; ++tier) {
      for (int32_t number = 1; number <= 6; ++number) {
        const int32_t id = 50000 + line * 1000 + tier * 100 + number;
        Idle();
        SkillCase c = Case(id);
        EXPECT_EQ(RunSkillCase(c), number <= 5) << id;
        // Number 1 has a case, but not in this group, so PerformGroupFiveSkill is asked only for 2
        // to 5.
        if (number >= 2 && number <= 5) {
          EXPECT_TRUE(PerformGroupFiveSkill(c)) << id;
        }
      }
    }
  }
  for (const int32_t id : {51101, 51106, 51702, 53605, 54102, 50102}) {
    SkillCase c = Case(id);
    EXPECT_FALSE(PerformGroupFiveSkill(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
