/*
 * Fills a BasicAttackInput, passes it to PlanBasicAttack and checks the motion, step, value and
 * target rule of the returned plan. The random rolls are input fields, so a test sets them and
 * gets a fixed result. Several cases set two competing sources, such as a cash shop trial and a
 * real weapon, to pin which one wins. ElementMotionId, whose id ranges also appear in the plans of
 * element weapons, is checked directly at the end.
 */
#include "stage/basic_attack.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

// The value of 100 makes a class bonus easy to read off the plan: 111 means the class added 11.
BasicAttackInput Weapon(int32_t weapon, int32_t weaponClass) {
  BasicAttackInput in;
  in.weapon = weapon;
  in.weaponClass = weaponClass;
  in.value = 100;
  return in;
}

TEST(BasicAttackTest, TheTwoClubClassesSwingWithNoValueAndNoTargetTest) {
  for (int32_t c : {1111, 1112}) {
    const BasicAttackPlan plan = PlanBasicAttack(Weapon(8040000, c));
    EXPECT_TRUE(plan.attack);
    EXPECT_EQ(plan.motion, 1032);
    // The input value of 100 is dropped, and setValue says that the 0 is to be applied.
    EXPECT_EQ(plan.value, 0);
    EXPECT_TRUE(plan.setValue);
    EXPECT_EQ(plan.step, 2);
    EXPECT_EQ(plan.weaponClass, c);
    EXPECT_EQ(plan.targets, AttackTargets::kNone);
  }
}

TEST(BasicAttackTest, SwordClassesAddTheirBonusAndTestTargetsByTheMapsRule) {
  BasicAttackInput in = Weapon(8040000, 1105);
  in.rollHalf = 2;
  BasicAttackPlan plan = PlanBasicAttack(in);
  EXPECT_EQ(plan.value, 111);
  EXPECT_EQ(plan.motion, 1032);
  EXPECT_EQ(plan.step, 2);
  EXPECT_EQ(plan.weaponClass, 1105);
  EXPECT_EQ(plan.equipCode, 1105);
  EXPECT_EQ(plan.targets, AttackTargets::kMonstersAThenPlayers);
  EXPECT_EQ(plan.targetMode, 0);
  in.canAttackPlayer = true;
  in.equipMotionCode = 77;  // a look code wins the class word
  in.elementWeapon = true;
  in.element = 2;
  plan = PlanBasicAttack(in);
  EXPECT_EQ(plan.targets, AttackTargets::kMonstersB);
  EXPECT_EQ(plan.targetMode, 1);
  // The look code replaces 1105 in the plan's class word.
  EXPECT_EQ(plan.weaponClass, 77);
  // Element 2 with a half roll of 2 gives 1515 + 2 * (2 - 1) + 2 = 1519.
  EXPECT_EQ(plan.motion, 1519);
  // Class 1120 adds 88 to the 100, while 1121 adds nothing.
  EXPECT_EQ(PlanBasicAttack(Weapon(8040000, 1120)).value, 188);
  EXPECT_EQ(PlanBasicAttack(Weapon(8040000, 1121)).value, 100);
  const BasicAttackPlan noClass = PlanBasicAttack(Weapon(8040000, 0));
  EXPECT_TRUE(noClass.prepare);
  EXPECT_EQ(noClass.step, 0) << "a class of 0 makes no attack";
}

TEST(BasicAttackTest, ACostumeAttackWithoutAWeapon) {
  BasicAttackInput in;
  in.costumeWeapon = 7410002;
  in.value = 100;
  BasicAttackPlan plan = PlanBasicAttack(in);
  EXPECT_EQ(plan.step, 21);
  // Without a weapon the input value is not passed on, and motion stays at -1.
  EXPECT_FALSE(plan.setValue);
  EXPECT_FALSE(plan.prepare);
  EXPECT_EQ(plan.motion, -1);
  in.secondForm = true;
  in.rollThird = 3;
  // In the second form the step is the third roll instead of the fixed 21.
  EXPECT_EQ(PlanBasicAttack(in).step, 3);
}

