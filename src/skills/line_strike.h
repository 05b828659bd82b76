#pragma once

#include <cstdint>

#include "skills/job_line_steps.h"
#include "skills/skill_case.h"

namespace vaelmoor {

// One member of the job-line 31 to 33 skill tables: the job test, the damage, the readiness
// form, the weapon class, the pending action (action step, kinds A and B, relay kind, skill
// value), the target test and the ending. Built with the modifiers below from a plain strike
// (job-line test, roll A x value 1, readiness R, action step int value 2, relay kind 1, no test,
// action value and skill step 1).
struct LineStrikeRow {
  enum class Roll : uint8_t { kNone, kA, kB, kABonus33403 };
  // The weapon class: none, chosen only, chosen with the table bonus (with class 50 worth 50 for
  // the bonus-50 members), or with the class value.
  enum class Class : uint8_t { kNone, kChooseOnly, kBonus, kBonus50, kValue };
  enum class Step : uint8_t { kUnchanged, kConst, kInt, kU8, kU16, kReach, kRange16 };
  // Target tests beyond the shared forms: Gm0 (the monster test in mode 0) and Step-reach.
  enum class Test : uint8_t { kNone, kForm, kGm0, kStepReach };
  // Entry 0 of the target list before the test: a constant or int value k x 50.
  enum class Entry : uint8_t { kNone, kConst, kValueTimes50 };
  // The dash range: int value k x 50 + 120, or the action step x 50 + 120.
  enum class DashRange : uint8_t { kValue, kStep };

  int32_t id = 0;
  JobTest job = JobTest::kJobLine;
  bool cooldown = true;  // false: the cool-down is not tested
  bool fastRun = false;  // FastRun := 1 after the job test, kept by a later refusal
  Roll roll = Roll::kA;
  int8_t rollRow = 1;
  bool readinessFirst = false;  // the readiness tests (and the class) before the damage
  Readiness readiness = Readiness::kR;
  int8_t motion = 0;  // 0 none, -1 motions 25 and 26, else that motion refuses
  Class weaponClass = Class::kNone;
  bool keepClass = false;     // the class goes to the player's weapon class
  bool classAsKindB = false;  // kind B := the class code
  Step step = Step::kInt;
  int16_t stepArg = 2;  // the row, or the constant
  bool kindAKept = false;
  int16_t kindA = 0;
  int16_t kindB = 0;
  uint8_t relayKind = 1;    // 0xFF: left as it was
  int8_t valueRow = -1;     // -1: no skill value
  bool valueWhole = false;  // the skill value is int value k
  Entry entry = Entry::kNone;
  int16_t entryArg = 0;
  Test test = Test::kNone;
  TargetForm form = TargetForm::kF2;
  int8_t rangeRow = 2;  // the range int(value k x 50.0)
  DashRange dash = DashRange::kValue;
  int16_t fixedRange = 0;  // above 0: the range in pixels
  bool actionValue = true;
  bool zeroActionValue = false;  // the action value is 0
  int8_t skillStep = 1;          // -1: none
  int8_t actState = 0;           // above 0: the skill act state at the end
  bool relayFlag = false;

