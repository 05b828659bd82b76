#pragma once

#include <cstdint>

#include "skills/job_line_steps.h"
#include "skills/skill_case.h"

namespace vaelmoor {

// The shot and cast family of skill groups 5 and 6 (ids G L T NN): one row per id fills in the
// letters of the common steps (cool-down, requirement, damage, readiness with its motion test,
// the property-inventory refusal, the weapon test, the action, the target test and the end).
struct GroupShot {
  // J the job byte, G1/G2/G3 the job line, job line 2 or job line 3 against the record's.
  enum class Req : uint8_t { kJ, kG1, kG2, kG3 };
  // Roll A, roll B, or roll A with the skill-33403 bonus joining value 1.
  enum class Roll : uint8_t { kA, kB, kABonus };
  enum class Motion : uint8_t { kAny, k25Or26, k8 };
  // The weapon test: W1 may use up a listed item of pocket 3 (class 50); +bonus adds the class
  // table's bonus (W1 also knows class 50), +value the class value.
  enum class Weapon : uint8_t { kNone, kW1Bonus, kW0, kW0Bonus, kW0Value };
  // S sorted, S100 sorted with the monsters' range doubled, F front, F0 front mode 0, M front
  // where players may be fought else sorted, D3 the dash slot test, C1 the mixed test, N none.
  enum class Test : uint8_t { kS, kS100, kF, kF0, kM, kD3, kC1, kN };

  static constexpr int8_t kFixedStepOne = -1;  // `stepRow`: the action step is 1
  static constexpr int8_t kNoKeptValue = -1;   // `keptRow`: the skill value stays as it was
  static constexpr int16_t kActTwo = -1;       // `end`: skill act state 2, no skill step

  int32_t id;
  Req req;
  Roll roll;
  Readiness ready;
  Motion motion;
  bool zone;  // the property-inventory refusal before the readiness
  Weapon weapon;
  int8_t stepRow;
  int16_t kindA;
  int16_t kindB;
  int8_t keptRow;
  Test test;
  int16_t end;  // the skill step, or kActTwo
};

// Runs the shot `row` for the use `c` (whose id is row.id): refusals are silent but for the
// property inventory's notice; the damage is kept from step 3 on.
void RunGroupShot(SkillCase& c, const GroupShot& row);

// The stance or aura start of groups 5 and 6: refused while cooling down, when the requirement
// fails, while `blocking` is set or unless ready (R0); then the plain skill action with kind
// `kindA`, relay kind 2 and act state 2.
void StartGroupStance(SkillCase& c, GroupShot::Req req, uint8_t blocking, int16_t kindA);

}  // namespace vaelmoor
