/*
 * Answers a defence report: the local character's shadow turns on the defender, then reflect,
 * drain, two auras and recoil each decide whether to send reports about the local character.
 * RunDefenceAnswers fixes the order, and the answers share no result; each checks its own level,
 * flag or skill record. Reflect and the split of drain levels into skills come from the counter
 * answers, while the report helpers here build the messages.
 */
#include "skills/combat/defence_answers.h"

#include <array>
#include <cmath>

#include "field/death_report.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "net/field_msg_header.h"
#include "objects/player_report_sink.h"
#include "platform/crt_random.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/counter_answers.h"
#include "skills/combat/own_reports.h"
#include "skills/skill_value.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

int32_t Truncate(double v) {
  // Values that are not finite or do not fit become 0, as the cast below would be undefined for
  // them.
  if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0) return 0;
  return static_cast<int32_t>(v);
}

// A hit report about the local character with the amount as hit value and extra damage, then
// message 70 with the amount and kind 0.
void ReportAmount(int32_t amount) {
  PlayerDamageMsg report = OwnDamageReport();
  report.SetU32(damage_at::kHitValue, static_cast<uint32_t>(amount));
  report.SetU32(damage_at::kExtraDamage, static_cast<uint32_t>(amount));
  SendOwnDamageReport(report, OwnReportSink());
  SendDamageToServer(OwnReportSink(), amount, 0);
}

// A kind-6 knock-back report of the skill about the local character, then message 70 (1, 6).
void ReportKnockBack(int32_t skill, int32_t level) {
  PlayerDamageMsg report = OwnDamageReport();
  report.SetU32(damage_at::kHitValue, 1);
  report.SetU32(damage_at::kExtraDamage, 0);
  // All bits set in the attacker field, so the report carries no character's index from here.
  report.SetU32(damage_at::kAttacker, 0xFFFFFFFFu);
  report.SetU8(damage_at::kStatusKind, 6);
  report.SetU32(damage_at::kSkillId, static_cast<uint32_t>(skill));
  report.SetU8(damage_at::kSkillLevel, static_cast<uint8_t>(level));
  SendOwnDamageReport(report, OwnReportSink());
}

void DrainCost(const CombatTarget& victim, int32_t damage) {
  int32_t skill = 0;
  int32_t level = 0;
  DrainSkillOf(victim.C().drainLevel, skill, level);
  if (skill == 0 || level < 1 || level > 40) return;
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr) return;
  // A skill value of 20 and 150 damage give 30.
  int32_t amount = Truncate(SkillValue(*record, 2, level) / 100.0 * damage);
  if (amount < 0) amount = 1;
  ReportAmount(amount);
  const int32_t hp = g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().hp : 0;
  if (hp < amount) {
    GetFieldServer().SendMsg71(BuildDeathReport().data());
  }
}

void Aura(int32_t skill, int8_t level, uint8_t proc) {
  // There is no random draw here: the proc byte decides. The skill record is only tested for
  // existence, and none of its values are used.
  if (level < 1 || level > 20 || proc == 0 || GetSkillTable().Find(skill) == nullptr) return;
  ReportKnockBack(skill, level);
  // ReportKnockBack sends the hit report alone, so each caller sends message 70 itself.
  SendDamageToServer(OwnReportSink(), 1, 6);
}

void Recoil(const CombatTarget& victim) {
  const int32_t level = victim.C().recoilLevel;
  if (level < 1 || level > 20 || g_pMyInfoState == nullptr) return;
  int32_t skill = 0;
  // The level comes from the victim, but the skill is looked up among the local character's own;
  // 13310 wins when both are known.
  if (g_pMyInfoState->FindSkill(13310) != nullptr)
    skill = 13310;
  else if (g_pMyInfoState->FindSkill(14310) != nullptr)
    skill = 14310;
  if (skill == 0) return;
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr) return;
  const int32_t r = CrtRand() % 100;
  // A draw equal to the rate passes, so at rate 5 the draws 0 to 5 go on.
  if (r > Truncate(SkillValue(*record, 3, level))) return;
  ReportKnockBack(skill, level);
  FieldMsg703 effect = BuildFieldMsg703(MyCharacterId, victim.Id(), 2734);
  OwnReportSink().Broadcast(effect.data(), static_cast<int32_t>(FieldMsg703::kBytes));
  // The serial is written after the broadcast, so only the relay's copy carries it.
  WriteFieldMsgSerial(effect.data(), static_cast<uint32_t>(MyCharacterId));
  OwnReportSink().SendToRelay(effect.data(), static_cast<int32_t>(FieldMsg703::kBytes));
  SendDamageToServer(OwnReportSink(), 1, 6);
}

}  // namespace

void RunDefenceAnswers(const CombatTarget& victim, int32_t damage) {
  if (g_pProject != nullptr && g_pProject->playerShadows[0].inUse != 0)
    g_pProject->playerShadows[0].SetTargetPlayerId(victim.Id());
  // Reflect runs first and takes its amount off the local hit points, which DrainCost reads
  // afterwards to decide on a death report.
  SendReflectAnswer(victim, damage);
  DrainCost(victim, damage);
  // Each aura pairs its own level with its own proc flag: index 0 for 10110, index 1 for 11110.
  // Both may answer the same report.
  Aura(10110, victim.C().aura10110Level, victim.C().procFlags[0]);
  Aura(11110, victim.C().aura11110Level, victim.C().procFlags[1]);
  Recoil(victim);
}

}  // namespace vaelmoor
