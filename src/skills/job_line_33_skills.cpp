/*
 * Turns a skill id into a row of one of two constant tables and lets RunLineStrike carry that row
 * out on the player and stage held by the SkillCase, so a skill here is mostly data. The small row
 * helpers hold the settings that a group of skills shares, and a row chains its own differences
 * after them. Two ids need a step that a row does not express, and it runs after the strike has
 * gone through. The result tells whether the id belongs to these tables, not whether the skill was
 * performed; that is recorded in c.performed.
 */
#include "skills/job_line_33_skills.h"

#include <array>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "skills/effect_world.h"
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
// Only the player's own act state is left out by this form. IsReady still asks for skill step 0,
// skill act state 0, hit state 0 and lock state 0.
constexpr Readiness kNoAct = Readiness::kRWithoutActState;

// Shared start of the tier-3 strikes, which scale roll B instead of roll A. A row can name a
// setter again after the helper to replace its choice, as 33310 does with RollOf(Roll::kB, 2).
constexpr Row Roll2(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep) {
  return Strike(id, kindA, kindB, skillStep).RollOf(Roll::kB).Targets(TargetForm::kF2);
}

// Tiers 1 to 3.
constexpr std::array kTiers123{
    Strike(33102, 2675, 1916, 7).WithClass(Class::kBonus).Targets(TargetForm::kF0),
    Strike(33103, 1918, 0, 29).Ready(kR, -1),
    Strike(33104, 0, 0, 18).Ready(kR, -1).PresetEntry(Entry::kConst, 80).Targets(TargetForm::kW),
    Strike(33105, 1922, 0, 23).FastRun().WithClass(Class::kBonus).StepOf(Step::kConst, 12).Value(3),
    Strike(33106, 1923, 0, 12).Ready(kR, -1).StepOf(Step::kInt, 3).Value(2),
    Stance(33107, 2676).RollOf(Roll::kA).Ready(kR, -1),
    Strike(33108, 1924, 0, 2).Ready(kR, -1).Value(3),
    Strike(33109, 0, 1925, 2).WithClass(Class::kBonus).Value(3).Targets(TargetForm::kReach),
    Strike(33110, 1926, 0, 2).Ready(kR, -1).Value(2),
    Strike(33111, 0, 1928, 1).WithClass(Class::kBonus).Value(3).Targets(TargetForm::kG),
    Strike(33201, 1339, 0, 7).Value(3).Targets(TargetForm::kF0),
    Strike(33202, 1340, 1341, 1).Targets(TargetForm::kF0),
    Stance(33203, 2623),
    Strike(33204, 1753, 0, 5)
        .Job(kJob)
        .PresetEntry(Entry::kValueTimes50, 2)
        .Targets(TargetForm::kDash),
    Strike(33205, 0, 0, 2).Targets(TargetForm::kG),
    Stance(33206, 2625),
    Strike(33207, 1758, 1759, 1).Targets(TargetForm::kG),
    Strike(33208, 0, 0, 5).Targets(TargetForm::kF0),
    Strike(33209, 1765, 0, 13).Targets(TargetForm::kF0),
    Strike(33210, 1766, 0, 1).Targets(TargetForm::kF0),
    Strike(33211, 0, 0, 1).Targets(TargetForm::kG),
    Roll2(33301, 2636, 1776, 0).Value(5).Act(2),
    Roll2(33302, 2629, 1778, 3),
    Stance(33303, 2630, kR0),
    Roll2(33304, 2637, 1786, 11).Ready(kNoAct),
    Roll2(33305, 2631, 1780, 2).Ready(kNoAct).Value(5, true),
    Roll2(33306, 2634, 1784, 1).Value(5, true),
    Roll2(33307, 2638, 0, 1).Ready(kNoAct),
    Roll2(33308, 1785, 0, 6).Value(5, true),
    Roll2(33309, 2632, 1781, 0)
        .StepOf(Step::kInt, 3)
        .Value(6, true)
        .Targets(TargetForm::kF2, 3)
        .Act(2),
    Roll2(33310, 2639, 1791, 0)
        .RollOf(Roll::kB, 2)
        .StepOf(Step::kInt, 4)
        .Value(5, true)
        .Targets(TargetForm::kF2, 3)
        .Act(2),
    Roll2(33311, 2641, 1796, 1).Value(5, true),
    Roll2(33312, 1788, 0, 6).Value(5, true),
};

// Tiers 4 and 5: the tier-4 damage takes the skill-33403 bonus; tier 5 tests the job.
constexpr Roll kT = Roll::kABonus33403;
// Kind U8 reads value 2 as an unsigned byte. 33504 and 33511 replace it with kInt, the signed
// reading: a value of 200 gives step 200 here but -56 there.
constexpr Row Tier5(int32_t id, int16_t kindA, int16_t kindB, int8_t skillStep) {
  return Strike(id, kindA, kindB, skillStep).Job(kJob).StepOf(Step::kU8, 2);
}

