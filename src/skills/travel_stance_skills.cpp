/*
 * Runs a table of skill actions that test no targets. The entry point finds the row by skill id;
 * the run then passes the job, cooldown and readiness tests, sets the act state to 2, takes the
 * row's extra step and only then fills in the player's action. A stop before the act state is set
 * just returns, while a refusal in the extra step goes through Refuse, which shows a notice and
 * puts the act state back to 0.
 */
#include "skills/travel_stance_skills.h"

#include <array>

#include "core/app_globals.h"
#include "gui/feature_window_port.h"
#include "objects/pet_mode_rules_port.h"
#include "skills/dialog_rules_port.h"
#include "skills/event_games_port.h"
#include "skills/hit_damage.h"
#include "skills/job_line_steps.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_state.h"
#include "state/own_war.h"
#include "state/ride_map_port.h"

namespace vaelmoor {
namespace {

// The step a row adds once the act state is set: kTravel brings the place tests and the chance
// roll, and both inventory values lead to the same inventory check.
enum class Own : uint8_t { kNone, kPropertyInventory, kPropertyInventoryAgain, kTravel };

struct TravelRow {
  int32_t id;
  bool stepFromValue1;  // the action step int value 1, else 0
  int16_t kindA;
  Own own = Own::kNone;
};

// The search stops at the first matching id, so a second row with the same id would never run.
// Rows without a last entry get Own::kNone and skip the extra step.
constexpr std::array kRows{
    TravelRow{10308, true, 2212, Own::kPropertyInventory},
    TravelRow{11308, true, 2212, Own::kPropertyInventory},
    TravelRow{13309, true, 2731, Own::kPropertyInventoryAgain},
    TravelRow{14309, true, 2731, Own::kPropertyInventoryAgain},
    TravelRow{10309, false, 2213},
    TravelRow{11309, false, 2213},
    TravelRow{10310, false, 2214},
    TravelRow{11310, false, 2214},
    TravelRow{10311, false, 2539},
    TravelRow{11311, false, 2539},
    TravelRow{13310, false, 2732},
    TravelRow{14310, false, 2732},
    TravelRow{31102, false, 2215},
    TravelRow{31202, false, 2216},
    TravelRow{32102, false, 2217},
    TravelRow{32202, false, 2218},
    TravelRow{31206, false, 2513},
    TravelRow{32206, false, 2512},
    TravelRow{31304, false, 2505, Own::kTravel},
    TravelRow{32304, false, 2506, Own::kTravel},
};

constexpr uint32_t kOn = 255;
constexpr int32_t kGreenLife = 1000;
constexpr int32_t kLongLife = 1600;

bool GameMaster() {
  return AccountLevel.load() > 0;
}

bool OfLine31Or32(int32_t id) {
  return id / 1000 == 31 || id / 1000 == 32;
}

// A refused own step: its notice, the act state back to 0.
bool Refuse(SkillCase& c, int32_t text, uint32_t red = 0, uint32_t green = kOn,
            int32_t life = kGreenLife) {
  // The false result lets a test refuse and stop in one return statement.
  SkillNotice(text, red, green, 0, life);
  SkillActState(c.player) = 0;
  return false;
}

// The property inventory's two flags; the second flag's notice is the member's own.
bool PropertyInventoryPasses(SkillCase& c, int32_t secondText) {
  // 1 refuses with a fixed text, 2 with the caller's text; any other value passes.
  const int32_t busy = GetDialogRulesPort().PropertyInventoryBusy();
  if (busy == 1) return Refuse(c, 1082015);
  if (busy == 2) return Refuse(c, secondText);
  return true;
}

// The place tests of 31304 (first) and 32304 in their order; true when the use goes on.
bool TravelPlacePasses(SkillCase& c, bool first) {
  const StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme;
  const int32_t stage = s.CurrentStage;
  const auto pick = [first](int32_t a, int32_t b) { return first ? a : b; };
  // The theme chain: a theme matched without its stage goes on to the combat test.
  if (theme == 23) {
    if (stage == 16 || stage == 17) return Refuse(c, 1090121);
  } else if (theme >= 1911 && theme <= 1990) {
    return Refuse(c, 1090072);
  } else if (theme == 35) {
    if (stage == 2 || stage == 3) return Refuse(c, 1074418);
  } else if (theme == 66) {
    if (stage == 6) return Refuse(c, pick(1090007, 1090006));
  } else if (theme == 10 || theme == 110) {
    if (stage >= 63 && stage <= 68) return Refuse(c, pick(1100064, 1100063));
  } else if (theme == 102 && first) {
    return Refuse(c, 1065060);
  }
  if (c.stage.Combat().PlayerCombatOn != 0 || c.stage.Combat().PlayerCombatPending != 0)
    return Refuse(c, pick(1065060, 1065058));
  // 32304 meets theme 102 only after the combat test, so in combat there it shows 1065058, while
  // 31304 was already refused in the chain above.
  if (!first && theme == 102) return Refuse(c, 1065060);
  if (GetSkillsState().EventMode != -1) return Refuse(c, 1030027);
  if (GetSkillsState().OwnEventState == 2) return Refuse(c, pick(1061029, 1061026));
  PetModeRulesPort& maps = GetPetModeRulesPort();
  if (maps.IsFactionZoneEventMap(0)) return Refuse(c, pick(1063027, 1063024));
  // 31304 is refused by the map alone; 32304 also needs the war state to be 1.
  const bool chaosWar =
      first ? maps.IsChaosWarMap(theme, stage)
            : GetRideMapPort().ChaosWarState() == 1 && maps.IsChaosWarMap(theme, stage);
  if (chaosWar) return Refuse(c, 1065197);
  // The lobby stops only 31304. For 32304 a war state of 1 is enough on any map.
  const bool serverWar =
      first ? maps.IsChaosServerWarStage(theme, stage) || maps.IsChaosServerWarLobby(theme, stage)
            : GetFeatureWindowPort().ChaosServerWarState() == 1 ||
                  maps.IsChaosServerWarStage(theme, stage);
  if (serverWar) return Refuse(c, 1065207);
  if (maps.IsInfinityDungeonMap())
    return first ? Refuse(c, 1074285, 0, kOn, kLongLife) : Refuse(c, 1074285, kOn, 0, kLongLife);
  if (c.info.War().warState >= 2) return Refuse(c, pick(1060034, 1060032));
  if (!PropertyInventoryPasses(c, pick(1080046, 1080045))) return false;
  // Themes 1911 to 1990 were refused above with their own notice, so this one shows for 1000 to
  // 1910 and from 1991 on.
  if (first && theme >= 1000) return Refuse(c, 1010139);
  return true;
}

void RunTravelOrStance(SkillCase& c, const TravelRow& row) {
  jObject_MyPlayer& p = c.player;
  if (OfLine31Or32(c.id()) && !GameMaster() && !PassesJobTest(c, JobTest::kJobLineAndGrade)) return;
  if (Cooldown(c.skill) > 0) return;
  if ((c.id() == 10310 || c.id() == 11310) &&
      (GetStageState().CurrentTheme == 102 || GetEventGamesPort().IsFateWarActiveHere())) {
    // The act state is not yet touched here, so the notice is sent directly and not through
    // Refuse.
    SkillNotice(1015440, kOn, 0, 0, kLongLife);
    return;
  }
  if (!GameMaster() && !PassesJobTest(c, JobTest::kJob)) return;
  if (!IsReady(c, Readiness::kR0)) return;
  // Must come before the extra step, because a refusal there resets this to 0; set later, it would
  // overwrite the reset.
  SkillActState(p) = 2;
  switch (row.own) {
    case Own::kPropertyInventoryAgain:
      SkillActState(p) = 2;
      [[fallthrough]];
    case Own::kPropertyInventory:
      if (!PropertyInventoryPasses(c, 1080044)) return;
      break;
    case Own::kTravel:
      if (!TravelPlacePasses(c, c.id() == 31304)) return;
      break;
    case Own::kNone:
      break;
  }
  SetActionStep(p, row.stepFromValue1 ? S8(c.Value(1)) : 0);
  SetSkillEffectA(p, row.kindA);
  if (row.own == Own::kTravel) {
    // The chance is stored first and read back for the roll. The comparison includes equality:
    // with 30 stored, a roll of 30 sets the flag to 1 and a roll of 31 sets it to 0.
    p.SetSpecialValue(c.Value(1));
    const int32_t roll = HitDamage::Roll100();
    p.SetSpecialFlag(static_cast<double>(p.GetSpecialValue()) >= roll ? 1 : 0);
  }
  SetSkillEffectB(p, 0);
  SkillRelayKind(p) = 2;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  p.SetPendingAction(c.id(), c.level());
  MarkPerformed(c);
}

}  // namespace

bool PerformTravelOrStanceSkill(SkillCase& c) {
  for (const TravelRow& row : kRows) {
    if (row.id != c.id()) continue;
    RunTravelOrStance(c, row);
    // True means the id belongs to this table, even when a test stopped the use.
    return true;
  }
  return false;
}

}  // namespace vaelmoor
