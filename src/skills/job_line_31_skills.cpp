/*
 * Runs skills by finding the row for the case's id and handing it to the shared line strike
 * routine, so a skill's behaviour is data here rather than a branch. Skill 31401 stands apart,
 * because it must pass a cooldown and a character state test before its row may run. The return
 * value says whether the id belongs here, not whether a strike took place.
 */
#include "skills/job_line_31_skills.h"

#include <array>

#include "skills/line_strike.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using Row = LineStrikeRow;
using Roll = Row::Roll;
using Step = Row::Step;
using Entry = Row::Entry;
using Class = Row::Class;
using Test = Row::Test;
constexpr JobTest kJob = JobTest::kJob;
constexpr JobTest kGrade = JobTest::kJobLineAndGrade;
constexpr Readiness kR = Readiness::kR;
constexpr Readiness kNoAct = Readiness::kRWithoutActState;

// Each row opens with its skill id, and the chained calls adjust what Strike set up for that
// skill. The array size is deduced, so a row can be added without touching a count.
constexpr std::array kRows{
    Strike(31101, 1236, 0, 2).Ready(kR, -1).Value(2),
    Strike(31103, 1258, 0, 11).Ready(kR, -1),
    Strike(31106, 1290, 0, 11)
        .Job(kJob)
        .Ready(kR, -1)
        .StepOf(Step::kInt, 3)
        .Targets(TargetForm::kG, 3),
    Strike(31107, 1231, 0, 1).Ready(kR, -1).Value(4),
    Strike(31108, 1262, 0, 7).Ready(kR, -1).StepOf(Step::kConst, 1),
    Strike(31109, 0, 1293, 4).Job(kJob).Ready(kR, -1).Targets(TargetForm::kG),
    Strike(31201, 1240, 1239, 7).StepOf(Step::kU16, 2),
    Strike(31203, 1264, 0, 1).Ready(kNoAct, 8).PresetEntry(Entry::kConst, 100),
    Strike(31207, 1235, 0, 2).WithClass(Class::kBonus).Value(3),
    Strike(31301, 1233, 1232, 2).RollOf(Roll::kB).Targets(TargetForm::kF0),
    Strike(31303, 1269, 0, 6).RollOf(Roll::kB).Value(4).Targets(TargetForm::kGm),
    Strike(31305, 1276, 1275, 0).Job(kGrade).RollOf(Roll::kB).Targets(TargetForm::kF2).Act(1),
    Strike(31307, 1287, 1288, 0)
        .Job(kJob)
        .RollOf(Roll::kB)
        .Ready(kR, 12)
        .StepOf(Step::kU8, 2)
        .Relay(0)
        .Value(3)
        .Targets(TargetForm::kG)
        .Act(1),
    Strike(31308, 1238, 1237, 6).RollOf(Roll::kB).Value(3).Targets(TargetForm::kF0),
    Strike(31309, 1272, 1273, 3)
        .Job(kGrade)
        .RollOf(Roll::kB)
        .StepOf(Step::kU8, 2)
        .Value(3)
        .TargetsOf(Test::kGm0),
    Strike(31310, 1289, 0, 0)
        .Job(kJob)
        .RollOf(Roll::kB)
        .Ready(kR, 12)
        .StepOf(Step::kConst, 1)
        .Relay(0)
        .Value(3)
        .Targets(TargetForm::kGm)
        .Act(1),
};

// Kept out of kRows so that the table lookup cannot reach it without the tests in
// PerformJobLine31Skill.
constexpr Row k31401 = Strike(31401, 1309, 0, 3).Ready(kNoAct).StepOf(Step::kConst, 1).FastRun();

// 31401 waits while the local player is in character state 1, 5 or 39.
bool CharStateRefuses(const SkillCase& c) {
  const jObject_MyPlayer* own = c.stage.LocalPlayer;
  // Without a local player there is no state to refuse on, so the decision is left to
  // RunLineStrike.
  if (own == nullptr) return false;
  const uint8_t state = CharState(*own);
  return state == 1 || state == 5 || state == 39;
}

}  // namespace

bool PerformJobLine31Skill(SkillCase& c) {
  if (c.id() == 31401) {
    // A running cooldown or a refusing state skips the strike quietly, yet the id still counts as
    // handled.
    if (Cooldown(c.skill) <= 0 && !CharStateRefuses(c)) RunLineStrike(c, k31401);
    return true;
  }
  const LineStrikeRow* row = FindLineStrike(kRows, c.id());
  if (row == nullptr) return false;
  RunLineStrike(c, *row);
  return true;
}

}  // namespace vaelmoor