// 33407 (against monsters) and 33408 take their test range from the player's action step, its low
// byte times 50, so changing how such a row sets its step changes its reach as well.
constexpr std::array kTiers45{
    Strike(33401, 2682, 0, 2).RollOf(kT).Targets(TargetForm::kF2),
    Strike(33402, 2683, 1952, 3)
        .RollOf(kT)
        .Value(4)
        .PresetEntry(Entry::kValueTimes50, 2)
        .Targets(TargetForm::kDash),
    Stance(33403, 2684, kR0),
    Strike(33404, 1953, 0, 2).RollOf(kT),
    Strike(33405, 2685, 1954, 1).RollOf(kT).Ready(kR, -1),
    Stance(33406, 2686, kR0),
    Strike(33407, 0, 1955, 6).RollOf(kT).Value(3).Targets(TargetForm::kS),
    Strike(33408, 0, 0, 2).RollOf(kT).TargetsOf(Row::Test::kStepReach),
    Strike(33409, 0, 0, 12).RollOf(kT).Value(3),
    Strike(33410, 0, 1958, 1).RollOf(kT).Ready(kR, -1).StepOf(Step::kRange16, 2),
    Strike(33411, 2687, 0, 2).RollOf(kT).Targets(TargetForm::kF2),
    Tier5(33501, 1872, 0, 3).Ready(kNoAct).WithClass(Class::kValue).Value(3),
    Tier5(33502, 1873, 0, 2).ReadinessFirst().Value(3),
    Tier5(33503, 1874, 0, 7).ReadinessFirst().Value(3),
    // Without a fitting weapon 33504 is refused like 33501, not reported performed.
    Tier5(33504, 2665, 0, 2)
        .StepOf(Step::kInt, 2)
        .WithClass(Class::kValue)
        .Value(4)
        .Targets(TargetForm::kF1),
    Tier5(33505, 1876, 0, 29).ReadinessFirst().Ready(kNoAct).Value(3),
    StepOnly(33506, 2666, 0, 12).Job(kJob).Value(2),
    Tier5(33507, 1878, 0, 18)
        .Ready(kNoAct)
        .WithClass(Class::kValue)
        .Value(3)
        .PresetEntry(Entry::kConst, 100),
    Tier5(33508, 1881, 0, 3).ReadinessFirst(),
    StepOnly(33509, 2667, 0, 12).Job(kJob),
    Tier5(33511, 2668, 1882, 22)
        .StepOf(Step::kInt, 2)
        .Ready(kNoAct)
        .WithClass(Class::kValue)
        .Value(4)
        .Targets(TargetForm::kF1),
    Tier5(33512, 1883, 0, 2).ReadinessFirst().Value(3),
};

// 33310 puts out the own character's effects of kinds 1791 and 1793 to 1795.
void SweepOwnEffects() {
  for (int32_t i = 0; i < GetWorldEffectCount(); ++i) {
    jObject_Effect* e = GetWorldEffect(i);
    // The list may hold empty entries, so the count is an upper bound for the index and not the
    // number of live effects.
    if (e == nullptr) continue;
    const int32_t kind = e->GetTypeId();
    // Kind 1792 lies between the swept kinds and is left alone: 1791 matches the first test, 1793,
    // 1794 and 1795 the second.
    const bool swept = kind == 1791 || (kind >= 1793 && kind <= 1795);
    // The effect is only marked inactive, not taken out of the list here, so the running index
    // stays valid. The id test spares other characters' effects of the same kinds.
    if (swept && e->GetServerId() == MyCharacterId) e->active = 0;
  }
}

// The first hit wins, so an id must stand in one table only; a second row for it in kTiers45 would
// be hidden by kTiers123.
const LineStrikeRow* RowOf(int32_t id) {
  if (const LineStrikeRow* row = FindLineStrike(kTiers123, id)) return row;
  if (const LineStrikeRow* row = FindLineStrike(kTiers45, id)) return row;
  return nullptr;
}

}  // namespace

bool PerformJobLine33Skill(SkillCase& c) {
  const LineStrikeRow* row = RowOf(c.id());
  if (row == nullptr) return false;
  // A refused use still returns true, because the id was found. Both follow-up steps are skipped
  // then, so a refused 33310 puts out no effects.
  if (!RunLineStrike(c, *row)) return true;
  // Runs after the row has set 1791 as the pending effect B; the sweep touches effects already in
  // the world list, not the pending kinds.
  if (c.id() == 33310) SweepOwnEffects();
  if (c.id() == 33111) c.player.m_nSkillHold = 0;
  return true;
}

}  // namespace vaelmoor
