/*
 * Carries out one strike described by a row: it tests whether the use is allowed, computes damage,
 * writes the pending action, looks for targets and finally sets the player's skill state. The
 * row's fields select a branch in each helper, and the shown helpers keep no state of their own;
 * what passes between steps lives in the SkillCase and on the player. The order matters, because
 * the target test can read the action step and skill state byte that the pending action has just
 * written. A refusal ends the run with false before any pending action is written.
 */
#include "skills/line_strike.h"

#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_item_rules.h"
#include "stage/target_test_port.h"
#include "state/own_combat.h"

namespace vaelmoor {
namespace {

using Row = LineStrikeRow;

void ComputeDamage(SkillCase& c, const Row& row) {
  switch (row.roll) {
    case Row::Roll::kNone:
      // Leaves c.damage as the caller set it, so a class addition or the action value would build
      // on that.
      return;
    case Row::Roll::kA:
      c.damage = PercentOf(c.rollA, c.Value(row.rollRow));
      return;
    case Row::Roll::kB:
      c.damage = PercentOf(c.rollB, c.Value(row.rollRow));
      return;
    case Row::Roll::kABonus33403:
      c.damage = PercentWithBonus(c.rollA, c.Value(row.rollRow), GetSkill33403Bonus(c.stage));
      return;
  }
}

bool Ready(SkillCase& c, const Row& row) {
  // The sign of motion selects the test: a negative value refuses motions 25 and 26, a positive
  // one refuses that motion, and 0 tests none. Motion 0 therefore cannot be named as a refused
  // motion.
  if (row.motion < 0 && InMotion25Or26(c.player)) return false;
  if (row.motion > 0 && InMotion(c.player, row.motion)) return false;
  return IsReady(c, row.readiness);
}

// The class of the use, or 0 when the member refuses for want of one.
int32_t ClassOf(SkillCase& c, const Row& row) {
  return row.weaponClass == Row::Class::kNone ? 0 : ChooseWeaponClass(c);
}

int32_t ClassAddition(const Row& row, int32_t weaponClass) {
  switch (row.weaponClass) {
    case Row::Class::kBonus:
      return WeaponClassBonusTable(weaponClass);
    case Row::Class::kBonus50:
      // Class 50 gets a flat 50 in place of its table entry; other classes use the table as kBonus
      // does.
      return weaponClass == 50 ? 50 : WeaponClassBonusTable(weaponClass);
    case Row::Class::kValue:
      return GetWeaponClassValue(weaponClass);
    case Row::Class::kNone:
    case Row::Class::kChooseOnly:
      return 0;
  }
  return 0;
}

int16_t ActionStepOf(const SkillCase& c, const Row& row) {
  switch (row.step) {
    case Row::Step::kUnchanged:
    case Row::Step::kConst:
      return row.stepArg;
    case Row::Step::kInt:
      // Signed, so values from 128 to 255 turn negative; 200 gives -56. A range taken from the
      // step reads the low byte unsigned and sees 200 again.
      return S8(c.Value(row.stepArg));
    case Row::Step::kU8:
      return U8(c.Value(row.stepArg));
    case Row::Step::kU16:
      return static_cast<int16_t>(U16(c.Value(row.stepArg)));
    case Row::Step::kReach:
      return c.info.Combat().attackReach;
    case Row::Step::kRange16:
      return static_cast<int16_t>(static_cast<uint16_t>(RangeOf(c.Value(row.stepArg)) & 0xFFFF));
  }
  return 0;
}

int32_t RangeFor(const SkillCase& c, const Row& row) {
  // A fixed range comes first and wins over the dash rule as well.
  if (row.fixedRange > 0) return row.fixedRange;
  if (row.test == Row::Test::kForm && row.form == TargetForm::kDash) {
    // A dash reaches 120 beyond its 50-unit steps: a step or value of 4 gives 4 x 50 + 120 = 320.
    return (row.dash == Row::DashRange::kStep ? ActionStepRange(c.player)
                                              : S8(c.Value(row.rangeRow)) * 50) +
           120;
  }
  return RangeOf(c.Value(row.rangeRow));
}

void RunTest(SkillCase& c, const Row& row) {
  const int32_t max = RecordMaxTargets(c.record);
  switch (row.test) {
    case Row::Test::kNone:
      return;
    case Row::Test::kForm:
      RunTargetForm(c, row.form, RangeFor(c, row));
      return;
    // Written out because MixedTest takes a single mode, while this test needs mode 2 where
    // players may be fought and mode 0 elsewhere.
    case Row::Test::kGm0: {
      const int32_t range = RangeFor(c, row);
      TargetTestPort& tests = GetTargetTestPort();
      if (PlayersMayBeFought(c)) {
        tests.HitTestMonstersC(c.player, range, max, 50, -70, 2);
      } else if (!tests.HitTestMonstersA(c.player, range, max, 50, -70, 0)) {
        tests.HitTestPlayers(c.player, range, max, 50, -70, 0);
      }
      return;
    }
    case Row::Test::kStepReach:
      SplitTest(c, ActionStepRange(c.player), max, 50, -70, 2, 2);
      return;
  }
}

void SetPending(SkillCase& c, const Row& row, int32_t weaponClass) {
  jObject_MyPlayer& p = c.player;
  // Written before the target test, since forms such as kH, kReach and kS derive their range from
  // it.
  if (row.step != Row::Step::kUnchanged) SetActionStep(p, ActionStepOf(c, row));
  if (!row.kindAKept) SetSkillEffectA(p, row.kindA);
  SetSkillEffectB(p, row.classAsKindB ? static_cast<int16_t>(weaponClass) : row.kindB);
  // 0xFF means keep the present relay kind, so a row cannot set 0xFF itself.
  if (row.relayKind != 0xFF) SkillRelayKind(p) = row.relayKind;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  p.SetPendingAction(c.id(), c.level());
  if (row.valueRow >= 0) {
    const float value = c.Value(row.valueRow);
    // With valueWhole the fraction is dropped, 7.9 becoming 7.0. A negative valueRow skips this
    // and keeps the earlier skill value.
    p.m_fSkillValue = row.valueWhole ? static_cast<float>(TruncToInt(value)) : value;
  }
}

}  // namespace

int32_t PercentWithBonus(int32_t roll, float value, int32_t bonus) {
  // The bonus adds percentage points: roll 200, value 150 and bonus 20 give 200 x 1.7 = 340, not
  // 150 percent raised by a fifth.
  const auto factor =
      static_cast<float>((static_cast<double>(bonus) + static_cast<double>(value)) / 100.0);
  return TruncToInt(static_cast<double>(roll) * static_cast<double>(factor));
}

bool RunLineStrike(SkillCase& c, const LineStrikeRow& row) {
  jObject_MyPlayer& p = c.player;
  if (row.cooldown && Cooldown(c.skill) > 0) return false;
  if (!PassesJobTest(c, row.job)) return false;
  // Set ahead of the readiness test, so a use refused for readiness has set it already, while one
  // refused for cool-down or job has not.
  if (row.fastRun) c.stage.Combat().FastRun = 1;
  int32_t weaponClass = 0;
  const bool classed = row.weaponClass != Row::Class::kNone;
  // The two orders differ in what a refusal leaves behind: with readiness first c.damage is
  // untouched, otherwise it is already computed. In both, the class is chosen after readiness,
  // because choosing it may use up ammunition.
  if (row.readinessFirst) {
    if (!Ready(c, row)) return false;
    weaponClass = ClassOf(c, row);
    if (classed && weaponClass <= 0) return false;
    ComputeDamage(c, row);
  } else {
    ComputeDamage(c, row);
    if (!Ready(c, row)) return false;
    weaponClass = ClassOf(c, row);
    if (classed && weaponClass <= 0) return false;
  }
  if (classed) {
    c.damage += ClassAddition(row, weaponClass);
    if (row.keepClass) p.m_nWeaponClass = weaponClass;
  }
  SetPending(c, row, weaponClass);
  // Entry 0 of the linked ids is filled before the target test runs, so a value written after the
  // test would not be there for it.
  if (row.entry == Row::Entry::kConst) p.SetLinkedId(0, row.entryArg);
  if (row.entry == Row::Entry::kValueTimes50)
    p.SetLinkedId(0, static_cast<int16_t>(S8(c.Value(row.entryArg)) * 50));
  RunTest(c, row);
  // Zeroing takes precedence over storing the damage; with neither flag the old action value
  // stays.
  if (row.zeroActionValue) {
    SetActionValue(p, 0);
  } else if (row.actionValue) {
    SetActionValue(p, c.damage);
  }
  // A step of 0 is written like any other; only a negative one leaves the player's skill step
  // alone.
  if (row.skillStep >= 0) p.SetSkillStep(row.skillStep);
  if (row.actState > 0) SkillActState(p) = row.actState;
  if (row.relayFlag) SkillRelayFlag(p) = 1;
  MarkPerformed(c);
  return true;
}

}  // namespace vaelmoor
