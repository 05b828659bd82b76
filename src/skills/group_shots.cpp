/*
 * Carries out the steps that the table rows of skill groups 5 and 6 have in common. A row's enum
 * values select one branch in each helper, and RunGroupShot calls the helpers in a fixed order:
 * all refusals first, then the action, the target test and the end. The damage travels in the
 * SkillCase, where the weapon test may still raise it before it is handed to the player.
 * StartGroupStance is the shorter way for stances, without damage or target test.
 */
#include "skills/group_shots.h"

#include "stage/my_stage.h"
#include "stage/stage_item_rules.h"
#include "stage/target_test_port.h"

namespace vaelmoor {
namespace {

using Req = GroupShot::Req;
using Roll = GroupShot::Roll;
using Motion = GroupShot::Motion;
using Weapon = GroupShot::Weapon;
using Test = GroupShot::Test;

// A weapon class and a damage bonus that happen to be equal; change them separately.
constexpr int32_t kSpecialAmmoClass = 50;
constexpr int32_t kSpecialAmmoBonus = 50;

bool Passes(const SkillCase& c, Req req) {
  switch (req) {
    case Req::kJ:
      return JobByte(c.info) == RecordJob(c.record);
    case Req::kG1:
      return JobLineByte(c.info) == RecordJobLine(c.record);
    case Req::kG2:
      return JobLine2Byte(c.info) == RecordJobLine2(c.record);
    case Req::kG3:
      return JobLine3Byte(c.info) == RecordJobLine3(c.record);
  }
  return false;
}

int32_t Damage(const SkillCase& c, Roll roll) {
  switch (roll) {
    case Roll::kA:
      return PercentOf(c.rollA, c.Value(1));
    case Roll::kB:
      return PercentOf(c.rollB, c.Value(1));
    case Roll::kABonus:
      // The bonus joins the percentage before it is applied, so it grows with the roll and is no
      // flat addition.
      return PercentOf(c.rollA, c.Value(1) + static_cast<float>(GetSkill33403Bonus(c.stage)));
  }
  return 0;
}

// True means the motion forbids the skill.
bool MotionRefuses(const jObject_MyPlayer& p, Motion motion) {
  switch (motion) {
    case Motion::kAny:
      return false;
    case Motion::k25Or26:
      return InMotion25Or26(p);
    case Motion::k8:
      return InMotion(p, 8);
  }
  return false;
}

// The class of the fitting weapon with use flag `use`; 0 refuses (no fitting weapon, or 0 or
// below).
int32_t WeaponClassOf(SkillCase& c, int32_t use) {
  int32_t weaponClass = 0;
  // The main weapon has priority: if it fits but yields no class, the use is refused without
  // trying the sub weapon.
  if (c.mainWeaponFits) {
    weaponClass = c.info.GetWeaponClassFor(1, use);
  } else if (c.subWeaponFits) {
    weaponClass = c.info.GetWeaponClass(use);
  }
  return weaponClass > 0 ? weaponClass : 0;
}

// False when the weapon test refuses; otherwise adds the row's bonus to the damage.
bool WeaponPasses(SkillCase& c, Weapon weapon) {
  if (weapon == Weapon::kNone) return true;
  const int32_t weaponClass = WeaponClassOf(c, weapon == Weapon::kW1Bonus ? 1 : 0);
  if (weaponClass == 0) return false;
  switch (weapon) {
    case Weapon::kW1Bonus:
      c.damage +=
          weaponClass == kSpecialAmmoClass ? kSpecialAmmoBonus : WeaponClassBonusTable(weaponClass);
      break;
    case Weapon::kW0Bonus:
      c.damage += WeaponClassBonusTable(weaponClass);
      break;
    case Weapon::kW0Value:
      c.damage += GetWeaponClassValue(weaponClass);
      break;
    default:
      break;
  }
  return true;
}

int32_t StepRangeTimes(const jObject_MyPlayer& p, int32_t factor) {
  // Only the low byte of the player's action step counts: at step 3, factor 100 gives 300 and
  // factor 50 gives 150.
  return static_cast<int32_t>(static_cast<uint8_t>(p.m_wActionStep & 0xFF)) * factor;
}

void SortedMonstersThenPlayers(SkillCase& c, int32_t rangeM, int32_t rangeP, int32_t count) {
  TargetTestPort& tests = GetTargetTestPort();
  // Players are tested only when the monster test reports no hit.
  if (!tests.HitTestMonstersSorted(c.player, rangeM, count, 100, -100))
    tests.HitTestPlayersSorted(c.player, rangeP, count, 100, -100);
}

void RunTest(SkillCase& c, Test test) {
  const int32_t range = DefaultFormRange(c);
  const int32_t max = RecordMaxTargets(c.record);
  switch (test) {
    case Test::kS:
      RunTargetForm(c, TargetForm::kS, range);
      return;
    case Test::kS100:
      // Where players may be fought, one combined test with a single target is used; otherwise the
      // monsters' range is twice the players'.
      if (PlayersMayBeFought(c)) {
        GetTargetTestPort().HitTestAllSorted(c.player, range, 1, 100, -100);
      } else {
        SortedMonstersThenPlayers(c, StepRangeTimes(c.player, 100), StepRangeTimes(c.player, 50),
                                  GetSkillStateByte(c.player));
      }
      return;
    case Test::kF:
      RunTargetForm(c, TargetForm::kF2, range);
      return;
    case Test::kF0:
      RunTargetForm(c, TargetForm::kF0, range);
      return;
    case Test::kM:
      if (PlayersMayBeFought(c)) {
        GetTargetTestPort().HitTestMonstersB(c.player, range, max, 50, -70, 1);
      } else {
        SortedMonstersThenPlayers(c, range, range, max);
      }
      return;
    case Test::kD3:
      c.player.SetLinkedId(0, 100);
      SplitTest(c, 220, 1, 100, -100, 3, 3);
      return;
    case Test::kC1:
      MixedTest(c, range, 1, 50, -70, 2);
      return;
    case Test::kN:
      return;
  }
}

}  // namespace

void RunGroupShot(SkillCase& c, const GroupShot& row) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0 || !Passes(c, row.req)) return;
  c.damage = Damage(c, row.roll);
  // This refusal shows a notice, so its place before the readiness test means that the notice can
  // appear even when the player is not ready.
  if (row.zone && PropertyInventoryRefuses(c)) return;
  if (!IsReady(c, row.ready) || MotionRefuses(p, row.motion)) return;
  // Last of the refusals, because use flag 1 may use up an item: a use refused earlier costs none.
  // It also has to run before SetActionValue, as it adds to the damage.
  if (!WeaponPasses(c, row.weapon)) return;
  const int16_t step =
      row.stepRow == GroupShot::kFixedStepOne ? int16_t{1} : int16_t{U8(c.Value(row.stepRow))};
  SetPendingSkill(c, step, row.kindA, row.kindB, 1);
  if (row.keptRow != GroupShot::kNoKeptValue) p.m_fSkillValue = c.Value(row.keptRow);
  SetActionValue(p, c.damage);
  RunTest(c, row.test);
  if (row.end == GroupShot::kActTwo) {
    SkillActState(p) = 2;
  } else {
    p.SetSkillStep(row.end);
  }
  // Reached only when nothing refused; the refusals above return without marking the use.
  MarkPerformed(c);
}

void StartGroupStance(SkillCase& c, GroupShot::Req req, uint8_t blocking, int16_t kindA) {
  if (Cooldown(c.skill) > 0 || !Passes(c, req) || blocking != 0) return;
  if (!IsReady(c, Readiness::kR0)) return;
  SkillActState(c.player) = 2;
  // Step 0 and no second kind; the last argument is 2 here, where the shots pass 1.
  SetPendingSkill(c, 0, kindA, 0, 2);
  MarkPerformed(c);
}

}  // namespace vaelmoor
