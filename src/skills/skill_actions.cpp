/*
 * Looks the id of a use up in a table and, when a row is found, runs that row's refusals and then
 * writes a pending action into the local player. The row's Own value picks the extra tests; these
 * run before the readiness test, so a place notice can appear even if the player could not act
 * yet. A refusal returns before StartSkillAction, so the pending action is written only for a use
 * that passed its row's tests. The toggle family is special in that a refusal by place can also
 * reset the act state.
 */
#include "skills/skill_actions.h"

#include <algorithm>
#include <array>

#include "core/app_globals.h"
#include "skills/event_games_port.h"
#include "skills/job_line_steps.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_state.h"
#include "state/own_stats.h"

namespace vaelmoor {
namespace {

// Picks the tests a row has beyond the common ones; kNone leaves just the cool-down, the job and
// the readiness test.
enum class Own : uint8_t {
  kNone,
  kPlaceRedLife,     // 10104, 11108: place 102 (red), then the life test
  kPlaceRed,         // 13101, 14101: place 102 (red)
  kPlaceYellowFate,  // place 102 (yellow), then the fate war
  kPlace1015440,     // 13301, 14301: place 102 (text 1015440), no cool-down test
  kNoCooldown,       // 13304, 14304
  kToggle            // the toggle family
};

// Ties one skill id to the effect kind A that its action sets. A row giving only id and kindA is
// tested with Readiness::kR0 and has no refusal of its own.
struct ActionRow {
  int32_t id = 0;
  int16_t kindA = 0;
  bool stdReadiness = false;  // act state refused only at 2
  Own own = Own::kNone;
};

// The search takes the first match, so an id belongs here once, while the order of the rows is
// free. A new id must also lie in a range of kCaseIds in skill_frame.cpp, or HasSkillCase stops
// the use before it gets here.
constexpr std::array kRows{
    ActionRow{10104, 2204, false, Own::kPlaceRedLife},
    ActionRow{11108, 2204, false, Own::kPlaceRedLife},
    ActionRow{13101, 2700, false, Own::kPlaceRed},
    ActionRow{14101, 2700, false, Own::kPlaceRed},
    ActionRow{10107, 2205},
    ActionRow{11107, 2205},
    ActionRow{10109, 2206},
    ActionRow{11109, 2206},
    ActionRow{10110, 2207},
    ActionRow{11110, 2207},
    ActionRow{13104, 2701},
    ActionRow{14104, 2701},
    ActionRow{13111, 2703},
    ActionRow{14111, 2703},
    ActionRow{10205, 2208},
    ActionRow{11207, 2208},
    ActionRow{13201, 2704},
    ActionRow{14201, 2704},
    ActionRow{10210, 2211},
    ActionRow{11210, 2211},
    ActionRow{13204, 2705},
    ActionRow{14204, 2705},
    ActionRow{10207, 2209, false, Own::kToggle},
    ActionRow{11209, 2209, false, Own::kToggle},
    ActionRow{13211, 2730, false, Own::kToggle},
    ActionRow{14211, 2730, false, Own::kToggle},
    ActionRow{11208, 2751},
    ActionRow{11408, 2751},
    ActionRow{13208, 2720},
    ActionRow{13301, 2706, false, Own::kPlace1015440},
    ActionRow{14301, 2706, false, Own::kPlace1015440},
    ActionRow{13304, 2707, false, Own::kNoCooldown},
    ActionRow{14304, 2707, false, Own::kNoCooldown},
    ActionRow{13401, 2708},
    ActionRow{14401, 2708},
    ActionRow{13404, 2709, false, Own::kPlaceYellowFate},
    ActionRow{14404, 2709, false, Own::kPlaceYellowFate},
    ActionRow{13501, 2710},
    ActionRow{14501, 2710},
    ActionRow{10407, 2515},
    ActionRow{11407, 2515},
    ActionRow{10408, 2514},
    ActionRow{10409, 2516, false, Own::kPlaceYellowFate},
    ActionRow{11409, 2516, false, Own::kPlaceYellowFate},
    ActionRow{10410, 2517},
    ActionRow{11410, 2517},
    ActionRow{13411, 2728},
    ActionRow{14411, 2728},
    ActionRow{10508, 1404},
    ActionRow{11508, 1404},
    ActionRow{10510, 1405},
    ActionRow{11510, 1405},
    ActionRow{13504, 2711},
    ActionRow{14504, 2711},
    ActionRow{13508, 2723},
    ActionRow{14508, 2723},
    ActionRow{10605, 2642, true},
    ActionRow{13603, 2657, true},
    ActionRow{10608, 2643, true},
    ActionRow{13607, 2658, true},
};

constexpr int32_t kPlaceLife = 1600;

bool OnPlace102() {
  return GetStageState().CurrentTheme == 102;
}

// The skill action itself; `writeState` clear leaves the act state and kind A as they were.
void StartSkillAction(SkillCase& c, int16_t kindA, bool writeState) {
  jObject_MyPlayer& p = c.player;
  if (writeState) SkillActState(p) = 2;
  SetActionStep(p, 0);
  if (writeState) SetSkillEffectA(p, kindA);
  SetSkillEffectB(p, 0);
  SkillRelayKind(p) = 2;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  p.SetPendingAction(c.id(), c.level());
  MarkPerformed(c);
}

// The toggle family's refusals; true when the use goes on.
bool TogglePasses(SkillCase& c, bool& ownJob) {
  constexpr uint32_t kG = 255;
  // These two conditions refuse without a notice, as does the job test below; the later refusals
  // each show a text.
  if (StateCooldown(c.skill) > 0 || c.player.m_byToggleState != 0) return false;
  ownJob = PassesJobTest(c, JobTest::kJob);
  // An account level above 0 lets another job through. ownJob then stays false, and the caller
  // passes it on so that the act state and kind A are not written.
  if (AccountLevel.load() <= 0 && !ownJob) return false;
  if (const SkillData* special = c.info.FindSkill(1001); special != nullptr && special->on != 0) {
    SkillNotice(1090130, 0, kG, 0, 1000);
    return false;
  }
  const StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme;
  const int32_t stage = s.CurrentStage;
  // Zero means that no place refuses. Theme 110 with stage 65 reaches the last branch, giving text
  // 1100062 and keeping the act state; theme 1950 refuses at every stage with 1090072 and resets
  // the act state to 0.
  int32_t placeText = 0;
  bool resetsState = true;
  if (theme == 23 && (stage == 16 || stage == 17)) {
    placeText = 1090121;
  } else if (theme >= 1911 && theme <= 1990) {
    placeText = 1090072;
  } else if (theme == 35 && (stage == 2 || stage == 3)) {
    placeText = 1074418;
  } else if ((theme == 10 || theme == 110) && stage >= 63 && stage <= 68) {
    placeText = 1100062;
    resetsState = false;
  }
  if (placeText != 0) {
    SkillNotice(placeText, 0, kG, 0, 1000);
    if (resetsState) SkillActState(c.player) = 0;
    return false;
  }
  if (c.stage.Combat().PlayerCombatOn != 0 || c.stage.Combat().PlayerCombatPending != 0) {
    SkillNotice(1065057, 0, kG, 0, 1000);
    return false;
  }
  // Event mode -1 is the one value that lets the toggle go on.
  if (GetSkillsState().EventMode != -1) {
    SkillNotice(1030027, 0, kG, 0, 1000);
    return false;
  }
  return true;
}

void RunSkillAction(SkillCase& c, const ActionRow& row) {
  // Toggle rows are tested here and again on their separate state cool-down in TogglePasses.
  const bool coolDownTested = row.own != Own::kPlace1015440 && row.own != Own::kNoCooldown;
  if (coolDownTested && Cooldown(c.skill) > 0) return;
  bool ownJob = true;
  if (row.own == Own::kToggle) {
    if (!TogglePasses(c, ownJob)) return;
  } else if (row.own == Own::kPlace1015440) {
    if (OnPlace102()) {
      SkillNotice(1015440, 255, 0, 0, kPlaceLife);
      return;
    }
    if (!PassesJobTest(c, JobTest::kJob)) return;
  } else {
    if (!PassesJobTest(c, JobTest::kJob)) return;
    if (row.own == Own::kPlaceRed || row.own == Own::kPlaceRedLife) {
      if (OnPlace102()) {
        SkillNotice(1074394, 255, 0, 0, kPlaceLife);
        return;
      }
    }
    // The life must be strictly above value 0 of the skill: with a value of 50, 50 hp refuses and
    // 51 hp passes.
    if (row.own == Own::kPlaceRedLife &&
        !(static_cast<double>(c.Value(0)) < static_cast<double>(c.info.Stats().hp)))
      return;
    if (row.own == Own::kPlaceYellowFate) {
      if (OnPlace102()) {
        SkillNotice(1074394, 255, 255, 0, kPlaceLife);
        return;
      }
      if (GetEventGamesPort().IsFateWarActiveHere()) {
        SkillNotice(1015440, 255, 0, 0, kPlaceLife);
        return;
      }
    }
  }
  if (!IsReady(c, row.stdReadiness ? Readiness::kR : Readiness::kR0)) return;
  // ownJob is still true here for every row outside the toggle family, because those rows returned
  // above when the job test failed.
  StartSkillAction(c, row.kindA, ownJob);
}

}  // namespace

// True means that the id has a row, even if the use was refused, so RunSkillCase does not offer it
// to the later families.
bool PerformSkillAction(SkillCase& c) {
  const auto found = std::find_if(kRows.begin(), kRows.end(),
                                  [&](const ActionRow& row) { return row.id == c.id(); });
  if (found == kRows.end()) return false;
  RunSkillAction(c, *found);
  return true;
}

}  // namespace vaelmoor
