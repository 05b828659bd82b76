/*
 * Performs a skill by finding its row in one of three constant tables and passing it to
 * RunLineStrike, which does the tests, the damage, the pending action and the target test. Helpers
 * build rows that share a pattern, and the rows add or replace settings by chaining. Two pairs of
 * skills have a refusal of their own that runs before the row, and one skill sets a repeat count
 * after it succeeds. A known id yields true whether the use was performed or refused; an unknown
 * id yields false and changes nothing.
 */
#include "skills/job_lines_31_32_skills.h"

#include <array>

#include "skills/event_games_port.h"
#include "skills/line_strike.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

using Row = LineStrikeRow;
using Roll = Row::Roll;
using Step = Row::Step;
using Entry = Row::Entry;
using Class = Row::Class;
// The strictest of the job tests used here: the job in the record must equal the job in the info,
// not just its line.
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

// Tiers 5 and 6.
constexpr Row ClassStrike(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep) {
  // Needs a weapon class above 0, or the use is refused, and adds that class's value to the
  // damage. 31510 and 32510 switch to kChooseOnly afterwards: they still need the class but add
  // nothing for it.
  return Strike(id, kindA, kindB, skillStep).Job(kJob).WithClass(Class::kValue);
}
// Neither the cool-down nor the job is tested for these, so readiness and a usable weapon class
// are what can still refuse them. 31508 passes kChooseOnly, which asks for the class without
// adding damage.
constexpr Row Free(int32_t id, int16_t kindA, int8_t skillStep, Class cls = Class::kValue) {
  return Strike(id, kindA, 0, skillStep)
      .Job(JobTest::kNone)
      .NoCooldown()
      .WithClass(cls)
      .StepOf(Step::kConst, 1);
}
// The row only asks for readiness R0. That the player stands still is tested by StandingRefuses,
// which the entry function ties to ids 31506 and 32506, so a new row built with this helper needs
// its id added there.
constexpr Row Still(int32_t id) {
  return Strike(id, 0, 0, 25).Job(kJob).Ready(kR0).StepOf(Step::kU16, 4).Value(3);
}
// The constant 0 is written to the action step, which is different from kUnchanged, where the old
// step stays. The readiness form is a parameter because some of these skills ask R0 or leave the
// act state out.
constexpr Row Tier6(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep,
                    Readiness form = kR) {
  return Strike(id, kindA, kindB, skillStep).Job(kJob).Ready(form).StepOf(Step::kConst, 0).Value(3);
}
// Sets no constant step as Tier6 does, because form kS reads the action step back as the range
// against monsters: a step of 0 would give 0 x 50 = 0, and a step of 6 gives 300.
constexpr Row SortedTier6(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep,
                          Readiness form = kR) {
  return Strike(id, kindA, kindB, skillStep).Job(kJob).Ready(form).Value(3).Targets(TargetForm::kS);
}

