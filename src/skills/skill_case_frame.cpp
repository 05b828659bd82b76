/*
 * Holds the gates that skill cases share and the two ways they set up an action on the player.
 * SetSkillAction enters act state 2 and uses relay kind 2, while SetStagedSkillAction starts a
 * skill step, uses relay kind 1 and hands over the damage. Both go through SetCommonAction and end
 * by marking the use performed.
 */
#include "skills/skill_case_frame.h"
#include "gamedata/skill_tables.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "skills/dialog_rules_port.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

bool StandardSkillChecks(SkillCaseFrame& frame, ActStateTest test) {
  if (frame.skill.timerA2 > 0) return false;
  const jObject_MyPlayer& p = frame.player;
  if (p.GetSkillStep() != 0 || p.m_nSkillActState != 0) return false;
  const int32_t act = p.GetActState();
  // With kMustBeZero an act state of 1 refuses; with the other test it passes, as only 2 refuses
  // there.
  if (test == ActStateTest::kMustBeZero ? act != 0 : act == 2) return false;
  return p.m_nHitState == 0 && p.GetLockState() == 0;
}

bool JobCheck(const SkillCaseFrame& frame) {
  return RecordJob(frame.record) == frame.info.job1;
}

// True means the use may go on; false means it was refused, with a notice added and the act state
// cleared.
bool PropertyInventoryRefusal(SkillCaseFrame& frame) {
  const int32_t busy = GetDialogRulesPort().PropertyInventoryBusy();
  if (busy == 0) return true;
  MainNoticeLines.AddLine(StringText(busy == 1 ? 1082015 : 1080042), 0, 255, 0, 1000);
  frame.player.m_nSkillActState = 0;
  return false;
}

namespace {

void SetCommonAction(SkillCaseFrame& frame, int16_t effectA, int16_t effectB, int16_t count) {
  jObject_MyPlayer& p = frame.player;
  p.m_wActionStep = static_cast<uint16_t>(count);
  p.SetPendingSkillA(effectA);
  p.SetPendingSkillB(effectB);
  p.SetSkillStateByte(RecordMaxTargets(frame.record));
  p.SetPendingAction(frame.skill.id, frame.skill.level);
}

}  // namespace

void SetSkillAction(SkillCaseFrame& frame, int16_t effectA, int16_t effectB, int16_t count) {
  frame.player.m_nSkillActState = 2;
  SetCommonAction(frame, effectA, effectB, count);
  frame.player.m_bySkillRelayKind = 2;
  MarkSkillPerformed(frame);
}

// The stage's damage is read during this call, so a case must have stored it beforehand.
void SetStagedSkillAction(SkillCaseFrame& frame, int16_t effectA, int16_t effectB, int16_t count,
                          int32_t firstStep) {
  SetCommonAction(frame, effectA, effectB, count);
  frame.player.m_bySkillRelayKind = 1;
  frame.player.SetSkillId(frame.stage.m_nSkillDamage);
  frame.player.SetSkillStep(firstStep);
  MarkSkillPerformed(frame);
}

void MarkSkillPerformed(SkillCaseFrame& frame) {
  frame.stage.m_bSkillPerformed = true;
}

}  // namespace vaelmoor
