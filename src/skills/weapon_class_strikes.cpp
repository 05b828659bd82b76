/*
 * Performs strikes whose damage and effects depend on the weapon class. The entry point sends
 * 10204 to its own function and every other id through the table, where one shared run reads the
 * row's fields to vary its steps. Damage gathers in the skill case: first a percentage of the
 * roll, then the class bonus, and after the target tests it is stored as the player's action
 * value. The cooldown, job and readiness tests come before the first write to the player made
 * here, so a use stopped by them leaves no half-filled action.
 */
#include "skills/weapon_class_strikes.h"

#include <algorithm>
#include <array>

#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/stage_item_rules.h"
#include "stage/target_test_port.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"

namespace vaelmoor {
namespace {

// Where the class bonus comes from: kTable reads the bonus table, the other two read the weapon
// class value, and kValueKept also stores the class on the player.
enum class Bonus : uint8_t { kTable, kValue, kValueKept };
// The target test a row runs. The reach forms measure by the player's attack reach, while
// kSplitRange and kFourSlots take their range from the skill's value 2.
enum class Targets : uint8_t {
  kNone,
  kSplitReach,     // T(reach-px, count, 50, -70, 2 / 2)
  kSplitReachOne,  // T(reach-px, 1, 50, -70, 4 / 4)
  kSplitRange,     // T(R(2), count, 50, -70, 1 / 2)
  kMixedReach,     // X(reach-px, count, 150, -150, 0)
  kFarReach,       // 10209 and 11106
  kTwoAnySlots,    // 13207 and 14107
  kFourSlots       // 13203 and 14103
};

// 0 is a real kind B in some rows, so the marker has to be a value outside the kinds in use.
constexpr int16_t kClassKind = -1;  // kind B is the weapon class

struct ClassRow {
  int32_t id = 0;
  bool stepOne = false;  // action step 1 instead of s8(2)
  int16_t kindA = 0;
  int16_t kindB = kClassKind;
  Bonus bonus = Bonus::kTable;
  // The skill value copied into the player's m_fSkillValue; -1 copies nothing and leaves the
  // earlier content in place.
  int8_t valueRow = -1;
  Targets targets = Targets::kNone;
  int8_t skillStep = 1;
};

// Fields a row doesn't name keep the defaults of ClassRow: 10203 gets the class as kind B, the
// table bonus and skill step 1. Rows that name no targets, such as 10504 and 10511, run no target
// test.
constexpr std::array kRows{
    ClassRow{.id = 10203, .kindA = 1207, .targets = Targets::kSplitReach},
    ClassRow{.id = 11104, .kindA = 1207, .targets = Targets::kSplitReach},
    ClassRow{.id = 10209, .kindA = 1216, .targets = Targets::kFarReach},
    ClassRow{.id = 11106, .kindA = 1216, .targets = Targets::kFarReach},
    ClassRow{.id = 10503,
             .kindA = 1400,
             .bonus = Bonus::kValueKept,
             .targets = Targets::kSplitReachOne,
             .skillStep = 21},
    ClassRow{.id = 13502,
             .kindA = 1578,
             .bonus = Bonus::kValueKept,
             .targets = Targets::kSplitReachOne,
             .skillStep = 21},
    ClassRow{.id = 10505,
             .kindA = 1401,
             .bonus = Bonus::kValueKept,
             .targets = Targets::kSplitRange,
             .skillStep = 21},
    ClassRow{.id = 10512,
             .kindA = 1337,
             .kindB = 1338,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .targets = Targets::kSplitRange,
             .skillStep = 22},
    ClassRow{.id = 11512,
             .kindA = 1337,
             .kindB = 1338,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .targets = Targets::kSplitRange,
             .skillStep = 22},
    ClassRow{.id = 13510,
             .kindA = 1819,
             .kindB = 1820,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .targets = Targets::kSplitRange,
             .skillStep = 22},
    ClassRow{.id = 14510,
             .kindA = 1819,
             .kindB = 1820,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .targets = Targets::kSplitRange,
             .skillStep = 22},
    ClassRow{.id = 10504,
             .stepOne = true,
             .kindA = 1407,
             .kindB = 0,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .skillStep = 22},
    ClassRow{.id = 11504,
             .stepOne = true,
             .kindA = 1407,
             .kindB = 0,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .skillStep = 22},
    ClassRow{.id = 13503,
             .stepOne = true,
             .kindA = 1574,
             .kindB = 0,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .skillStep = 22},
    ClassRow{.id = 14503,
             .stepOne = true,
             .kindA = 1574,
             .kindB = 0,
             .bonus = Bonus::kValue,
             .valueRow = 3,
             .skillStep = 22},
    ClassRow{
        .id = 10511, .kindA = 1335, .bonus = Bonus::kValueKept, .valueRow = 3, .skillStep = 21},
    ClassRow{
        .id = 13509, .kindA = 1817, .bonus = Bonus::kValueKept, .valueRow = 3, .skillStep = 21},
    ClassRow{.id = 13506,
             .kindA = 1598,
             .bonus = Bonus::kValueKept,
             .valueRow = 3,
             .targets = Targets::kMixedReach,
             .skillStep = 21},
    ClassRow{.id = 13207, .kindA = 2725, .targets = Targets::kTwoAnySlots},
    ClassRow{.id = 14107, .kindA = 2725, .targets = Targets::kTwoAnySlots},
    ClassRow{.id = 13203, .kindA = 1566, .kindB = 0, .targets = Targets::kFourSlots},
    ClassRow{.id = 14103, .kindA = 1566, .kindB = 0, .targets = Targets::kFourSlots},
};

int32_t SignedCount(const SkillCase& c) {
  // Read as a signed byte, so 128 and above turn negative: 200 becomes -56. The player's state
  // byte is set from the record without this cast.
  return static_cast<int8_t>(RecordMaxTargets(c.record));
}

void RunTargets(SkillCase& c, Targets targets) {
  const int32_t reach = c.info.GetAttackReach();
  const int32_t count = SignedCount(c);
  switch (targets) {
    case Targets::kSplitReach:
      SplitTest(c, reach, count, 50, -70, 2, 2);
      return;
    case Targets::kSplitReachOne:
      SplitTest(c, reach, 1, 50, -70, 4, 4);
      return;
    case Targets::kSplitRange:
      SplitTest(c, RangeOf(c.Value(2)), count, 50, -70, 1, 2);
      return;
    case Targets::kMixedReach:
      MixedTest(c, reach, count, 150, -150, 0);
      return;
    // When players may be fought, a single test runs, and a fitting sub weapon multiplies its
    // reach by 7 (60 becomes 420). Otherwise the player test runs only if the monster test reports
    // no hit, both at plain reach.
    case Targets::kFarReach: {
      TargetTestPort& tests = GetTargetTestPort();
      if (PlayersMayBeFought(c)) {
        tests.HitTestMonstersC(c.player, c.subWeaponFits ? reach * 7 : reach, count, 150, -150, 0);
      } else if (!tests.HitTestMonstersA(c.player, reach, count, 150, -150, 0)) {
        tests.HitTestPlayers(c.player, reach, count, 150, -150, 0);
      }
      return;
    }
    case Targets::kTwoAnySlots:
      // Both slots are tested, whatever the first one returns.
      for (int32_t slot = 0; slot < 2; ++slot)
        RunSlotTest(c, SlotTarget::kAny, reach, count, 150, -150, slot, 6);
      return;
    case Targets::kFourSlots: {
      const int32_t range = RangeOf(c.Value(2));
      // The fallback from monsters to players is decided per slot, so one use can fill some slots
      // with monsters and others with players.
      for (int32_t slot = 0; slot < 4; ++slot) {
        if (PlayersMayBeFought(c)) {
          RunSlotTest(c, SlotTarget::kTarget, range, count, 100, -100, slot, 5);
        } else if (!RunSlotTest(c, SlotTarget::kMonster, range, count, 100, -100, slot, 5)) {
          RunSlotTest(c, SlotTarget::kPlayer, range, count, 100, -100, slot, 5);
        }
      }
      return;
    }
    case Targets::kNone:
      return;
  }
}

void RunClassStrike(SkillCase& c, const ClassRow& row) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0 || !PassesJobTest(c, JobTest::kJob)) return;
  // Set before the readiness test, so a use that stops there still leaves this figure in the case.
  c.damage = PercentOf(c.rollA, c.Value(1));
  if (!IsReady(c, Readiness::kR)) return;
  // 13203 and 14103 never refuse in the class choice and take it after the pending action.
  const bool lateClass = row.targets == Targets::kFourSlots;
  int32_t weaponClass = 0;
  if (!lateClass) {
    weaponClass = ChooseWeaponClass(c);
    // A class of 0 or less ends the use before this function writes to the player.
    if (weaponClass <= 0) return;
  }
  SetActionStep(p, row.stepOne ? 1 : S8(c.Value(2)));
  SetSkillEffectA(p, row.kindA);
  SkillRelayKind(p) = 1;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  if (row.valueRow >= 0) p.m_fSkillValue = c.Value(row.valueRow);
  p.SetPendingAction(c.id(), c.level());
  // The result isn't tested here: the action is already pending, so even 0 or less goes on to the
  // bonus.
  if (lateClass) weaponClass = ChooseWeaponClass(c);
  switch (row.bonus) {
    case Bonus::kTable:
      c.damage += WeaponClassBonusTable(weaponClass);
      break;
    case Bonus::kValueKept:
      p.m_nWeaponClass = weaponClass;
      c.damage += GetWeaponClassValue(weaponClass);
      break;
    case Bonus::kValue:
      c.damage += GetWeaponClassValue(weaponClass);
      break;
  }
  SetSkillEffectB(p, row.kindB == kClassKind ? static_cast<int16_t>(weaponClass) : row.kindB);
  // The tests see the damage with the class bonus already added, and the action value is taken
  // from the case only after them.
  RunTargets(c, row.targets);
  SetActionValue(p, c.damage);
  p.SetSkillStep(row.skillStep);
  MarkPerformed(c);
}