TEST(BasicAttackTest, MotionsByWeaponFamily) {
  struct Case {
    int32_t weapon;
    bool secondForm;
    int32_t slot17;
    int32_t motion, step;
  };
  const Case cases[] = {
      {8030001, false, 0, 1022, 2},  // base 1020
      {7910000, false, 0, 1072, 2},  // base 1070
      {1, false, 0, 1002, 2},
      {8050000, false, 0, 1042, 2},       // the bows
      {8000000, true, 8000001, 1076, 2},  // second form with its slot-17 item
      {8000000, true, 0, -1, 1},
  };
  for (const Case& c : cases) {
    BasicAttackInput in = Weapon(c.weapon, 0);
    in.secondForm = c.secondForm;
    in.slot17Item = c.slot17;
    in.rollThird = 2;
    // Only the last row gets a half roll of 1, and its step of 1 shows that this roll, not the
    // third roll of 2, picks the step.
    in.rollHalf = c.secondForm && c.slot17 == 0 ? 1 : 2;
    const BasicAttackPlan plan = PlanBasicAttack(in);
    EXPECT_EQ(plan.motion, c.motion) << c.weapon;
    EXPECT_EQ(plan.step, c.step) << c.weapon;
  }
  BasicAttackInput bow = Weapon(8050000, 0);
  // A bow gets this class even though the input class is 0.
  EXPECT_EQ(PlanBasicAttack(bow).weaponClass, 1463);
  bow.elementWeapon = true;
  bow.element = 5;
  bow.rollThird = 1;
  // Element 5 with a third roll of 1 gives 1500 + 3 * (5 - 1) + 1 = 1513.
  EXPECT_EQ(PlanBasicAttack(bow).motion, 1513);
}

TEST(BasicAttackTest, ShooterWeaponsUseTheirClassAsMotion) {
  BasicAttackInput in = Weapon(7930011, 1123);
  BasicAttackPlan plan = PlanBasicAttack(in);
  EXPECT_EQ(plan.motion, 1123);
  EXPECT_EQ(plan.value, 104);
  EXPECT_EQ(plan.step, 21);
  EXPECT_EQ(plan.targetMode, 4);
  in.elementWeapon = true;
  in.element = 3;
  // Shooters have one motion per element and use no roll: 1526 + (3 - 1) = 1528.
  EXPECT_EQ(PlanBasicAttack(in).motion, 1528);
}

TEST(BasicAttackTest, TheCashShopTrialAndTheBattleMap) {
  BasicAttackInput in = Weapon(1, 0);
  in.cashShopOpen = true;
  in.cashShopTrialItem = 7410010;
  EXPECT_EQ(PlanBasicAttack(in).step, 21);
  // Item 5 is not taken as a costume weapon, so weapon 1 attacks by its own family: 1000 plus the
  // third roll of 3.
  in.cashShopTrialItem = 5;
  in.rollThird = 3;
  EXPECT_EQ(PlanBasicAttack(in).motion, 1003);
  BasicAttackInput battle = Weapon(8040000, 1105);
  battle.battleMap = true;
  battle.secondForm = true;
  const BasicAttackPlan plan = PlanBasicAttack(battle);
  EXPECT_EQ(plan.motion, 1075);
  EXPECT_EQ(plan.flag, 1);
  // The battle map's second form attack replaces the sword's, so class 1105 does not reach the
  // plan.
  EXPECT_EQ(plan.weaponClass, 0);
}

// While the cash shop tries the second form on, its attack stands only where the weapon's own
// attack does not follow: a shooter without a class; everywhere else the weapon's attack wins.
TEST(BasicAttackTest, ATryOnsSecondFormAttackGivesWayToTheWeaponsOwn) {
  struct {
    int32_t weapon;
    int32_t weaponClass;
    int32_t motion;
    int32_t step;
  } cases[] = {{7930011, 1123, 1123, 21},
               {7930011, 0, 1076, 2},
               {8040000, 1105, 1032, 2},
               {8050000, 0, 1043, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weapon);
    BasicAttackInput in = Weapon(c.weapon, c.weaponClass);
    in.cashShopOpen = true;
    in.secondFormByte = true;
    // The two rolls differ to show which one a row uses: 1076 is 1074 plus the half roll, 1043 is
    // 1040 plus the third roll.
    in.rollHalf = 2;
    in.rollThird = 3;
    const BasicAttackPlan plan = PlanBasicAttack(in);
    EXPECT_EQ(plan.motion, c.motion);
    EXPECT_EQ(plan.step, c.step);
  }
}

// The arguments are element, roll and motion group. Elements 1 to 5 take three ids each from 1500
// in group 1, two each from 1515 in group 2 and one each from 1526 in group 3, where a roll of 9
// changes nothing. Elements 0 and 6 are out of range and give back the bare roll.
TEST(BasicAttackTest, ElementMotionIds) {
  EXPECT_EQ(ElementMotionId(1, 0, 1), 1500);
  EXPECT_EQ(ElementMotionId(5, 2, 1), 1514);
  EXPECT_EQ(ElementMotionId(1, 1, 2), 1516);
  EXPECT_EQ(ElementMotionId(5, 0, 2), 1523);
  EXPECT_EQ(ElementMotionId(1, 9, 3), 1526);
  EXPECT_EQ(ElementMotionId(6, 2, 1), 2);
  EXPECT_EQ(ElementMotionId(0, 3, 2), 3);
}

}  // namespace
}  // namespace vaelmoor
