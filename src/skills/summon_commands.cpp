// The summoned spirit's commands 91001..91018: the damage of the spirit's action, the free
// checks, the spirit's pending action and its own target tests. The spirit's update plays it.

#include <array>
#include <cstdint>
#include <memory>

#include "gamedata/skill_tables.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_manager.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/seance_object.h"
#include "objects/seance_ports.h"
#include "platform/crt_random.h"
#include "skills/job_line_steps.h"
#include "skills/skill_case.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_value.h"
#include "skills/summon_commands.h"
#include "stage/four_choice_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/target_test_port.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// kGrade goes through GradeDamage, kFactor multiplies an attack roll by a factor from value row 0,
// and kNone gives the spirit a damage of 0.
enum class Damage : uint8_t { kNone, kGrade, kFactor };
// Selects the box and modes in RunTest; the range comes from the command's step value in both
// cases.
enum class Test : uint8_t { kNone, kNear, kWide };
// One closing step, run after the spirit's action is filled in, so it cannot influence the target
// test.
enum class Extra : uint8_t {
  kNone,
  kAreaPick,
  kChoiceWindow,
  kSupport92001,
  kSupport92004,
  kValue3
};

// What the spirit is told to do: its effect kinds, relay, act kind and act state, and its test.
struct Action {
  // effectA ends up in the spirit's relayKind and effectB in secondEffectKind, while relay goes to
  // relayMode. actKind is written to two fields, effectMode and m_bySummonActKind.
  int16_t effectA;
  int16_t effectB;
  uint8_t relay;
  uint8_t actKind;
  // Becomes spirit.actionId. IsFree takes any nonzero value there as busy, so a 0 here would not
  // hold back the next command.
  int32_t actState;
  Test test;
};

struct Command {
  int32_t id;
  Damage damage;
  int32_t stepRow;  // the value row of the step and the test range; -1: step 0
  Action low;       // card value below 6 (and every command without a card rule)
  Action high;      // card value 6 or more
  Extra extra;
};

constexpr Action A(int16_t effectA, int16_t effectB, uint8_t relay, uint8_t actKind,
                   int32_t actState, Test test) {
  return Action{effectA, effectB, relay, actKind, actState, test};
}

constexpr Test N = Test::kNone;
constexpr Test Near = Test::kNear;
constexpr Test Wide = Test::kWide;

// The size is part of the type: a further row needs a larger number, and too large a number would
// add zero-filled rows with id 0.
constexpr std::array<Command, 17> kCommands{{
    {91001, Damage::kGrade, 2, A(8001, 0, 1, 2, 1, Near), A(8001, 0, 1, 2, 1, Near), Extra::kNone},
    {91002, Damage::kGrade, 2, A(8002, 0, 1, 1, 1, N), A(8003, 0, 1, 1, 1, N), Extra::kNone},
    {91003, Damage::kNone, -1, A(8004, 0, 2, 0, 1, N), A(8004, 0, 2, 0, 1, N), Extra::kNone},
    {91004, Damage::kGrade, 1, A(8006, 8005, 1, 2, 1, Wide), A(8007, 0, 2, 1, 2, N), Extra::kNone},
    {91005, Damage::kNone, -1, A(8008, 0, 2, 0, 1, N), A(8008, 0, 2, 0, 1, N), Extra::kAreaPick},
    {91006, Damage::kNone, -1, A(8011, 0, 2, 0, 1, N), A(8011, 0, 2, 0, 1, N), Extra::kNone},
    {91007, Damage::kGrade, 1, A(8012, 0, 1, 0, 1, N), A(8012, 0, 1, 0, 1, N),
     Extra::kSupport92001},
    {91008, Damage::kGrade, 1, A(8013, 0, 1, 0, 1, N), A(8013, 0, 1, 0, 1, N),
     Extra::kSupport92001},
    {91009, Damage::kGrade, 1, A(8017, 0, 1, 2, 1, Near), A(8019, 0, 1, 2, 2, Near), Extra::kNone},
    {91010, Damage::kGrade, 1, A(8020, 0, 1, 1, 1, N), A(8020, 0, 1, 1, 1, N), Extra::kNone},
    {91011, Damage::kNone, -1, A(8021, 0, 2, 0, 1, N), A(8021, 0, 2, 0, 1, N), Extra::kNone},
    {91013, Damage::kGrade, 1, A(8022, 0, 1, 1, 1, N), A(8022, 0, 1, 1, 1, N), Extra::kNone},
    {91014, Damage::kNone, -1, A(8023, 0, 2, 0, 1, N), A(8023, 0, 2, 0, 1, N),
     Extra::kChoiceWindow},
    {91015, Damage::kGrade, 1, A(8026, 0, 1, 2, 1, Wide), A(8026, 0, 1, 2, 1, Wide),
     Extra::kSupport92004},
    {91016, Damage::kGrade, 1, A(8028, 0, 1, 1, 1, N), A(8029, 0, 1, 1, 1, N),
     Extra::kSupport92004},
    {91017, Damage::kFactor, 1, A(8030, 0, 1, 1, 1, Wide), A(8031, 0, 1, 2, 1, Wide),
     Extra::kValue3},
    {91018, Damage::kFactor, 1, A(8032, 0, 1, 1, 1, Wide), A(8033, 0, 1, 2, 1, Wide),
     Extra::kValue3},
}};

