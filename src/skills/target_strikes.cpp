/*
 * Finds the row for a skill id in a table built at compile time and hands it to RunStagedStrike,
 * which does the strike from the row's settings. The builder functions each fix the settings one
 * family of skills shares and take the rest as arguments; a field a builder does not name keeps
 * the default of StagedStrikeRow. WithValue and WithBonus take a finished row by value and return
 * a changed copy, so builders can be nested. Adding a skill of a known form therefore takes one
 * more line in kRows.
 */
#include "skills/target_strikes.h"

#include <algorithm>
#include <array>

#include "skills/staged_strikes.h"

namespace vaelmoor {
namespace {

using Row = StagedStrikeRow;
using Roll = Row::Roll;
using Tests = Row::Tests;
using Step = Row::Step;
using Test = Row::Test;

// A split test T(R(2), count, 50, -70, 1 / 2) unless a row says otherwise.
constexpr Row Split(int32_t id, Roll roll, int16_t kindA, int16_t kindB, int8_t skillStep) {
  // Designated initializers must follow the order in which StagedStrikeRow declares its fields,
  // here and in the other builders, so moving a field there means reordering these lists.
  return Row{.id = id,
             .roll = roll,
             .kindA = kindA,
             .kindB = kindB,
             .skillStep = skillStep,
             .test = Test::kSplit};
}

constexpr Row WithValue(Row row, int8_t valueRow, bool s8 = false) {
  row.valueRow = valueRow;
  row.valueS8 = s8;
  return row;
}

constexpr Row WithBonus(Row row) {
  row.bonus = true;
  return row;
}

constexpr Row Mixed(int32_t id, Roll roll, int16_t kindA, int16_t kindB) {
  return Row{.id = id,
             .roll = roll,
             .kindA = kindA,
             .kindB = kindB,
             .skillStep = 2,
             .test = Test::kMixed,
             .modeP = 0};
}

constexpr Row Mode4(int32_t id, int16_t kindA, int16_t kindB) {
  Row row = WithValue(Split(id, Roll::kA, kindA, kindB, 1), 3);
  row.modeP = 4;
  row.modeM = 4;
  return row;
}

// Mode 7 and mode 3 are two forms of one strike. Mode 7 swaps in the kAct0 tests, adds the extra
// entry and sets the action value before the target test; mode 3 keeps the standard tests and
// presets the dash entry. Dash(10208, 1215, 3, 5) thus gives kStd, no extra, skill step 5 and a
// reach from 200 to -200.
constexpr Row Dash(int32_t id, int16_t kindA, int8_t mode, int8_t skillStep) {
  return Row{.id = id,
             .tests = mode == 7 ? Tests::kAct0 : Tests::kStd,
             .kindA = kindA,
             .skillStep = skillStep,
             .extra = mode == 7 ? Row::Extra::kEntry4S8Row3 : Row::Extra::kNone,
             .test = Test::kSplit,
             .range = Row::Range::kDash,
             .countOne = true,
             .top = 200,
             .bottom = -200,
             .modeP = mode,
             .modeM = mode,
             .actionValueBeforeTest = mode == 7,
             .presetDashEntry = mode == 3};
}

// The flag moves three settings together: second gives skill step 6, relay kind 1 and act state 0,
// otherwise they are -1, 0 and 1. The casts are needed because braces refuse to narrow an int that
// is not a constant.
constexpr Row Bar(int32_t id, int16_t kindA, int16_t kindB, bool second) {
  return Row{.id = id,
             .roll = Roll::kB,
             .tests = Tests::kAct0,
             .refusedMotion = 12,
             .step = Step::kU8,
             .kindA = kindA,
             .kindB = kindB,
             .skillStep = static_cast<int8_t>(second ? 6 : -1),
             .test = Test::kMixed,
             .countOne = true,
             .modeP = 2,
             .relayKind = static_cast<uint8_t>(second ? 1 : 0),
             .actStateAfterTest = static_cast<int8_t>(second ? 0 : 1)};
}

constexpr Row Ranged(int32_t id, int8_t stepRow, int8_t rangeRow) {
  Row row = WithValue(Split(id, Roll::kB, 1220, 1221, 1), 3);
  row.stepArg = stepRow;
  row.rangeRow = rangeRow;
  return row;
}

constexpr Row Sorted(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep, bool fromStep) {
  return Row{.id = id,
             .kindA = kindA,
             .kindB = kindB,
             .skillStep = skillStep,
             .test = Test::kSorted,
             .late = true,
             .sortedRangeFromStep = fromStep};
}

constexpr Row Held(int32_t id, int16_t kindA, int16_t kindB, bool own) {
  // 10306 and 11306: roll B with value 2, step u8(1), range R(1), relay kind kept, no skill
  // step, act state 1 after the test; 13308 and 14308: the same form from value 1 and 2.
  Row row = WithValue(Split(id, Roll::kB, kindA, kindB, 1), 3);
  row.step = Step::kU8;
  row.modeM = 0;
  // These lines overwrite what Split and WithValue set above, so the skill step 1 passed to Split
  // stands only for rows built with own false.
  if (own) {
    row.rollRow = 2;
    row.stepArg = 1;
    row.rangeRow = 1;
    row.skillStep = -1;
    row.relayKind = 0xFF;
    row.actStateAfterTest = 1;
  }
  return row;
}

// The array takes its length from the list. No id occurs twice, and it has to stay so: the search
// stops at the first match and a second row would never be reached.
constexpr std::array kRows{
    WithValue(Split(10303, Roll::kB, 1210, 1211, 2), 3, true),
    WithValue(Split(11303, Roll::kB, 1210, 1211, 2), 3, true),
    WithValue(Split(13302, Roll::kB, 1575, 1568, 2), 3, true),
    WithValue(Split(14302, Roll::kB, 1575, 1568, 2), 3, true),
    WithValue(Split(10304, Roll::kB, 1212, 1213, 1), 3, true),
    WithValue(Split(11304, Roll::kB, 1212, 1213, 1), 3, true),
    WithValue(Split(13303, Roll::kB, 1576, 1569, 1), 3, true),
    WithValue(Split(14303, Roll::kB, 1576, 1569, 1), 3, true),
    WithBonus(Split(14407, Roll::kA, 2681, 0, 1)),
    Ranged(10307, 4, 4),
    Ranged(11307, 4, 4),
    WithValue(Split(13306, Roll::kB, 1586, 1587, 1), 3),
    WithValue(Split(14306, Roll::kB, 1586, 1587, 1), 3),
    Split(13402, Roll::kA, 1577, 1570, 2),
    WithBonus(Split(14402, Roll::kA, 1577, 1570, 2)),
    Mode4(10507, 1402, 1403),
    Mode4(11507, 1402, 1403),
    Mixed(10305, Roll::kB, 1217, 1218),
    Mixed(11305, Roll::kB, 1217, 1218),
    Mixed(13307, Roll::kB, 1588, 1589),
    Mixed(14307, Roll::kB, 1588, 1589),
    Mixed(10406, Roll::kA, 1299, 1300),
    Mixed(11206, Roll::kA, 1299, 1300),
    Mixed(13407, Roll::kA, 1596, 1597),
    Mixed(14207, Roll::kA, 1596, 1597),
    Held(10306, 1219, 0, true),
    Held(11306, 1219, 0, true),
    Held(13308, 1592, 1593, false),
    Held(14308, 1592, 1593, false),
    Bar(10312, 1330, 1331, false),
    Bar(11312, 1330, 1331, false),
    Bar(13311, 1811, 1812, true),
    Bar(14311, 1811, 1812, true),
    Dash(13108, 2714, 7, 31),
    Dash(14108, 2714, 7, 31),
    Dash(10208, 1215, 3, 5),
    Dash(11205, 1215, 3, 5),
    Dash(13206, 1584, 3, 5),
    Dash(14206, 1584, 3, 5),
    Dash(31205, 1282, 3, 5),
    WithBonus(Sorted(11406, 0, 0, 2, true)),
    WithValue(Sorted(10610, 2644, 1828, 12, false), 3),
    WithValue(Sorted(13609, 2659, 1855, 12, false), 3),
};

}  // namespace

bool PerformTargetStrike(SkillCase& c) {
  const auto found =
      std::find_if(kRows.begin(), kRows.end(), [&](const Row& row) { return row.id == c.id(); });
  // An unknown id leaves before the strike starts, so the caller can try elsewhere. True means
  // only that a row was found: 10305 runs the mixed row with kinds 1217 and 1218, and whatever the
  // strike then does is not reported.
  if (found == kRows.end()) return false;
  RunStagedStrike(c, *found);
  return true;
}

}  // namespace vaelmoor
