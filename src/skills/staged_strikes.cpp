/*
 * Carries out a family of strikes that differ in data rather than code: a row describes the skill,
 * and one routine turns it into a pending action on the local player. PerformStagedStrike looks up
 * the id and hands its row to RunStagedStrike, which checks cooldown and job, settles damage and
 * readiness, and then fills in the player's action fields. A row with a target test comes in
 * through RunStagedStrike directly, since no row in the table here sets one. The order of the
 * writes matters, because a test can read player values set just before it.
 */
#include "skills/staged_strikes.h"

#include <algorithm>
#include <array>

#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "state/own_combat.h"

namespace vaelmoor {
namespace {

using Row = StagedStrikeRow;
using Roll = Row::Roll;
using Tests = Row::Tests;
using Step = Row::Step;
using Extra = Row::Extra;

// Turns the row's step rule into the number given to SetActionStep. stepArg is the step itself
// under kConst but a value row under kS8, kU8 and kU16: the 1 of skill 10111 means step 1, while
// the 1 of skill 10509 means "read value row 1". kReach ignores it.
int16_t ActionStepOf(const SkillCase& c, const Row& row) {
  switch (row.step) {
    case Step::kConst:
      return row.stepArg;
    case Step::kReach:
      return c.info.Combat().attackReach;
    case Step::kS8:
      return S8(c.Value(row.stepArg));
    case Step::kU8:
      return U8(c.Value(row.stepArg));
    case Step::kU16:
      // The cast folds the upper half of the unsigned range into negatives: 40000 comes back as
      // -25536.
      return static_cast<int16_t>(U16(c.Value(row.stepArg)));
    // Not reached through RunStagedStrike, which skips the step for kNotSet; the 0 below only
    // completes the function.
    case Step::kNotSet:
      break;
  }
  return 0;
}

// Scales a roll already held in the case; no new roll is made here. The bonus joins the factor and
// not the result, so a row value of 120 with a bonus of 15 hands 135 to PercentOf.
void ComputeDamage(SkillCase& c, const Row& row) {
  // c.damage keeps its earlier value here. The table's kNone rows also switch actionValue off, so
  // that earlier value is not passed on to the player.
  if (row.roll == Roll::kNone) return;
  float value = c.Value(row.rollRow);
  if (row.bonus) value += static_cast<float>(GetSkill33403Bonus(c.stage));
  c.damage = PercentOf(row.roll == Roll::kA ? c.rollA : c.rollB, value);
}

// The motion refusal can only narrow what IsReady allows: a row with refusedMotion 0 passes on
// readiness alone.
bool ReadyFor(SkillCase& c, const Row& row) {
  const Readiness form = row.tests == Tests::kAct0    ? Readiness::kR0
                         : row.tests == Tests::kNoAct ? Readiness::kRWithoutActState
                                                      : Readiness::kR;
  if (!IsReady(c, form)) return false;
  if (row.refusedMotion == -1) return !InMotion25Or26(c.player);
  if (row.refusedMotion > 0) return !InMotion(c.player, row.refusedMotion);
  return true;
}

// Runs at most one target test. Nothing is returned, so the strike carries on in the same way
// whether or not a target was found.
void RunTest(SkillCase& c, const Row& row) {
  // The record's count is read as a signed byte, so 127 is the highest that stays positive.
  const int32_t count =
      row.countOne ? 1 : static_cast<int32_t>(static_cast<int8_t>(RecordMaxTargets(c.record)));
  // For the dash form, a signed byte of 4 in value row 2 gives 4 x 50 + 120 = 320. The other form
  // converts the value of rangeRow with RangeOf.
  const int32_t range =
      row.range == Row::Range::kDash ? S8(c.Value(2)) * 50 + 120 : RangeOf(c.Value(row.rangeRow));
  switch (row.test) {
    case Row::Test::kSplit:
      SplitTest(c, range, count, row.top, row.bottom, row.modeP, row.modeM);
      break;
    case Row::Test::kMixed:
      MixedTest(c, range, count, row.top, row.bottom, row.modeP);
      break;
    case Row::Test::kSorted: {
      // The sorted form passes the player's skill state byte where the other forms pass the count,
      // and its box is fixed. countOne, top, bottom and the two modes of a row therefore have no
      // effect on it.
      const int32_t rangeM = ActionStepRange(c.player);
      SortedTest(c, row.sortedRangeFromStep ? rangeM : range, rangeM, GetSkillStateByte(c.player),
                 100, -100);
      break;
    }
    case Row::Test::kNone:
      break;
  }
}

// Job lines 10 and 11 | 13 and 14, as the member table pairs them.
constexpr std::array kRows{
    Row{.id = 10103, .refusedMotion = -1, .step = Step::kReach, .kindA = 1202, .skillStep = 2},
    Row{.id = 11103, .refusedMotion = -1, .step = Step::kReach, .kindA = 1202, .skillStep = 2},
    Row{.id = 13103, .refusedMotion = -1, .step = Step::kReach, .kindA = 1556, .skillStep = 2},
    Row{.id = 14102, .refusedMotion = -1, .step = Step::kReach, .kindA = 1556, .skillStep = 2},
    Row{.id = 10105, .refusedMotion = -1, .kindA = 1203, .skillStep = 3},
    Row{.id = 11503, .refusedMotion = -1, .kindA = 1203, .skillStep = 3},
    Row{.id = 13102, .refusedMotion = -1, .kindA = 1554, .skillStep = 3},
    Row{.id = 14502, .refusedMotion = -1, .kindA = 1554, .skillStep = 3},
    Row{.id = 10106,
        .refusedMotion = -1,
        .kindA = 1204,
        .skillStep = 4,
        .sprint = true,
        .extra = Extra::kEntry5Tenths},
    Row{.id = 11505,
        .refusedMotion = -1,
        .kindA = 1204,
        .skillStep = 4,
        .sprint = true,
        .extra = Extra::kEntry5Tenths},
    Row{.id = 13106,
        .refusedMotion = -1,
        .kindA = 1558,
        .skillStep = 4,
        .sprint = true,
        .extra = Extra::kEntry5Tenths},
    Row{.id = 14506,
        .refusedMotion = -1,
        .kindA = 1558,
        .skillStep = 4,
        .sprint = true,
        .extra = Extra::kEntry5Tenths},
    Row{.id = 10108, .kindA = 1206, .valueRow = 3},
    Row{.id = 11105, .kindA = 1206, .valueRow = 3},
    Row{.id = 13107, .kindA = 1560, .valueRow = 3},
    Row{.id = 14106, .kindA = 1560, .valueRow = 3},
    Row{.id = 10111, .refusedMotion = -1, .step = Step::kConst, .stepArg = 1, .kindA = 1324},
    Row{.id = 11511, .refusedMotion = -1, .step = Step::kConst, .stepArg = 1, .kindA = 1324},
    Row{.id = 13109, .refusedMotion = -1, .step = Step::kU16, .kindA = 1803},
    Row{.id = 14509, .refusedMotion = -1, .step = Step::kU16, .kindA = 1803},
    Row{.id = 10112,
        .refusedMotion = -1,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1326,
        .skillStep = 2},
    Row{.id = 11111,
        .refusedMotion = -1,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1326,
        .skillStep = 2},
    Row{.id = 13110, .refusedMotion = -1, .step = Step::kU16, .kindA = 1805, .skillStep = 2},
    Row{.id = 14109, .refusedMotion = -1, .step = Step::kU16, .kindA = 1805, .skillStep = 2},
    Row{.id = 10206, .step = Step::kReach, .kindA = 1214, .skillStep = 2},
    Row{.id = 11203, .step = Step::kReach, .kindA = 1214, .skillStep = 2},
    Row{.id = 13202, .step = Step::kReach, .kindA = 1564, .skillStep = 2},
    Row{.id = 14202, .step = Step::kReach, .kindA = 1564, .skillStep = 2},
    Row{.id = 1002, .kindA = 1543, .propertyInventoryFirst = true},
    Row{.id = 10211, .kindA = 1543, .propertyInventoryFirst = true},
    Row{.id = 11211, .kindA = 1543, .propertyInventoryFirst = true},
    Row{.id = 13209, .kindA = 1808, .valueRow = 3, .propertyInventoryFirst = true},
    Row{.id = 14209, .kindA = 1808, .valueRow = 3, .propertyInventoryFirst = true},
    Row{.id = 10403, .kindA = 1302, .skillStep = 2},
    Row{.id = 11403, .bonus = true, .kindA = 1302, .skillStep = 2},
    Row{.id = 10404, .kindA = 1301},
    Row{.id = 11204, .kindA = 1301},
    Row{.id = 13403, .kindA = 1571},
    Row{.id = 14203, .kindA = 1571},
    Row{.id = 10405, .kindA = 1298, .valueRow = 4},
    Row{.id = 11405, .bonus = true, .kindA = 1298, .valueRow = 4},
    Row{.id = 13406, .kindA = 1594, .valueRow = 3},
    Row{.id = 14406, .bonus = true, .kindA = 1594, .valueRow = 3},
    Row{.id = 10411, .step = Step::kConst, .stepArg = 1, .kindB = 1333, .skillStep = 13},
    Row{.id = 11411,
        .bonus = true,
        .step = Step::kConst,
        .stepArg = 1,
        .kindB = 1333,
        .skillStep = 13},
    Row{.id = 13409, .step = Step::kConst, .stepArg = 1, .kindB = 1814, .skillStep = 13},
    Row{.id = 14409,
        .bonus = true,
        .step = Step::kConst,
        .stepArg = 1,
        .kindB = 1814,
        .skillStep = 13},
    Row{.id = 10412,
        .tests = Tests::kNoAct,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1334,
        .skillStep = 3},
    Row{.id = 11212,
        .tests = Tests::kNoAct,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1334,
        .skillStep = 3},
    Row{.id = 13410,
        .tests = Tests::kNoAct,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1815,
        .skillStep = 3},
    Row{.id = 14210,
        .tests = Tests::kNoAct,
        .step = Step::kConst,
        .stepArg = 1,
        .kindA = 1815,
        .skillStep = 3},
    Row{.id = 10506, .kindA = 1408, .skillStep = 7},
    Row{.id = 11506, .kindA = 1408, .skillStep = 7},
    Row{.id = 13507, .kindA = 1801, .skillStep = 7},
    Row{.id = 14507, .kindA = 1801, .skillStep = 7},
    Row{.id = 10509,
        .roll = Roll::kNone,
        .tests = Tests::kAct0,
        .stepArg = 1,
        .kindA = 1406,
        .skillStep = 23,
        .sprint = true,
        .actionValue = false},
    Row{.id = 11509,
        .roll = Roll::kNone,
        .tests = Tests::kAct0,
        .stepArg = 1,
        .kindA = 1406,
        .skillStep = 23,
        .sprint = true,
        .actionValue = false},
    Row{.id = 13511,
        .rollRow = 3,
        .tests = Tests::kAct0,
        .stepArg = 1,
        .kindA = 2733,
        .valueRow = 4,
        .skillStep = 23,
        .sprint = true,
        .extra = Extra::kEntry0S8Row5},
    Row{.id = 14511,
        .rollRow = 3,
        .tests = Tests::kAct0,
        .stepArg = 1,
        .kindA = 2733,
        .valueRow = 4,
        .skillStep = 23,
        .sprint = true,
        .extra = Extra::kEntry0S8Row5},
    Row{.id = 10603, .kindA = 1823, .skillStep = 3},
    Row{.id = 13601, .kindA = 1850, .skillStep = 3},
    Row{.id = 10604, .stepArg = 3, .kindA = 1824, .valueRow = 3, .skillStep = 12},
    Row{.id = 13602, .stepArg = 3, .kindA = 1851, .valueRow = 3, .skillStep = 12},
    Row{.id = 10606, .kindA = 1825, .skillStep = 2},
    Row{.id = 13605, .kindA = 1852, .skillStep = 2},
    Row{.id = 10607,
        .step = Step::kConst,
        .stepArg = 0,
        .kindA = 1826,
        .valueRow = 3,
        .skillStep = 12},
    Row{.id = 13606,
        .step = Step::kConst,
        .stepArg = 0,
        .kindA = 1853,
        .valueRow = 3,
        .skillStep = 12},
    Row{.id = 10609,
        .step = Step::kConst,
        .stepArg = 0,
        .kindA = 1827,
        .valueRow = 3,
        .skillStep = 7},
    Row{.id = 13608,
        .step = Step::kConst,
        .stepArg = 0,
        .kindA = 1854,
        .valueRow = 3,
        .skillStep = 7},
    Row{.id = 11404, .bonus = true, .refusedMotion = -1, .kindA = 1940},
    Row{.id = 14403, .bonus = true, .refusedMotion = -1, .kindA = 1945},
    Row{.id = 11412, .bonus = true, .kindA = 1944, .skillStep = 2},
    Row{.id = 14410, .bonus = true, .kindA = 1950, .skillStep = 2},
    Row{.id = 13408,
        .roll = Roll::kNone,
        .tests = Tests::kAct0,
        .step = Step::kNotSet,
        .kindA = 2722,
        .skillStep = 12,
        .actionValue = false},
    Row{.id = 14208,
        .roll = Roll::kNone,
        .tests = Tests::kAct0,
        .step = Step::kNotSet,
        .kindA = 2722,
        .skillStep = 12,
        .actionValue = false},
    Row{.id = 14408,
        .roll = Roll::kNone,
        .tests = Tests::kAct0,
        .step = Step::kNotSet,
        .kindA = 2722,
        .skillStep = 12,
        .actionValue = false},
};

}  // namespace

// Refusals return before this function's first write to the player, and MarkPerformed is reached
// only once they have all been passed. From SetActionStep on there is no way back: the strike is
// filled in completely.
void RunStagedStrike(SkillCase& c, const StagedStrikeRow& row) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0 || !PassesJobTest(c, JobTest::kJob)) return;
  // The two branches differ in when the damage is settled. Here both refusals come first, so a
  // refused strike leaves c.damage alone; in the other branch FastRun and c.damage are already
  // written when ReadyFor answers.
  if (row.propertyInventoryFirst) {
    if (PropertyInventoryRefuses(c) || !ReadyFor(c, row)) return;
    ComputeDamage(c, row);
  } else {
    if (row.sprint) c.stage.Combat().FastRun = 1;
    ComputeDamage(c, row);
    if (!ReadyFor(c, row)) return;
  }
  // Skills 13408, 14208 and 14408 have no step rule, and the player keeps the action step it had.
  if (row.step != Step::kNotSet) SetActionStep(p, ActionStepOf(c, row));
  // Both kinds are written on each strike, zeros included, so neither lingers from the strike
  // before. Skill 10411, for example, writes 0 as kind A and 1333 as kind B.
  SetSkillEffectA(p, row.kindA);
  SetSkillEffectB(p, row.kindB);
  if (row.relayKind != 0xFF) SkillRelayKind(p) = row.relayKind;
  // Must come before either RunTest call, because the sorted test reads this byte back from the
  // player.
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  // A valueRow of -1 leaves m_fSkillValue as it was; it is not reset to 0.
  if (row.valueRow >= 0) {
    const float value = c.Value(row.valueRow);
    p.m_fSkillValue = row.valueS8 ? static_cast<float>(S8(value)) : value;
  }
  p.SetPendingAction(c.id(), c.level());
  // The action value is written once, on one side of an early test. A late test runs after both
  // places, so it finds the value written whichever way actionValueBeforeTest is set.
  if (row.actionValue && row.actionValueBeforeTest) SetActionValue(p, c.damage);
  // With 4 in value row 2 the entry becomes 200, which is the dash range of 320 without its fixed
  // 120.
  if (row.presetDashEntry) p.SetLinkedId(0, static_cast<int16_t>(S8(c.Value(2)) * 50));
  if (!row.late) RunTest(c, row);
  if (row.actionValue && !row.actionValueBeforeTest) SetActionValue(p, c.damage);
  if (row.skillStep >= 0) p.SetSkillStep(row.skillStep);
  if (row.late) RunTest(c, row);
  // Comes after both places a test can run, so a row's own act state wins over one left by the
  // test.
  if (row.actStateAfterTest > 0) SkillActState(p) = row.actStateAfterTest;
  switch (row.extra) {
    case Extra::kEntry5Tenths:
      // Stores the value in tenths, cut toward zero: 2.5 in value row 3 becomes 25. The mask keeps
      // the low 16 bits, the width of the entry.
      p.SetLinkedId(5, static_cast<int16_t>(static_cast<uint16_t>(
                           TruncToInt(static_cast<double>(c.Value(3)) * 10.0) & 0xFFFF)));
      break;
    case Extra::kEntry0S8Row5:
      // Entry 0 is also the one presetDashEntry fills, so a row using both would end with this
      // value.
      p.SetLinkedId(0, S8(c.Value(5)));
      break;
    case Extra::kEntry4S8Row3:
      p.SetLinkedId(4, S8(c.Value(3)));
      break;
    case Extra::kNone:
      break;
  }
  MarkPerformed(c);
}

// True means that the id has a row, not that the strike went through: a strike refused for
// cooldown, job or readiness still returns true. The caller can use false to try other handlers.
bool PerformStagedStrike(SkillCase& c) {
  // The search stops at the first match, so a second row with the same id would never be used.
  const auto found =
      std::find_if(kRows.begin(), kRows.end(), [&](const Row& row) { return row.id == c.id(); });
  if (found == kRows.end()) return false;
  RunStagedStrike(c, *found);
  return true;
}

}  // namespace vaelmoor