// Rows are grouped by kind and not sorted by id (32501 stands before 31502), so a lookup that
// relies on ascending ids would miss some of them.
constexpr std::array kTier56{
    ClassStrike(31501, 1420, 1421, 21)
        .WithClass(Class::kValue, true)
        .Value(3)
        .Targets(TargetForm::kF2),
    ClassStrike(31504, 1425, 1426, 21).WithClass(Class::kValue, true).Targets(TargetForm::kF2),
    ClassStrike(32501, 2530, 1450, 21)
        .WithClass(Class::kValue, true)
        .Value(3)
        .Targets(TargetForm::kF2),
    ClassStrike(31502, 1422, 0, 24).Value(4),
    StepOnly(31503, 1424, 0, 12).Job(kJob),
    StepOnly(31507, 1429, 0, 6).Job(kJob),
    StepOnly(32503, 2532, 0, 12).Job(kJob),
    StepOnly(32507, 2535, 0, 6).Job(kJob),
    Free(31505, 1427, 22).Value(2),
    Free(31509, 1432, 22).Value(2),
    Free(32509, 1456, 26).Value(2),
    Free(31508, 1431, 21, Class::kChooseOnly),
    Still(31506),
    Still(32506),
    ClassStrike(31510, 2582, 2583, 21)
        .ReadinessFirst()
        .WithClass(Class::kChooseOnly)
        .Value(3)
        .Targets(TargetForm::kS),
    ClassStrike(32510, 2584, 2585, 21)
        .ReadinessFirst()
        .WithClass(Class::kChooseOnly)
        .Value(3)
        .Targets(TargetForm::kS),
    ClassStrike(31511, 2586, 0, 22).ReadinessFirst().Value(3),
    ClassStrike(32511, 2587, 0, 22).ReadinessFirst().Value(3),
    ClassStrike(32502, 2531, 1451, 22).Targets(TargetForm::kF2),
    ClassStrike(32505, 2534, 1453, 22).Value(3).Targets(TargetForm::kF2),
    ClassStrike(32504, 2533, 0, 21).ClassAsKindB().Value(3).Targets(TargetForm::kF2),
    ClassStrike(32508, 2536, 0, 21)
        .WithClass(Class::kValue, true)
        .ClassAsKindB()
        .Value(3)
        .Targets(TargetForm::kF1),
    Tier6(31601, 1829, 0, 3),
    Tier6(31602, 1831, 0, 12, kNoAct),
    Tier6(31603, 1832, 0, 26, kR0),
    SortedTier6(31604, 1837, 0, 35),
    Tier6(31605, 1834, 0, 12, kNoAct),
    Stance(31606, 2646, kR0).Job(kJob).Value(1),
    SortedTier6(31607, 2648, 0, 3),
    SortedTier6(31608, 2649, 1836, 12, kNoAct),
    Tier6(32601, 1838, 0, 13),
    Tier6(32602, 1839, 0, 12),
    Tier6(32603, 1840, 0, 26, kR0),
    SortedTier6(32604, 1841, 0, 36),
    Tier6(32605, 1842, 0, 12).Value(4),
    Stance(32606, 2650, kR0).Job(kJob).Value(1),
    SortedTier6(32607, 1843, 0, 35),
    SortedTier6(32608, 2652, 1845, 12, kNoAct),
};

// Tiers 1 to 3, and 33101 among them.
constexpr Row Held(int32_t id, int16_t kindA, int16_t kindB, JobTest job, TargetForm form) {
  // The skill step is 0, so it does not keep the next skill out. Act(1) does: IsReady refuses
  // every form while the skill act state is not 0. Rows that chain Act(2) replace the 1 and block
  // in the same way. Relay(0) writes relay kind 0 instead of keeping the earlier one.
  return Strike(id, kindA, kindB, 0)
      .Job(job)
      .RollOf(Roll::kB)
      .StepOf(Step::kU8, 2)
      .Relay(0)
      .Value(3)
      .Targets(form)
      .Act(1);
}
constexpr Row Bonus(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep) {
  // The class bonus is a flat amount added after the percentage: a scaled damage of 300 with a
  // bonus of 20 gives 320. Without a usable weapon class the use is refused.
  return Strike(id, kindA, kindB, skillStep).Job(kJob).WithClass(Class::kBonus);
}

// Asks for the same job line and for an info grade one below the record's, so a character whose
// line matches can still be refused for the grade.
constexpr JobTest kGrade = JobTest::kJobLineAndGrade;