// The pointer leads into the constant table and stays valid. An id without a row, such as 91012,
// gives null, and the command then does nothing.
const Command* FindCommand(int32_t id) {
  for (const Command& c : kCommands)
    if (c.id == id) return &c;
  return nullptr;
}

// The grade form: above the character's first attack minimum when the spirit outranks the
// character, else value 0.
int32_t GradeDamage(const SkillCase& c, const jObject_Seance& spirit) {
  if (static_cast<int32_t>(SummonOwnGrade(c.player)) < SummonSpiritGrade(spirit)) {
    const uint32_t a = static_cast<uint32_t>(c.info.Combat().attack[1]);
    // The spread is a tenth of the attack value and at least 1, since it is the divisor below. An
    // attack of 250 gives a spread of 25 and a result from 251 to 275; an attack of 5 gives a
    // spread of 1 and always 6.
    uint32_t n = static_cast<uint32_t>(static_cast<float>(a) * 0.1f);
    if (n == 0) n = 1;
    const auto r = static_cast<uint32_t>(CrtRand());
    return static_cast<int32_t>(a + r % n + 1);
  }
  return TruncToInt(c.Value(0));
}

// Both sides must be idle: the spirit has no action pending, and the player is not in act state 2,
// not in a hit state and not locked.
bool IsFree(const jObject_Seance& spirit, jObject_MyPlayer& p) {
  if (spirit.actionId != 0) return false;
  if (p.GetActState() == 2) return false;
  return p.m_nHitState == 0 && p.GetLockState() == 0;
}

// In a player fight a single PvP test runs and its answer is not used. Otherwise monsters take
// precedence, and the players' test runs only when the monsters' test returns false. Test::kNone
// does nothing.
void RunTest(SkillCase& c, jObject_Seance& spirit, Test test, int32_t range) {
  TargetTestPort& tests = GetTargetTestPort();
  const int32_t count = RecordMaxTargets(c.record);
  const bool pvp = PlayersMayBeFought(c);
  if (test == Test::kNear) {
    if (pvp) {
      tests.SummonHitTestPvPB(spirit, range, count, 100, -70, 1);
    } else if (!tests.SummonHitTestMonsters(spirit, range, count, 100, -70, 0)) {
      tests.SummonHitTestPlayers(spirit, range, count, 100, -70, 0);
    }
  } else if (test == Test::kWide) {
    if (pvp) {
      tests.SummonHitTestPvP(spirit, range, count, 300, -80, 2);
    } else if (!tests.SummonHitTestMonsters(spirit, range, count, 300, -80, 2)) {
      tests.SummonHitTestPlayers(spirit, range, count, 300, -80, 2);
    }
  }
}

// Command 91005: the first ten shown, living monsters of the view, by the low byte of their ids.
void PickAreaMonsters(const SkillCase& c, jObject_Seance& spirit) {
  // Each of these early returns leaves relayTargets untouched.
  if (GetPetModeRulesPort().IsFactionZoneEventMap(0)) return;
  if (SummonCombatModeState(c.info) >= 2) return;
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  if (view == nullptr) return;
  int32_t taken = 0;
  // The second condition bounds the writes to relayTargets, as taken is its index; skipped
  // monsters do not use up a place.
  for (int32_t i = 0; i < kMonsterSlots && taken < jObject_Seance::kRelayTargets; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || m->inUse == 0 || m->active == 0 || m->visible == 0) continue;
    if (m->dying == 1) continue;  // dead
    if (m->attackKind == 4 || m->attackKind == 5) continue;
    const int32_t action = m->GetMotion();
    if (action == 4 || action == 5) continue;
    // A monster that is still partly faded is passed over, as is one outside the view rectangle.
    if (m->GetAlpha() < 254.0f || !m->IsInView(*view)) continue;
    // Only the low byte fits an entry: server id 300 is stored as 44.
    spirit.relayTargets[static_cast<size_t>(taken++)] =
        static_cast<uint8_t>(m->GetServerId() & 0xFF);
  }
}

