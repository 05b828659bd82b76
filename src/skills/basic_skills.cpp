/*
 * Performs a set of skills picked by id. PerformBasicSkill returns true when the id belongs here,
 * even if the use was then refused. Each handler runs its refusal tests, writes action step,
 * effect numbers and damage or pending skill into the player, and calls MarkPerformed only on the
 * path where the use goes through. Most numbers come from c.Value, the columns of the skill's
 * data, and the damage starts from the rolls held in the SkillCase or made by its info.
 */
#include "skills/basic_skills.h"

#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_item_rules.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"

namespace vaelmoor {
namespace {

// The plain skill action: act state 2, the action step, kinds A and B, relay kind 2, the target
// count and the pending skill; the use is performed.
void SetSkillAction(SkillCase& c, int16_t step, int16_t kindA, int16_t kindB) {
  SkillActState(c.player) = 2;
  SetPendingSkill(c, step, kindA, kindB, 2);
  MarkPerformed(c);
}

// 111, 112 and 115.
void PlainMotion(SkillCase& c) {
  if (Cooldown(c.skill) > 0 || !IsReady(c, Readiness::kR0)) return;
  if (c.id() == 115 && PropertyInventoryRefuses(c)) return;
  switch (c.id()) {
    case 111:
      SetSkillAction(c, 0, 2600, 0);
      break;
    case 112:
      SetSkillAction(c, 0, 2601, 0);
      break;
    default:
      // 115 takes its action step from the skill data, cut to a signed byte, where 111 and 112 use
      // step 0.
      SetSkillAction(c, S8(c.Value(1)), 2602, 0);
      break;
  }
}

// The split test of the low strikes: HitTestMonstersB mode 1 where players may be fought, else
// HitTestMonstersA and HitTestPlayers with `modeM`.
void LowStrikeTargets(SkillCase& c, int32_t range, int32_t modeM) {
  SplitTest(c, range, RecordMaxTargets(c.record), 50, -70, 1, modeM);
}

// 4 and 7.
void TwoRollStrike(SkillCase& c) {
  if (Cooldown(c.skill) > 0) return;
  // The raw rolls are compared before any percentage is applied, and the winner also picks the
  // column. Rolls of 120 and 100 use rollA with column 1; a tie of 100 and 100 uses rollB with
  // column 2.
  c.damage = c.rollA > c.rollB ? PercentOf(c.rollA, c.Value(1)) : PercentOf(c.rollB, c.Value(2));
  if (!IsReady(c, Readiness::kR)) return;
  jObject_MyPlayer& p = c.player;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  SetActionStep(p, U8(c.Value(3)));
  p.SetPendingAction(c.id(), c.level());
  SetSkillEffectA(p, c.id() == 4 ? 1201 : 1999);
  SetSkillEffectB(p, 0);
  // Column 3 serves twice: as the action step above and, through RangeOf, as the reach of the
  // target test. Changing it alters both.
  LowStrikeTargets(c, RangeOf(c.Value(3)), 0);
  SkillActState(p) = 1;
  SetActionValue(p, c.damage);
  MarkPerformed(c);
}

// 105 and 106, only in the transformed form.
void TransformedStrike(SkillCase& c) {
  if (Cooldown(c.skill) > 0) return;
  c.damage = PercentOf(static_cast<int32_t>(c.info.RollAttackDamage(0)), c.Value(1));
  if (!IsTransformed(c.player) || !IsReady(c, Readiness::kR)) return;
  const bool first = c.id() == 105;
  SetPendingSkill(c, static_cast<int16_t>(U16(c.Value(2))), first ? 1077 : 1078, 0, 1);
  SetActionValue(c.player, c.damage);
  c.player.SetSkillStep(first ? 3 : 7);
  MarkPerformed(c);
}

// 6, 8, 9 and 10: the strike of the charges a field message granted.
void ChargeStrike(SkillCase& c) {
  // This gate comes before the charge and readiness tests, so a use they refuse has already passed
  // through TryRestartDelay.
  if (!c.info.TryRestartDelay()) return;
  const int32_t charges = GrantedCharges(c.info);
  if (charges <= 0) {
    SkillNotice(160007, 255, 0, 0, 1500);
    return;
  }
  if (CGUIDialog* dialog = FindDialog(kEnergyBlastDialogId)) {
    // The marks have consecutive ids, one per charge: 3 charges hide offsets 0, 1 and 2. A mark
    // the dialog does not have is skipped.
    for (int32_t i = 0; i < charges; ++i)
      if (CGUIStatic* mark =
              dialog->GetStatic(kEnergyBlastFirstChargeMark + static_cast<uint32_t>(i)))
        mark->visible = 0;
  }
  if (!IsReady(c, Readiness::kR)) return;
  jObject_MyPlayer& p = c.player;
  // Drops the targets of an earlier action, so that none of them remains when SplitTest runs at
  // the end.
  p.m_targetKind = 0;
  p.m_targetIds.fill(-1);
  p.SetSkillStateByte(1);
  p.SetSkillStep(3);
  p.SetPendingAction(c.id(), c.level());
  if (c.id() == 9 || c.id() == 10) p.m_fSkillValue = c.Value(4);
  const SkillEntry* record = GetSkillTable().Find(c.id());
  if (c.info.FindSkill(c.id()) == nullptr || record == nullptr) {
    // Ends without MarkPerformed. The pending action has already been set by then, but no damage,
    // effects or targets have been written.
    c.quietEnd = true;
    return;
  }
  // The damage and the action step are read one column on from the skill's level.
  const int32_t at = c.level() + 1;
  const int32_t weapon = c.info.Pockets().equipment[0].itemId;
  // Both id ranges include their ends. Item 8050000 picks rollB with column 1, while 8070000 picks
  // rollA with column 0.
  const bool secondRoll =
      (weapon >= 8050000 && weapon <= 8069999) || (weapon >= 18050000 && weapon <= 18069999);
  c.damage = secondRoll ? PercentOf(c.rollB, SkillValue(*record, 1, at))
                        : PercentOf(c.rollA, SkillValue(*record, 0, at));
  SetActionValue(p, c.damage);
  SetActionStep(p, static_cast<int16_t>(U16(SkillValue(*record, 2, at))));
  p.SetSkillStateByte(RecordMaxTargets(*record));
  SkillRelayFlag(p) = 1;
  // The charge count selects the effect pair: 1 charge gives 1901 and 1904, 2 charges give 1902
  // and 1905.
  SetSkillEffectA(p, static_cast<int16_t>(1900 + charges));
  SetSkillEffectB(p, static_cast<int16_t>(1903 + charges));
  SkillRelayKind(p) = 1;
  // The range is read at the skill's own level, not one on: at level 5 the action step above comes
  // from 6 and the range from 5.
  SplitTest(c, RangeOf(SkillValue(*record, 2, c.level())), RecordMaxTargets(*record), 50, -70, 1,
            0);
  PlaySound2D(694, "sound/Skill_Effect/con_use_1.wav", 0, 0);
  MarkPerformed(c);
}

// 1001, the game-master form.
void GameMasterForm(SkillCase& c) {
  if (AccountLevel.load() <= 0) return;
  if (Cooldown(c.skill) > 0 || c.info.Combat().specialForm) return;
  const SkillData* toggled = c.info.FindSkill(10207);
  // 13211 is looked up only when 10207 is missing; a 10207 that is present but switched off ends
  // the search and lets the use go on.
  if (toggled == nullptr) toggled = c.info.FindSkill(13211);
  if (toggled != nullptr && toggled->on != 0) {
    SkillNotice(1090070, 0, 255, 0, 1000);
    return;
  }
  // Two place tests that no place passes both of: every use during a player fight is refused.
  if (c.stage.Combat().PlayerCombatOn != 0 || c.stage.Combat().PlayerCombatPending != 0) {
    SkillNotice(1065057, 0, 255, 0, 1000);
    return;
  }
  jObject_MyPlayer& p = c.player;
  SetActionStep(p, 0);
  SetSkillEffectB(p, 0);
  SkillRelayKind(p) = 2;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  p.SetPendingAction(c.id(), c.level());
  MarkPerformed(c);
  // Set last, so a refused use leaves the form off. The test at the top then turns away a second
  // use while the form is on.
  c.info.Combat().specialForm = true;
}

// 1003, 10212, 11112, 13210 and 14110.
void ClassStrike(SkillCase& c) {
  if (Cooldown(c.skill) > 0 || !PassesJobTest(c, JobTest::kJob)) return;
  if (PropertyInventoryRefuses(c) || !IsReady(c, Readiness::kR)) return;
  // A result of 0 or less ends the use before the player is changed.
  if (ChooseWeaponClass(c) <= 0) return;
  c.damage = PercentOf(c.rollA, c.Value(1));
  // The signed byte is both the action step and, times 50, the range: a column value of 6 gives
  // step 6 and range 300.
  const int8_t reach = S8(c.Value(2));
  const bool second = c.id() == 13210 || c.id() == 14110;
  SetActionStep(c.player, reach);
  SetSkillEffectA(c.player, second ? 2729 : 2614);
  SetSkillEffectB(c.player, second ? 1810 : 1545);
  SkillRelayKind(c.player) = 1;
  c.player.SetSkillStateByte(RecordMaxTargets(c.record));
  c.player.SetPendingAction(c.id(), c.level());
  SetActionValue(c.player, c.damage);
  c.player.m_fSkillValue = c.Value(4);
  c.player.SetSkillStep(1);
  LowStrikeTargets(c, reach * 50, 2);
  MarkPerformed(c);
}

}  // namespace

bool PerformBasicSkill(SkillCase& c) {
  switch (c.id()) {
    case 111:
    case 112:
    case 115:
      PlainMotion(c);
      return true;
    case 4:
    case 7:
      TwoRollStrike(c);
      return true;
    case 105:
    case 106:
      TransformedStrike(c);
      return true;
    case 6:
    case 8:
    case 9:
    case 10:
      ChargeStrike(c);
      return true;
    case 1001:
      GameMasterForm(c);
      return true;
    case 1003:
    case 10212:
    case 11112:
    case 13210:
    case 14110:
      ClassStrike(c);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