// Several rows leave player fields alone on purpose. Relay(0xFF) in 31302 and 32302 keeps the
// relay kind, KeepKindA in 31204 and 32204 keeps effect A, and kUnchanged with NoActionValue in
// 31306 and 32306 keeps the action step and action value. 31302 and 32302 also compute no damage
// and set the action value to 0.
constexpr std::array kTiers123{
    Strike(32101, 1244, 1243, 3).RollOf(Roll::kA, 2).Ready(kR, -1).StepOf(Step::kInt, 3).Value(4),
    Strike(31104, 1280, 0, 12).Ready(kNoAct, -1).StepOf(Step::kConst, 1).Value(3),
    Strike(32104, 1281, 0, 12).Ready(kNoAct, -1).StepOf(Step::kConst, 1).Value(3),
    Stance(31105, 2507),
    Stance(32105, 2510),
    Strike(31110, 1482, 0, 7).Job(kJob).ReadinessFirst().Ready(kR, -1).StepOf(Step::kReach, 0),
    Strike(32110, 1484, 0, 7).Job(kJob).ReadinessFirst().Ready(kR, -1).StepOf(Step::kReach, 0),
    Strike(31111, 0, 0, 1).Job(kJob).ReadinessFirst().Ready(kR, -1).StepOf(Step::kReach, 0),
    Strike(32111, 0, 0, 1).Job(kJob).ReadinessFirst().Ready(kR, -1).StepOf(Step::kReach, 0),
    Strike(32103, 1259, 0, 7).Ready(kR, -1),
    Strike(32106, 1294, 0, 11)
        .Job(kJob)
        .Ready(kR, -1)
        .StepOf(Step::kInt, 3)
        .Targets(TargetForm::kG, 3),
    Strike(32107, 1242, 1241, 2).RollOf(Roll::kA, 2).Ready(kR, -1).StepOf(Step::kU16, 3).Value(4),
    Strike(32108, 1260, 0, 9).Ready(kR, -1).StepOf(Step::kConst, 1),
    Strike(32109, 1295, 0, 3).Job(kJob).Ready(kR, -1).Value(3),
    Strike(33101, 1915, 0, 1).Ready(kR, -1).StepOf(Step::kU16, 2).Value(3),
    Stance(31204, 0).KeepKindA().Relay(0),
    Stance(32204, 0).KeepKindA().Relay(0),
    Strike(32201, 0, 0, 8)
        .FastRun()
        .PresetEntry(Entry::kConst, 100)
        .Targets(TargetForm::kW)
        .Range(220),
    Strike(32203, 1263, 0, 3).PresetEntry(Entry::kConst, 100),
    Strike(32205, 1285, 0, 1).PresetEntry(Entry::kConst, 100),
    Strike(32207, 1252, 1253, 7).WithClass(Class::kBonus),
    Strike(31208, 1267, 1268, 1)
        .Job(JobTest::kNone)
        .WithClass(Class::kBonus50)
        .Targets(TargetForm::kH),
    Strike(32208, 1265, 1266, 1)
        .Job(JobTest::kNone)
        .WithClass(Class::kBonus50)
        .Targets(TargetForm::kH),
    Bonus(31209, 1284, 1283, 1).Targets(TargetForm::kK),
    Bonus(32209, 0, 1286, 1).Targets(TargetForm::kK),
    Strike(31210, 0, 0, 29).Job(kJob).ReadinessFirst().StepOf(Step::kU8, 2).Value(3),
    Strike(32210, 0, 0, 29).Job(kJob).ReadinessFirst().StepOf(Step::kU8, 2).Value(3),
    Bonus(31211, 2570, 1492, 1)
        .ReadinessFirst()
        .StepOf(Step::kU16, 2)
        .Value(3)
        .Targets(TargetForm::kReach),
    Bonus(32211, 2571, 1493, 1)
        .ReadinessFirst()
        .StepOf(Step::kU16, 2)
        .Value(3)
        .Targets(TargetForm::kReach),
    Strike(32301, 1249, 1247, 1).RollOf(Roll::kB).Targets(TargetForm::kF0),
    Strike(31302, 1254, 1255, 0)
        .Job(kGrade)
        .NoCooldown()
        .RollOf(Roll::kNone)
        .StepOf(Step::kU8, 1)
        .Relay(0xFF)
        .Value(2)
        .Targets(TargetForm::kF0, 1)
        .ZeroActionValue()
        .Act(1),
    Strike(32302, 1256, 1257, 0)
        .Job(kGrade)
        .NoCooldown()
        .RollOf(Roll::kNone)
        .StepOf(Step::kU8, 1)
        .Relay(0xFF)
        .Value(2)
        .Targets(TargetForm::kF0, 1)
        .ZeroActionValue()
        .Act(1),
    Held(32303, 1270, 1271, kGrade, TargetForm::kGm),
    Strike(32305, 1277, 1279, 2)
        .Job(kGrade)
        .RollOf(Roll::kB)
        .Ready(kNoAct)
        .Targets(TargetForm::kF0),
    Held(32307, 1297, 0, kJob, TargetForm::kG).Ready(kR, 12),
    Strike(32308, 1251, 0, 1).RollOf(Roll::kB).Value(4).Targets(TargetForm::kF2),
    Held(32309, 1274, 0, kGrade, TargetForm::kGm),
    Held(32310, 1296, 0, kJob, TargetForm::kG).Ready(kR, 12),
    Held(31311, 2572, 0, kJob, TargetForm::kS2).ReadinessFirst().Act(2),
    Held(32311, 2573, 0, kJob, TargetForm::kS2).ReadinessFirst().Act(2),
    Strike(31312, 2574, 0, 0)
        .Job(kJob)
        .RollOf(Roll::kB)
        .ReadinessFirst()
        .StepOf(Step::kU8, 2)
        .Value(3)
        .Act(2)
        .RelayFlag(),
    Strike(32312, 2575, 0, 0)
        .Job(kJob)
        .RollOf(Roll::kB)
        .ReadinessFirst()
        .StepOf(Step::kU8, 2)
        .Value(3)
        .Act(2)
        .RelayFlag(),
    Strike(31306, 2509, 0, 6).RollOf(Roll::kB).StepOf(Step::kUnchanged, 0).NoActionValue(),
    Strike(32306, 2511, 0, 6).RollOf(Roll::kB).StepOf(Step::kUnchanged, 0).NoActionValue(),
};

