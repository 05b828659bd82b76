#include "skills/job_lines_31_32_skills.h"

#include <array>

#include "skills/line_strike.h"

namespace vaelmoor {
namespace {

using Row = LineStrikeRow;
using Roll = Row::Roll;
using Step = Row::Step;
using Entry = Row::Entry;
using Class = Row::Class;
constexpr JobTest kJob = JobTest::kJob;
constexpr Readiness kR = Readiness::kR;
constexpr Readiness kR0 = Readiness::kR0;
constexpr Readiness kNoAct = Readiness::kRWithoutActState;

// Tier 4.
constexpr std::array kTier4{
    StepOnly(31402, 2518, 1, 12),
    StepOnly(32402, 2519, 1, 12),
    Strike(31403, 1305, 1305, 2).StepOf(Step::kConst, 1).Value(3),
    Strike(31404, 1304, 0, 3).Value(3),
    Strike(32404, 1314, 0, 3).Value(3),
    Strike(31405, 1310, 0, 6).Ready(kR0).Value(3),
    Strike(32405, 1313, 0, 6).Ready(kR0).Value(3),
    Strike(31406, 1306, 0, 2).StepOf(Step::kConst, 1).Value(4),
    Strike(31407, 1307, 1307, 2),
    Strike(31408, 1303, 1303, 1).Targets(TargetForm::kG),
    Strike(31409, 1308, 1308, 7),
    Strike(31410, 0, 0, 1).Job(kJob).ReadinessFirst().DashFromStep(),
    Strike(32410, 0, 0, 1).Job(kJob).ReadinessFirst().DashFromStep(),
    Strike(31411, 2578, 1500, 2).Job(kJob).ReadinessFirst().Value(4),
    Strike(32411, 0, 0, 2).Job(kJob).ReadinessFirst().Value(4),
    Strike(32401, 1317, 0, 13)
        .Ready(kNoAct)
        .PresetEntry(Entry::kValueTimes50, 2)
        .Targets(TargetForm::kDash),
    Strike(32403, 1318, 0, 1).Ready(kNoAct).StepOf(Step::kConst, 1).Value(3),
    Strike(32406, 1315, 0, 17).FastRun().StepOf(Step::kConst, 1),
    Strike(32407, 1316, 0, 18)
        .StepOf(Step::kInt, 3)
        .PresetEntry(Entry::kValueTimes50, 3)
        .Targets(TargetForm::kDash, 3),
    Strike(32408, 0, 0, 42).Ready(kNoAct, 8),
    Strike(32409, 1311, 1311, 7),
};

const LineStrikeRow* RowOf(int32_t id) {
  if (const LineStrikeRow* row = FindLineStrike(kTier4, id)) return row;
  return nullptr;
}

}  // namespace

bool PerformJobLines31And32Skill(SkillCase& c) {
  const LineStrikeRow* row = RowOf(c.id());
  if (row == nullptr) return false;
  if (RunLineStrike(c, *row) && c.id() == 32411) c.player.m_nSkillRepeats = 1;
  return true;
}

}  // namespace vaelmoor
