// The basic attack of the Space key: the character's weapon decides the attack, the target tests
// fill the player's target list and the player object plays it.

#include "gamedata/item_data.h"
#include "gamedata/keyed_tables.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "stage/basic_attack.h"
#include "stage/equipped_item.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage/target_test_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/skill_data.h"

namespace vaelmoor {
namespace {

// Turns one press of Space into at most one attack. BasicAttack first decides whether a jump skill
// claims the key, then checks that the player is idle and that the delay permits a start. Only
// then does it complete a BasicAttackInput, have PlanBasicAttack choose the attack and apply the
// resulting plan. Applying follows a fixed order: reset the player's targets, run the hit tests,
// then set the skill id and step.
constexpr int32_t kTargetCount = 1;
constexpr int32_t kTargetDown = 50;
constexpr int32_t kTargetUp = -70;

// Dereferences g_pMyInfoState unchecked, so it relies on the null return at the top of
// BasicAttack.
bool SkillOn(int32_t id) {
  const SkillData* skill = g_pMyInfoState->FindSkill(id);
  return skill != nullptr && skill->id > 0 && skill->on != 0;
}

// A missing skill gives false and so never claims Space. Levels 0 and 9 both pass; level 10 does
// not.
bool SkillBelowTop(const SkillData* skill) {
  return skill != nullptr && skill->id > 0 && skill->level != 10;
}

void RunTargetTests(jObject_MyPlayer& player, const BasicAttackPlan& plan, int32_t range) {
  TargetTestPort& tests = GetTargetTestPort();
  if (plan.targets == AttackTargets::kMonstersB) {
    tests.HitTestMonstersB(player, range, kTargetCount, kTargetDown, kTargetUp, plan.targetMode);
  } else if (plan.targets == AttackTargets::kMonstersAThenPlayers) {
    // Players are tested only when the monster test returns false, so one attack does not go on to
    // players after a monster was found.
    if (!tests.HitTestMonstersA(player, range, kTargetCount, kTargetDown, kTargetUp,
                                plan.targetMode))
      tests.HitTestPlayers(player, range, kTargetCount, kTargetDown, kTargetUp, plan.targetMode);
  }
}

}  // namespace

void BasicAttack(MyStage& stage, jObject_MyPlayer& player) {
  if (g_pMyInfoState == nullptr) return;
  MyInfoState& info = *g_pMyInfoState;
  const StageState& state = GetStageState();
  // On these maps the block below is skipped, so NpcBoxKeyUsed keeps its earlier value, which the
  // later check still reads.
  const bool battleMap =
      state.CurrentTheme == 103 && state.CurrentStage >= 11 && state.CurrentStage <= 15;
  const bool secondForm = player.m_soulForm != 0;
  // The jump skills keep Space for themselves in their own moments.
  if (!battleMap) {
    const bool jumping = player.GetActState() == 6, starting = player.GetMotion() == 5;
    if (secondForm)
      stage.Actions().NpcBoxKeyUsed =
          (jumping && SkillBelowTop(info.FindSkill(107))) || (starting && SkillOn(114));
    else
      stage.Actions().NpcBoxKeyUsed =
          (jumping && SkillBelowTop(info.GetActiveAreaSkill())) || (starting && SkillOn(40001));
  }
  BasicAttackInput in;
  in.weapon = EquippedItem(0);
  // Both ranges are inclusive and lie 10,000,000 apart: 8069999 rolls with RollAttackDamageB,
  // 8070000 with RollAttackDamage.
  const bool bowWeapon = (in.weapon >= 8050000 && in.weapon <= 8069999) ||
                         (in.weapon >= 18050000 && in.weapon <= 18069999);
  in.value = static_cast<int32_t>(bowWeapon ? info.RollAttackDamageB(1) : info.RollAttackDamage(1));
  // Cleared before the checks below, so a press that leads to no attack resets it too.
  stage.Actions().ChainValueB = 0;
  if (stage.Actions().NpcBoxKeyUsed != 0) return;

  // Seated, in a quick action or holding the defence stance the player does not attack.
  const bool idle = player.GetSkillStep() == 0 && stage.Actions().PlayerActionCode == 0 &&
                    player.GetActState() != 2 && player.PendingMove == 0 &&
                    player.GetLockState() == 0;
  if (!idle) return;
  in.costumeWeapon = EquippedItem(20);
  in.slot17Item = EquippedItem(17);
  in.cashShopOpen = stage.WindowsData().CashShopOpen != 0;
  in.cashShopTrialItem = stage.Actions().CashShopTrialItem;
  in.battleMap = battleMap;
  const bool delayRestarted = info.TryRestartDelay();
  // BasicAttackStartsWithinDelay sees only the fields filled so far; whatever it reads must be set
  // above this line. It is asked only when the delay was not restarted.
  if (!delayRestarted && !BasicAttackStartsWithinDelay(in)) return;

  if (const ItemData* weapon = info.ItemAt(0, 0)) {
    in.element = weapon->OptionBytes[15];
    // Needs both bytes: with byte 15 at 3 and byte 16 at 0, element is 3 but elementWeapon stays
    // false.
    in.elementWeapon = weapon->OptionBytes[15] != 0 && weapon->OptionBytes[16] != 0;
  }
  in.equipMotionCode = info.GetEquipMotionCode();
  in.weaponClass = info.GetWeaponClassFor(1, 0);
  if (in.weaponClass <= 0) in.weaponClass = info.GetWeaponClass(0);
  in.secondForm = secondForm;
  in.secondFormByte = player.m_soulPartsHidden != 0;
  in.trialItemAllowed = IsItemAllowedInSlot(in.weapon, in.cashShopTrialItem);
  in.firstTutorialMap =
      state.CurrentTheme == 1 && state.CurrentStage == 96 && info.Character().level == 1;
  in.canAttackPlayer = CanAttackPlayer(stage);
  // The remainder plus one gives 1 to 3 here and 1 to 2 below; a draw of 7 gives 2 in either case.
  in.rollThird = CrtRand() % 3 + 1;
  in.rollHalf = CrtRand() % 2 + 1;
  BasicAttackPlan plan = PlanBasicAttack(in);
  // On the battle map an attack within the delay starts without its preparation.
  if (!delayRestarted) plan.prepare = false;
  // Stored after prepare is settled, so the record matches what is carried out below.
  stage.Actions().LastBasicAttack = plan;
  // Must precede the target tests: clearing the ids to -1 afterwards would wipe out what they
  // found.
  if (plan.prepare) {
    player.m_targetKind = 0;
    player.m_targetIds.fill(-1);
    player.SetSkillStateByte(1);
    // Player::SetActionStep: the reach byte, sign-extended, in the action-step word.
    const int32_t reach = plan.reach >= 0 ? plan.reach : info.Combat().attackReach;
    // Only a negative plan.reach falls back to the character's own reach; 0 is used as it is. A
    // reach of -1 is stored as 65535.
    player.m_wActionStep = static_cast<uint16_t>(static_cast<int16_t>(reach));
  }
  RunTargetTests(player, plan, info.GetAttackReach());
  if (plan.setValue) player.SetSkillId(plan.value);
  // The idle check above requires step 0, so a nonzero step holds off further attacks until it
  // returns to 0.
  player.SetSkillStep(plan.step);
}

}  // namespace vaelmoor