  constexpr LineStrikeRow Job(JobTest t) const {
    LineStrikeRow r = *this;
    r.job = t;
    return r;
  }
  constexpr LineStrikeRow NoCooldown() const {
    LineStrikeRow r = *this;
    r.cooldown = false;
    return r;
  }
  constexpr LineStrikeRow FastRun() const {
    LineStrikeRow r = *this;
    r.fastRun = true;
    return r;
  }
  constexpr LineStrikeRow RollOf(Roll roll_, int8_t row = 1) const {
    LineStrikeRow r = *this;
    r.roll = roll_;
    r.rollRow = row;
    return r;
  }
  constexpr LineStrikeRow ReadinessFirst() const {
    LineStrikeRow r = *this;
    r.readinessFirst = true;
    return r;
  }
  constexpr LineStrikeRow Ready(Readiness form_, int8_t motion_ = 0) const {
    LineStrikeRow r = *this;
    r.readiness = form_;
    r.motion = motion_;
    return r;
  }
  constexpr LineStrikeRow WithClass(Class cls, bool keep = false) const {
    LineStrikeRow r = *this;
    r.weaponClass = cls;
    r.keepClass = keep;
    return r;
  }
  constexpr LineStrikeRow ClassAsKindB() const {
    LineStrikeRow r = *this;
    r.classAsKindB = true;
    return r;
  }
  constexpr LineStrikeRow StepOf(Step form_, int16_t arg) const {
    LineStrikeRow r = *this;
    r.step = form_;
    r.stepArg = arg;
    return r;
  }
  constexpr LineStrikeRow KeepKindA() const {
    LineStrikeRow r = *this;
    r.kindAKept = true;
    return r;
  }
  constexpr LineStrikeRow Relay(uint8_t kind) const {
    LineStrikeRow r = *this;
    r.relayKind = kind;
    return r;
  }
  constexpr LineStrikeRow Value(int8_t row, bool whole = false) const {
    LineStrikeRow r = *this;
    r.valueRow = row;
    r.valueWhole = whole;
    return r;
  }
  constexpr LineStrikeRow PresetEntry(Entry kind, int16_t arg) const {
    LineStrikeRow r = *this;
    r.entry = kind;
    r.entryArg = arg;
    return r;
  }
  constexpr LineStrikeRow Targets(TargetForm form_, int8_t rangeRow_ = 2) const {
    LineStrikeRow r = *this;
    r.test = Test::kForm;
    r.form = form_;
    r.rangeRow = rangeRow_;
    return r;
  }
  constexpr LineStrikeRow TargetsOf(Test test_) const {
    LineStrikeRow r = *this;
    r.test = test_;
    return r;
  }
  constexpr LineStrikeRow DashFromStep() const {
    LineStrikeRow r = Targets(TargetForm::kDash);
    r.dash = DashRange::kStep;
    return r;
  }
  constexpr LineStrikeRow Range(int16_t pixels) const {
    LineStrikeRow r = *this;
    r.fixedRange = pixels;
    return r;
  }
  constexpr LineStrikeRow NoActionValue() const {
    LineStrikeRow r = *this;
    r.actionValue = false;
    return r;
  }
  constexpr LineStrikeRow ZeroActionValue() const {
    LineStrikeRow r = *this;
    r.zeroActionValue = true;
    return r;
  }
  constexpr LineStrikeRow SkillStep(int8_t step_) const {
    LineStrikeRow r = *this;
    r.skillStep = step_;
    return r;
  }
  constexpr LineStrikeRow Act(int8_t state) const {
    LineStrikeRow r = *this;
    r.actState = state;
    r.skillStep = -1;
    return r;
  }
  constexpr LineStrikeRow RelayFlag() const {
    LineStrikeRow r = *this;
    r.relayFlag = true;
    return r;
  }
};

// A plain strike: job-line test, roll A x value 1, readiness R, action step int value 2, relay
// kind 1, action value, skill step `skillStep`.
constexpr LineStrikeRow Strike(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep) {
  LineStrikeRow r;
  r.id = id;
  r.kindA = kindA;
  r.kindB = kindB;
  r.skillStep = skillStep;
  return r;
}

// A stance: no damage, action step 0, relay kind 2, skill act state 2, no action value and no
// skill step.
constexpr LineStrikeRow Stance(int32_t id, int16_t kindA, Readiness form = Readiness::kR) {
  LineStrikeRow r = Strike(id, kindA, 0, -1);
  r.roll = LineStrikeRow::Roll::kNone;
  r.readiness = form;
  r.step = LineStrikeRow::Step::kConst;
  r.stepArg = 0;
  r.relayKind = 2;
  r.actionValue = false;
  r.actState = 2;
  return r;
}

// A step without damage: readiness R0, action step `step`, relay kind 1, skill step `skillStep`.
constexpr LineStrikeRow StepOnly(int32_t id, int16_t kindA, int16_t step, int8_t skillStep) {
  LineStrikeRow r = Strike(id, kindA, 0, skillStep);
  r.roll = LineStrikeRow::Roll::kNone;
  r.readiness = Readiness::kR0;
  r.step = LineStrikeRow::Step::kConst;
  r.stepArg = step;
  r.actionValue = false;
  return r;
}

// trunc(roll x float((bonus + value) / 100)), the sum and the quotient in double precision.
int32_t PercentWithBonus(int32_t roll, float value, int32_t bonus);

// Runs the member `row` on the use; false when a test refused it.
bool RunLineStrike(SkillCase& c, const LineStrikeRow& row);

// The row of the use's id among `rows`, or null.
template <typename Rows>
const LineStrikeRow* FindLineStrike(const Rows& rows, int32_t id) {
  for (const LineStrikeRow& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace vaelmoor
