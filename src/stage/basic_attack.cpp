/*
 * Turns a snapshot of the character into one attack plan, keeping no state and rolling no dice:
 * the rolls arrive in the input. PlanBasicAttack tests its cases in a fixed order and returns from
 * the first that applies, so the order decides which rule wins. A branch writes only the fields it
 * cares about, and a -1 left in the plan means that nothing was chosen.
 */
#include "stage/basic_attack.h"

#include "core/id_bands.h"
#include "stage/stage_item_rules.h"

namespace vaelmoor {
namespace {

bool IsCostumeAttackItem(int32_t id) {
  return id == 7410002 || id == 7410010;
}

bool IsShooterWeapon(int32_t w) {
  return InBand(w, 7930011, 7939999);
}

bool IsBranchFWeapon(int32_t w) {
  return InBand(w, 8040000, 8049999) || InBand(w, 18040000, 18049999) || w == 9300011 ||
         w == 9300031;
}

bool IsBranchGWeapon(int32_t w) {
  return InBand(w, 8050000, 8069999) || InBand(w, 18050000, 18069999);
}

// Leaves targets, weapon class and equip code alone, so a caller can lay this over a half-filled
// plan and still overwrite parts of it afterwards.
void SecondFormAttack(const BasicAttackInput& in, BasicAttackPlan& plan) {
  plan.motion = in.rollHalf == 1 ? 1075 : 1076;
  plan.flag = 1;
  plan.setValue = true;
  plan.step = in.rollHalf;
}

// Against players where the map allows it (the nearest monster), else the first monster, then
// a player.
void MeleeTargets(const BasicAttackInput& in, BasicAttackPlan& plan) {
  plan.targets =
      in.canAttackPlayer ? AttackTargets::kMonstersB : AttackTargets::kMonstersAThenPlayers;
  plan.targetMode = in.canAttackPlayer ? 1 : 0;
}

// With base 1000 and a roll of 2 the motion is 1002 and the step 2.
void PlainAttack(const BasicAttackInput& in, BasicAttackPlan& plan, int32_t base) {
  plan.setValue = true;
  plan.motion = base + in.rollThird;
  plan.step = in.rollThird;
}

// The first two branches: no weapon but a costume weapon (shop closed), and the shop's try-on.
bool IsCostumeAttack(const BasicAttackInput& in) {
  return !in.cashShopOpen && in.weapon <= 0 && in.costumeWeapon > 0;
}

bool IsTrialAttack(const BasicAttackInput& in) {
  return in.cashShopOpen && in.cashShopTrialItem > 0;
}

}  // namespace

// Uses the same two tests as the first branches of PlanBasicAttack; a change to their order there
// has to be matched here.
bool BasicAttackStartsWithinDelay(const BasicAttackInput& in) {
  return in.battleMap && !IsCostumeAttack(in) && !IsTrialAttack(in);
}

int32_t ElementMotionId(int32_t element, int32_t variant, int32_t family) {
  if (element < 1 || element > 5) return variant;
  // With variants from 1 the families sit side by side without overlap: family 1 covers 1501 to
  // 1515 (three variants per element), family 2 covers 1516 to 1525 (two per element) and family
  // 3, which ignores the variant, 1526 to 1530.
  switch (family) {
    case 1:
      return 1500 + 3 * (element - 1) + variant;
    case 2:
      return 1515 + 2 * (element - 1) + variant;
    case 3:
      return 1525 + element;
    default:
      return variant;
  }
}

int32_t WeaponClassBonusTable(int32_t c) {
  static constexpr int32_t kBonus[] = {2, 4, 6,  8,  11, 14, 17, 21, 25, 30,
                                       0, 0, 35, 41, 47, 54, 61, 69, 78, 88};
  // The band check also guards the index: the table has exactly 20 entries, so 1101 reads 2 and
  // 1120 reads 88.
  return InBand(c, 1101, 1120) ? kBonus[c - 1101] : 0;
}

BasicAttackPlan PlanBasicAttack(const BasicAttackInput& in) {
  BasicAttackPlan plan;
  plan.attack = true;
  plan.value = in.value;
  const int32_t w = in.weapon;
  if (IsCostumeAttack(in)) {
    // No motion is chosen here and setValue stays false; only the step tells the two costume
    // attacks apart.
    plan.step = IsCostumeAttackItem(in.costumeWeapon) && !in.secondForm ? 21 : in.rollThird;
    return plan;
  }
  if (IsTrialAttack(in)) {
    if (IsShooterWeapon(w) && in.trialItemAllowed) {
      plan.prepare = true;
      plan.flag = 1;
      plan.motion = plan.equipCode = in.equipMotionCode;
      plan.weaponClass = in.weaponClass;
      plan.targets = AttackTargets::kMonstersAThenPlayers;
      plan.targetMode = 4;
      plan.step = 21;
    } else if (!IsShooterWeapon(w) && IsCostumeAttackItem(in.cashShopTrialItem)) {
      plan.step = 21;
    } else {
      PlainAttack(in, plan, 1000);
    }
    return plan;
  }
  // These maps ignore the weapon in hand, so this has to come before the weapon branches. The
  // second form counts on the battle map only, not on the tutorial map.
  if (in.battleMap || in.firstTutorialMap) {
    plan.prepare = true;
    plan.weaponClass = 0;
    plan.flag = 0;
    if (in.battleMap && in.secondForm)
      SecondFormAttack(in, plan);
    else
      PlainAttack(in, plan, 1000);
    return plan;
  }
  const bool previewSecondForm = in.cashShopOpen && in.secondFormByte;
  // The try-on's second-form attack stands only where the weapon's own attack does not follow.
  if (!in.secondForm && IsShooterWeapon(w)) {
    plan.prepare = true;
    if (previewSecondForm) SecondFormAttack(in, plan);
    // Without a class the plan ends here: prepared, but with no targets and no motion other than
    // the try-on's.
    if (in.weaponClass <= 0) return plan;
    plan.equipCode = plan.weaponClass = in.weaponClass;
    plan.value = in.value + GetWeaponClassValue(in.weaponClass);
    plan.targets =
        in.canAttackPlayer ? AttackTargets::kMonstersB : AttackTargets::kMonstersAThenPlayers;
    plan.targetMode = 4;
    plan.flag = 1;
    plan.setValue = true;
    // An element weapon with element 2 gets 1527 here; a plain one uses its class number as the
    // motion.
    plan.motion = in.elementWeapon ? ElementMotionId(in.element, 0, 3) : in.weaponClass;
    plan.step = 21;
    return plan;
  }
  if (!in.secondForm && IsBranchFWeapon(w)) {
    plan.prepare = true;
    // Set before the class check, so this weapon keeps its reach of 9 even when the plan ends on
    // the next line.
    if (w == 9300031) plan.reach = 9;
    if (in.weaponClass <= 0) return plan;
    const int32_t q = in.equipMotionCode > 0 ? in.equipMotionCode : 0;
    const int32_t c = in.weaponClass;
    plan.equipCode = c;
    // These two classes have a fixed attack worth 0 that runs no target test.
    if (c == 1111 || c == 1112) {
      plan.value = 0;
      plan.setValue = true;
      plan.motion = 1032;
      plan.weaponClass = c;
      plan.flag = 1;
      plan.step = 2;
      return plan;
    }
    plan.value = in.value + WeaponClassBonusTable(c);
    // The ammunition class goes through only with the shop closed, the second-form byte clear and
    // no motion code; otherwise the motion code replaces it, even when that is 0.
    plan.weaponClass = !in.cashShopOpen && !in.secondFormByte && q == 0 ? c : q;
    MeleeTargets(in, plan);
    if (previewSecondForm) SecondFormAttack(in, plan);
    plan.flag = 1;
    plan.motion =
        in.elementWeapon ? ElementMotionId(in.element, in.rollHalf, 2) : 1030 + in.rollHalf;
    plan.setValue = true;
    plan.step = in.rollHalf;
    return plan;
  }
  if (!in.secondForm && IsBranchGWeapon(w)) {
    plan.prepare = true;
    plan.flag = 1;
    MeleeTargets(in, plan);
    if (previewSecondForm) SecondFormAttack(in, plan);
    plan.weaponClass = 1463;
    plan.setValue = true;
    plan.motion =
        in.elementWeapon ? ElementMotionId(in.element, in.rollThird, 1) : 1040 + in.rollThird;
    plan.step = in.rollThird;
    return plan;
  }
  plan.prepare = true;
  plan.weaponClass = 0;
  plan.flag = 0;
  if (in.secondForm) {
    // Without a fitting item in slot 17 the second form still attacks, but with motion -1 and no
    // value handed over.
    if (InBand(in.slot17Item, 8000001, 8004999)) {
      SecondFormAttack(in, plan);
    } else {
      plan.flag = 1;
      plan.step = in.rollHalf;
    }
    return plan;
  }
  if (previewSecondForm) {
    SecondFormAttack(in, plan);
    return plan;
  }
  // The base picks a block of three motions by weapon band: weapon 8030005 with a roll of 3 gives
  // 1023, a weapon outside the bands 1003.
  int32_t base = 1000;
  if (InBand(w, 8030001, 8039999) || InBand(w, 18030011, 18039605)) base = 1020;
  if (InBand(w, 7940011, 7949999) || InBand(w, 7910000, 7919999) || InBand(w, 17940000, 17949999) ||
      InBand(w, 17950000, 17959999))
    base = 1070;
  plan.setValue = true;
  plan.motion =
      in.elementWeapon ? ElementMotionId(in.element, in.rollThird, 1) : base + in.rollThird;
  plan.step = in.rollThird;
  return plan;
}

}  // namespace vaelmoor
