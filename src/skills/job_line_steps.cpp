/*
 * Holds the building blocks that skill cases call in sequence: number conversions, the tests that
 * can refuse a use, the writing of the pending action and the target tests. The conversions narrow
 * table values in one fixed way, and damage, ranges and action steps are built on them. The target
 * tests choose their calls by whether players may be fought on the stage, and go through the
 * target test port. Some target forms read the action step and the skill state byte back from the
 * player, so the pending action must be written before such a form runs.
 */
#include "skills/job_line_steps.h"

#include <cmath>
#include <limits>

#include "gui/notice_lines.h"
#include "skills/dialog_rules_port.h"
#include "stage/basic_attack.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/target_test_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

int32_t TruncToInt(double value) {
  const double whole = std::trunc(value);
  // NaN fails both comparisons, so the negated test sends it to the fallback. Written as two
  // out-of-range tests it would slip through to the cast, which is undefined for it.
  if (!(whole >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
        whole <= static_cast<double>(std::numeric_limits<int32_t>::max())))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

int8_t S8(float value) {
  // Out-of-range input arrives as INT32_MIN, whose low byte is 0, so it gives 0 here and in U8.
  return static_cast<int8_t>(static_cast<uint8_t>(TruncToInt(value) & 0xFF));
}

uint8_t U8(float value) {
  return static_cast<uint8_t>(TruncToInt(value) & 0xFF);
}

uint16_t U16(float value) {
  // Wraps instead of clamping: 70000 gives 4464.
  return static_cast<uint16_t>(TruncToInt(value) & 0xFFFF);
}

float DamageFactor(float value) {
  // Narrowing to float can cost a point later. A value of 70 becomes about 0.69999999, and
  // PercentOf with roll 100 then truncates 69.999999 to 69, so dividing in double throughout would
  // change damage.
  return static_cast<float>(static_cast<double>(value) / 100.0);
}

int32_t PercentOf(int32_t roll, float value) {
  return TruncToInt(static_cast<double>(roll) * static_cast<double>(DamageFactor(value)));
}

int32_t RangeOf(float value) {
  // Fractions count before the cut: 4.5 gives 225.
  return TruncToInt(static_cast<double>(value) * 50.0);
}

bool PassesJobTest(const SkillCase& c, JobTest test) {
  switch (test) {
    case JobTest::kNone:
      return true;
    case JobTest::kJob:
      return RecordJob(c.record) == JobByte(c.info);
    case JobTest::kJobLine:
      return JobLineByte(c.info) == RecordJobLine(c.record);
    case JobTest::kJobLineAndGrade:
      // The info's grade must be exactly one below the record's: a record grade of 3 passes an
      // info grade of 2 and refuses 1 and 3.
      return JobLineByte(c.info) == RecordJobLine(c.record) &&
             JobGradeByte(c.info) == RecordJobGrade(c.record) - 1;
  }
  return false;
}

bool IsReady(SkillCase& c, Readiness form) {
  jObject_MyPlayer& p = c.player;
  // These two hold for all forms. A skill that leaves a non-zero skill step or skill act state
  // behind therefore blocks the next use until both are back at 0.
  if (p.GetSkillStep() != 0 || SkillActState(p) != 0) return false;
  if (form == Readiness::kR && p.GetActState() == 2) return false;
  if (form == Readiness::kR0 && p.GetActState() != 0) return false;
  return p.m_nHitState == 0 && p.GetLockState() == 0;
}

bool InMotion(const jObject_MyPlayer& player, int32_t motion) {
  return player.GetMotion() == motion;
}

bool InMotion25Or26(const jObject_MyPlayer& player) {
  return InMotion(player, 25) || InMotion(player, 26);
}

int32_t ChooseWeaponClass(SkillCase& c) {
  int32_t weaponClass = 0;
  // The main weapon decides alone when it fits. If its class comes out as 0 the use is refused,
  // and the second weapon is not asked even if it fits too.
  if (c.mainWeaponFits) {
    weaponClass = c.info.GetWeaponClassFor(1, 0);
  } else if (c.subWeaponFits) {
    weaponClass = c.info.GetWeaponClass(0);
  }
  return weaponClass > 0 ? weaponClass : 0;
}

// Overwrites each of these fields without condition and leaves m_fSkillValue as it was; use the
// longer overload when the skill has a value of its own.
void SetPendingSkill(SkillCase& c, int16_t step, int16_t kindA, int16_t kindB, uint8_t relay) {
  SetActionStep(c.player, step);
  SetSkillEffectA(c.player, kindA);
  SetSkillEffectB(c.player, kindB);
  SkillRelayKind(c.player) = relay;
  c.player.SetSkillStateByte(RecordMaxTargets(c.record));
  c.player.SetPendingAction(c.id(), c.level());
}

void SetPendingSkill(SkillCase& c, int16_t step, int16_t kindA, int16_t kindB, uint8_t relay,
                     float value) {
  SetPendingSkill(c, step, kindA, kindB, relay);
  c.player.m_fSkillValue = value;
}

bool PlayersMayBeFought(const SkillCase& c) {
  return CanAttackPlayer(c.stage);
}

// The outcome of the tests is not handed back, so a caller cannot learn from here whether a target
// was taken.
void SplitTest(SkillCase& c, int32_t range, int32_t count, int32_t a, int32_t b, int32_t modeP,
               int32_t modeM) {
  TargetTestPort& tests = GetTargetTestPort();
  if (PlayersMayBeFought(c)) {
    tests.HitTestMonstersB(c.player, range, count, a, b, modeP);
  } else if (!tests.HitTestMonstersA(c.player, range, count, a, b, modeM)) {
    tests.HitTestPlayers(c.player, range, count, a, b, modeM);
  }
}

void MixedTest(SkillCase& c, int32_t range, int32_t count, int32_t a, int32_t b, int32_t mode) {
  TargetTestPort& tests = GetTargetTestPort();
  if (PlayersMayBeFought(c)) {
    // Unlike SplitTest, one mode serves all three calls, and the test for places where players may
    // be fought is variant C instead of B.
    tests.HitTestMonstersC(c.player, range, count, a, b, mode);
  } else if (!tests.HitTestMonstersA(c.player, range, count, a, b, mode)) {
    tests.HitTestPlayers(c.player, range, count, a, b, mode);
  }
}

void SortedTest(SkillCase& c, int32_t rangeP, int32_t rangeM, int32_t countM, int32_t a,
                int32_t b) {
  TargetTestPort& tests = GetTargetTestPort();
  if (PlayersMayBeFought(c)) {
    // The count is fixed at 1 here; countM applies only to the two tests in the other branch.
    tests.HitTestAllSorted(c.player, rangeP, 1, a, b);
  } else if (!tests.HitTestMonstersSorted(c.player, rangeM, countM, a, b)) {
    tests.HitTestPlayersSorted(c.player, rangeM, countM, a, b);
  }
}

int32_t ActionStepRange(const jObject_MyPlayer& player) {
  // Just the low byte counts, so the range lies between 0 and 12750: step 260 has low byte 4 and
  // gives 200, and step -56 reads as 200 and gives 10000.
  return static_cast<int32_t>(static_cast<uint8_t>(player.m_wActionStep & 0xFF)) * 50;
}

bool RunSlotTest(SkillCase& c, SlotTarget test, int32_t range, int32_t count, int32_t a, int32_t b,
                 int32_t slot, int32_t mode) {
  // Checked before the port is asked, so that no slot index outside the player's linked ids
  // reaches it.
  if (slot < 0 || slot >= jObject_MyPlayer::kLinkedIds) return false;
  TargetTestPort& tests = GetTargetTestPort();
  switch (test) {
    case SlotTarget::kMonster:
      return tests.HitTestMonsterIntoSlot(c.player, range, count, a, b, slot, mode);
    case SlotTarget::kPlayer:
      return tests.HitTestPlayerIntoSlot(c.player, range, count, a, b, slot, mode);
    case SlotTarget::kTarget:
      return tests.HitTestTargetIntoSlot(c.player, range, count, a, b, slot, mode);
    case SlotTarget::kAny:
      return tests.HitTestAnyIntoSlot(c.player, range, count, a, b, slot, mode);
  }
  return false;
}

void SkillNotice(int32_t textId, uint32_t red, uint32_t green, uint32_t blue, int32_t lifetime) {
  MainNoticeLines.AddLine(StringText(textId), red, green, blue, lifetime);
}

bool PropertyInventoryRefuses(SkillCase& c) {
  const int32_t busy = GetDialogRulesPort().PropertyInventoryBusy();
  // Any answer other than 1 or 2 lets the use go on, with no notice and no change to the player.
  if (busy != 1 && busy != 2) return false;
  SkillNotice(busy == 1 ? 1082015 : 1080042, 0, 255, 0, 1000);
  // IsReady refuses while the skill act state is not 0, so leaving it set after this refusal would
  // block later skills too.
  SkillActState(c.player) = 0;
  return true;
}

int32_t DefaultFormRange(const SkillCase& c) {
  return RangeOf(c.Value(2));
}

void RunTargetForm(SkillCase& c, TargetForm form, int32_t range) {
  const int32_t max = RecordMaxTargets(c.record);
  switch (form) {
    case TargetForm::kF2:
      SplitTest(c, range, max, 50, -70, 1, 2);
      return;
    case TargetForm::kF0:
      SplitTest(c, range, max, 50, -70, 1, 0);
      return;
    case TargetForm::kF1:
      SplitTest(c, range, max, 50, -70, 1, 1);
      return;
    case TargetForm::kG:
      MixedTest(c, range, 1, 50, -70, 2);
      return;
    case TargetForm::kGm:
      MixedTest(c, range, max, 50, -70, 2);
      return;
    // Ignores the given range and uses the info's attack reach, with one target.
    case TargetForm::kK:
      SplitTest(c, c.info.GetAttackReach(), 1, 50, -70, 2, 2);
      return;
    case TargetForm::kH:
      MixedTest(c, ActionStepRange(c.player), 1, 150, -150, 1);
      return;
    case TargetForm::kReach:
      SplitTest(c, ActionStepRange(c.player), max, 100, -100, 2, 2);
      return;
    case TargetForm::kW:
      SplitTest(c, range, 1, 100, -100, 3, 3);
      return;
    case TargetForm::kDash:
      SplitTest(c, range, 1, 200, -200, 3, 3);
      return;
    // Players-allowed stages use value 2 for the range. Elsewhere both range and count come from
    // the player, action step and skill state byte, so stale values there would give a wrong test.
    case TargetForm::kS:
      SortedTest(c, DefaultFormRange(c), ActionStepRange(c.player), GetSkillStateByte(c.player),
                 100, -100);
      return;
    case TargetForm::kS2:
      SortedTest(c, DefaultFormRange(c), DefaultFormRange(c), max, 100, -100);
      return;
  }
}

}  // namespace vaelmoor
