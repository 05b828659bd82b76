#pragma once

#include <cstdint>

#include "skills/skill_case.h"

namespace vaelmoor {

// The staged strike of job lines 10, 11, 13 and 14: damage from a roll and a value, the
// readiness tests, then a pending staged skill (action step, two effect kinds, relay kind 1,
// target count, pending skill, skill value, action value, skill step). One row per skill id;
// the strikes with target tests add one test between the pending skill and the skill step.
struct StagedStrikeRow {
  enum class Roll : uint8_t { kNone, kA, kB };
  enum class Tests : uint8_t { kStd, kAct0, kNoAct };
  enum class Step : uint8_t { kNotSet, kConst, kReach, kS8, kU8, kU16 };
  enum class Extra : uint8_t { kNone, kEntry5Tenths, kEntry0S8Row5, kEntry4S8Row3 };
  enum class Test : uint8_t { kNone, kSplit, kMixed, kSorted };
  enum class Range : uint8_t { kRow, kDash };

  int32_t id = 0;
  Roll roll = Roll::kA;
  int8_t rollRow = 1;
  bool bonus = false;  // the skill-33403 bonus joins the factor
  Tests tests = Tests::kStd;
  int8_t refusedMotion = 0;  // 0 none, -1 motions 25 and 26, else that motion
  Step step = Step::kS8;
  int8_t stepArg = 2;  // the row (or the constant)
  int16_t kindA = 0;
  int16_t kindB = 0;
  int8_t valueRow = -1;  // -1: no skill value
  bool valueS8 = false;  // the value's whole part as a signed byte
  int8_t skillStep = 1;  // -1: none
  bool sprint = false;
  bool actionValue = true;
  bool propertyInventoryFirst = false;  // the refusal and the readiness before the damage
  Extra extra = Extra::kNone;
  // The target test and its arguments: the range from a row (or the dash form s8(2) x 50 + 120),
  // a count of 1 or the record's, the box, the two modes; late tests run after the skill step.
  Test test = Test::kNone;
  Range range = Range::kRow;
  int8_t rangeRow = 2;
  bool countOne = false;
  int16_t top = 50;
  int16_t bottom = -70;
  int8_t modeP = 1;
  int8_t modeM = 2;
  bool late = false;
  bool sortedRangeFromStep = false;  // the sorted test's range P is its range M
  uint8_t relayKind = 1;             // 0xFF: left as it was
  int8_t actStateAfterTest = 0;      // above 0: the skill act state after the test
  bool actionValueBeforeTest = false;
  bool presetDashEntry = false;  // entry 0 = s8(2) x 50 before the test
};

// Runs the strike of `row` on the use.
void RunStagedStrike(SkillCase& c, const StagedStrikeRow& row);

// The staged strikes without a target test of their own; false for another id.
bool PerformStagedStrike(SkillCase& c);

}  // namespace vaelmoor