// Applies only when the character's support skill is exactly the one asked for and its record
// exists; otherwise both spirit fields stay as they were.
void TakeSupportValue(const SkillCase& c, jObject_Seance& spirit, int32_t supportId) {
  if (SummonSupportSkillId(c.info) != supportId) return;
  const SkillEntry* record = GetSkillTable().Find(supportId);
  if (record == nullptr) return;
  // Reads row 0 of the support skill at the level of the command, not at a level of the support
  // skill's own. The fraction is dropped, so 12.9 becomes 12.
  spirit.effectFloat = static_cast<float>(TruncToInt(SkillValue(*record, 0, c.level())));
  spirit.linkedSkillId = supportId;
}

// Command 91014: the spirit's four-choice window replaces the stage's one, and the free-warp list
// the bag opens goes.
void OpenChoiceWindow(MyStage& stage) {
  if (CGUIDialog* list = FindDialog(kFreeWarpDialogId); list != nullptr && list->visible != 0)
    list->SetVisible(0);
  std::unique_ptr<FourChoiceDialog>& holder = stage.WindowsData().AttachedPanel;
  // Destroys the old window before the new one is built. With the assignment alone, both would
  // exist while the new one is being constructed.
  holder.reset();
  holder = std::make_unique<FourChoiceDialog>();
  holder->Init();
}

}  // namespace

// Runs one command from start to end: find its row, check the cooldown, settle the damage, check
// that spirit and player are free, choose the low or high action, write it to the spirit, run the
// target test, then the extra step. An unknown id, a running cooldown or a busy side returns early
// without marking the skill as performed.
void PerformSummonCommand(SkillCaseFrame& frame, jObject_Seance& spirit) {
  const Command* command = FindCommand(frame.skill.id);
  if (command == nullptr) return;
  SkillCase c{frame.stage, frame.player, frame.info,
              frame.skill, frame.record, frame.stage.Combat().m_nSkillDamage};
  c.tab = frame.tab;
  c.index = frame.index;

  if (Cooldown(c.skill) > 0) return;
  int32_t damage = 0;
  if (command->damage == Damage::kGrade) {
    // The damage is kept twice: in the case at once, and in a local that reaches the spirit only
    // after the target test.
    damage = c.damage = GradeDamage(c, spirit);
  } else if (command->damage == Damage::kFactor) {
    damage = c.damage = TruncToInt(static_cast<double>(c.info.RollAttackDamageB(0)) *
                                   static_cast<double>(DamageFactor(c.Value(0))));
  }
  // Comes after the damage, so a command refused here has already set c.damage if its row has a
  // damage form.
  if (!IsFree(spirit, c.player)) return;

  // The card is asked for only when the two actions differ in effectA; a row whose actions
  // differed elsewhere alone would always use the low one. The port's value is raised by one
  // first: for 91002 an answer of 4 makes 5 and picks effect 8002, while 5 makes 6 and picks 8003.
  const bool highCard = command->low.effectA != command->high.effectA &&
                        GetSeanceStagePort().EquippedCardValue(1) + 1 >= 6;
  const Action& act = highCard ? command->high : command->low;
  // One value feeds both the spirit's skillLevel and the test range. The rows without a step row
  // have no test, so their 0 is never turned into a range.
  const float stepValue = command->stepRow >= 0 ? c.Value(command->stepRow) : 0.0f;

  spirit.skillLevel = command->stepRow >= 0 ? U8(stepValue) : 0;
  SummonMaxTargets(spirit) = RecordMaxTargets(c.record);
  spirit.effectSkillId = c.id();
  spirit.effectSkillFlag = static_cast<uint8_t>(c.level());
  spirit.relayKind = static_cast<uint16_t>(act.effectA);
  spirit.secondEffectKind = static_cast<uint16_t>(act.effectB);
  // From here on IsFree refuses a further command until the spirit's actionId is 0 again.
  spirit.actionId = act.actState;
  // The act kind, relay and damage follow the target test.
  if (act.test != Test::kNone) RunTest(c, spirit, act.test, RangeOf(stepValue));
  spirit.relayMode = act.relay;
  spirit.effectMode = act.actKind;
  spirit.m_bySummonActKind = act.actKind;
  // Written for each command, so a row without damage puts 0 in place of the previous action's
  // value.
  spirit.actionValue = damage;

  switch (command->extra) {
    case Extra::kAreaPick:
      PickAreaMonsters(c, spirit);
      break;
    case Extra::kSupport92001:
      TakeSupportValue(c, spirit, 92001);
      break;
    case Extra::kSupport92004:
      TakeSupportValue(c, spirit, 92004);
      break;
    // Shares effectFloat with the support steps. A command has only one extra, so the two never
    // compete within one use.
    case Extra::kValue3:
      spirit.effectFloat = static_cast<float>(TruncToInt(c.Value(3)));
      break;
    case Extra::kChoiceWindow:
      OpenChoiceWindow(frame.stage);
      break;
    case Extra::kNone:
      break;
  }
  frame.stage.Combat().m_bSkillPerformed = true;
}

}  // namespace vaelmoor
