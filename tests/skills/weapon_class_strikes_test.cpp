/*
 * Checks PerformWeaponClassStrike, whose damage, effect kinds and reach depend on the class of the
 * equipped weapon. A test chooses whether the main weapon (slot 0) or the second one (slot 21)
 * fits, puts an item there and runs a skill case. It then compares the damage and the recorded hit
 * tests, including their order. Some skills need a fitting weapon, while others strike or change
 * form without one.
 */
#include "skills/weapon_class_strikes.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class WeaponClassStrikesTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    info_->Combat().attackReach = 2;
    // Value 1 is the damage percentage: 50 gives the base damage of 50 that the bonuses in these
    // tests are added to.
    SetValue(1, 50.0f);
    SetValue(2, 3.0f);
  }
};

TEST_F(WeaponClassStrikesTest, TableBonusAndClassAsKindB) {
  info_->Pockets().equipment[0].itemId = 8040001;  // class 1101 without ammunition
  SkillCase c = Case(10203);
  ASSERT_TRUE(PerformWeaponClassStrike(c));
  EXPECT_TRUE(c.performed);
  // The base of 50 plus the table bonus of 2 for class 1101.
  EXPECT_EQ(damage_, 52);
  EXPECT_EQ(own_->GetSkillId(), 52);  // the action value carries the bonus
  EXPECT_EQ(own_->m_effectKind, 1207);
  EXPECT_EQ(own_->m_effectKind2, 1101);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 100, 3, 50, -70, -1, 2},
                                             {"HitTestPlayers", 100, 3, 50, -70, -1, 2}}));
}

TEST_F(WeaponClassStrikesTest, ValueBonusKeptForTheSecondWeaponAndNoTableBonusForItsClass) {
  mainFits_ = false;
  subFits_ = true;
  info_->Pockets().equipment[21].itemId = 7930011;  // class 1121: value 1
  SkillCase c = Case(10503);
  ASSERT_TRUE(PerformWeaponClassStrike(c));
  EXPECT_EQ(damage_, 51);
  EXPECT_EQ(own_->m_nWeaponClass, 1121);
  EXPECT_EQ(own_->GetSkillStep(), 21);
  EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", 100, 1, 50, -70, -1, 4}));

  // The strike left the second weapon's slot number, 21, in the skill step; it is cleared so that
  // the next case starts without it.
  own_->SetSkillStep(0);
  SkillCase table = Case(11104);  // a table bonus: nothing for class 1121
  ASSERT_TRUE(PerformWeaponClassStrike(table));
  EXPECT_EQ(damage_, 50);
}

TEST_F(WeaponClassStrikesTest, NoFittingWeaponRefusesAfterTheDamageButNotTheSlotMembers) {
  mainFits_ = false;
  SkillCase refused = Case(13207);
  ASSERT_TRUE(PerformWeaponClassStrike(refused));
  EXPECT_FALSE(refused.performed);
  // The damage is already written when the weapon test refuses, so a changed damage value does not
  // mean that the strike took place.
  EXPECT_EQ(damage_, 50);
  EXPECT_TRUE(tests_.calls.empty());

  SkillCase slots = Case(13203);
  ASSERT_TRUE(PerformWeaponClassStrike(slots));
  EXPECT_TRUE(slots.performed);
  EXPECT_EQ(own_->m_effectKind2, 0);
  ASSERT_EQ(tests_.calls.size(), 8u);
  // Each slot takes two calls, monsters before players, so slot 2 is found at indexes 4 and 5.
  for (int32_t slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(tests_.calls[2 * slot], (Call{"HitTestMonsterIntoSlot", 150, 3, 100, -100, slot, 5}));
    EXPECT_EQ(tests_.calls[2 * slot + 1],
              (Call{"HitTestPlayerIntoSlot", 150, 3, 100, -100, slot, 5}));
  }
}

TEST_F(WeaponClassStrikesTest, AnySlotMembersFillSlotsZeroAndOneEverywhere) {
  info_->Pockets().equipment[0].itemId = 8040001;
  SkillCase c = Case(14107);
  ASSERT_TRUE(PerformWeaponClassStrike(c));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestAnyIntoSlot", 100, 3, 150, -150, 0, 6},
                                             {"HitTestAnyIntoSlot", 100, 3, 150, -150, 1, 6}}));
}

TEST_F(WeaponClassStrikesTest, FarReachOnlyWithTheSecondWeaponWherePlayersMayBeFought) {
  AllowPlayerFights();
  mainFits_ = false;
  subFits_ = true;
  info_->Pockets().equipment[21].itemId = 8040001;
  SkillCase far = Case(10209);
  // The calls are not cleared between the two strikes, so the final list shows both: reach 700
  // with the second weapon, then 100 with the main one.
  ASSERT_TRUE(PerformWeaponClassStrike(far));
  own_->SetSkillStep(0);
  mainFits_ = true;
  subFits_ = false;
  info_->Pockets().equipment[0].itemId = 8040001;
  SkillCase near = Case(11106);
  ASSERT_TRUE(PerformWeaponClassStrike(near));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersC", 700, 3, 150, -150, -1, 0},
                                             {"HitTestMonstersC", 100, 3, 150, -150, -1, 0}}));
}

TEST_F(WeaponClassStrikesTest, Skill10204ChoosesItsFormByTheWeapon) {
  info_->Pockets().equipment[0].itemId = 8040005;
  SkillCase inside = Case(10204);
  ASSERT_TRUE(PerformWeaponClassStrike(inside));
  EXPECT_EQ(own_->m_effectKind, 1209);
  EXPECT_EQ(own_->m_effectKind2, 1101);
  EXPECT_EQ(damage_, 4);  // 3 percent narrowed to a float is below 0.03: 2, and the bonus 2
  EXPECT_EQ(tests_.calls.size(), 2u);

  own_->SetSkillStep(0);
  tests_.calls.clear();
  // This item falls outside the classes that 10204 accepts. The skill is still performed, but in
  // its other form: no class, no bonus and no hit tests.
  info_->Pockets().equipment[0].itemId = 8030001;
  SkillCase outside = Case(10204);
  ASSERT_TRUE(PerformWeaponClassStrike(outside));
  EXPECT_TRUE(outside.performed);
  EXPECT_EQ(own_->m_effectKind, 1208);
  EXPECT_EQ(own_->m_effectKind2, 0);
  EXPECT_EQ(damage_, 2);
  EXPECT_TRUE(tests_.calls.empty());
}

}  // namespace
}  // namespace vaelmoor::test