// 10204: its form follows the fitting weapon's item id.
void RunSkill10204(SkillCase& c) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0 || !PassesJobTest(c, JobTest::kJob)) return;
  // The values swap roles compared with the table strikes: value 2 scales the damage, and value 1
  // goes to m_fSkillValue.
  c.damage = PercentOf(c.rollA, c.Value(2));
  // The main weapon wins when both fit. Without a fitting weapon the id is 0, which leads to the
  // plain form below.
  const int32_t weapon = c.mainWeaponFits  ? c.info.Pockets().equipment[0].itemId
                         : c.subWeaponFits ? c.info.Pockets().equipment[21].itemId
                                           : 0;
  if (!IsReady(c, Readiness::kR)) return;
  // Both ends count: 8049999 takes the class form, 8050000 the plain one. Only the class form can
  // still be refused here, when no class is found.
  if (weapon >= 8040000 && weapon <= 8049999) {
    const int32_t weaponClass = ChooseWeaponClass(c);
    if (weaponClass <= 0) return;
    SetActionStep(p, c.info.Combat().attackReach);
    SetSkillEffectA(p, 1209);
    SkillRelayKind(p) = 1;
    p.SetSkillStateByte(RecordMaxTargets(c.record));
    p.SetPendingAction(c.id(), c.level());
    p.m_fSkillValue = c.Value(1);
    c.damage += WeaponClassBonusTable(weaponClass);
    SetSkillEffectB(p, static_cast<int16_t>(weaponClass));
    SplitTest(c, c.info.GetAttackReach(), SignedCount(c), 50, -70, 1, 2);
    SetActionValue(p, c.damage);
    p.SetSkillStep(1);
  } else {
    // The plain form chooses no weapon class and tests no targets; its damage stays the bare
    // percentage and kind B is 0.
    SetActionStep(p, c.info.Combat().attackReach);
    SetSkillEffectA(p, 1208);
    SetSkillEffectB(p, 0);
    SkillRelayKind(p) = 1;
    p.SetSkillStateByte(RecordMaxTargets(c.record));
    p.SetPendingAction(c.id(), c.level());
    p.SetSkillStep(1);
    SetActionValue(p, c.damage);
    p.m_fSkillValue = c.Value(1);
  }
  MarkPerformed(c);
}

}  // namespace

bool PerformWeaponClassStrike(SkillCase& c) {
  // 10204 has no row in the table, so it must be caught before the search, which would return
  // false for it.
  if (c.id() == 10204) {
    RunSkill10204(c);
    return true;
  }
  const auto found = std::find_if(kRows.begin(), kRows.end(),
                                  [&](const ClassRow& row) { return row.id == c.id(); });
  if (found == kRows.end()) return false;
  RunClassStrike(c, *found);
  // True says that the id was found, not that the strike went through.
  return true;
}

}  // namespace vaelmoor