// The tables are searched one after another and the first hit counts, so an id may stand in only
// one of them. The row belongs to a constant table and is not to be changed per use.
const LineStrikeRow* RowOf(int32_t id) {
  if (const LineStrikeRow* row = FindLineStrike(kTier4, id)) return row;
  if (const LineStrikeRow* row = FindLineStrike(kTier56, id)) return row;
  if (const LineStrikeRow* row = FindLineStrike(kTiers123, id)) return row;
  return nullptr;
}

// 31306 and 32306 are refused, with a red notice, in theme 102 and while the fate war runs
// here; after the cool-down test and before the job line.
bool PlaceRefuses(const SkillCase& c) {
  // While the skill cools down this gives false, so no notice appears; RunLineStrike then refuses
  // the use silently by its own cool-down test.
  if (Cooldown(c.skill) > 0) return false;
  // The port is asked only outside theme 102, since that theme is enough for a refusal.
  if (GetStageState().CurrentTheme != 102 && !GetEventGamesPort().IsFateWarActiveHere())
    return false;
  // Shown before job and readiness are looked at, so a player whom those tests would refuse anyway
  // gets the notice too.
  SkillNotice(1015440, 255, 0, 0, 1600);
  return true;
}

// 31506 and 32506 wait until the local player stands still in motion 0 or 9.
bool StandingRefuses(const SkillCase& c) {
  // Reads the stage's local player, not c.player, so the stage must have one for this test to say
  // anything.
  const jObject_MyPlayer* own = c.stage.LocalPlayer;
  // Without a local player nothing is refused here, and the decision is left to the row's own
  // tests.
  if (own == nullptr) return false;
  const int32_t motion = own->GetMotion();
  // Both conditions must hold to pass: speed 0 in motion 9 goes on, while speed 0 in motion 5 and
  // any other speed in motion 0 are refused.
  return own->speed != 0.0f || (motion != 0 && motion != 9);
}

}  // namespace

bool PerformJobLines31And32Skill(SkillCase& c) {
  const LineStrikeRow* row = RowOf(c.id());
  if (row == nullptr) return false;
  // Comes before RunLineStrike, so a refusal here leaves the damage, the weapon and the pending
  // action untouched.
  if ((c.id() == 31506 || c.id() == 32506) && StandingRefuses(c)) return true;
  if ((c.id() == 31306 || c.id() == 32306) && PlaceRefuses(c)) return true;
  // The strike must stay on the left of the test. With the operands swapped it would run for 32411
  // alone, and the other skills would do nothing. The repeat count is set only when 32411 was
  // performed.
  if (RunLineStrike(c, *row) && c.id() == 32411) c.player.m_nSkillRepeats = 1;
  return true;
}

}  // namespace vaelmoor
