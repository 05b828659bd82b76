/*
 * Applies the damage waiting in m_lockState to the own hp, then either marks the character dead or
 * reports the hit to peers and server. Both ways end by clearing the attacker fields, so they
 * cannot colour the next report.
 */
#include "skills/combat/own_damage_reporter.h"

#include <cstdint>

#include "device/sound_front_ends.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "skills/combat/own_reports.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor {
namespace {

void ResetHitFields(jObject_MyPlayer& p) {
  p.m_hitByMonsterId = -1;
  p.m_hitByKind = -1;
}

}  // namespace

void OwnDamageReporter::ReportDamage(jObject_MyPlayer& p, PlayerReportSink& sink) {
  const int32_t damage = p.m_lockState;
  // Zero or negative values leave the hp alone and reach the server as 0, while the peers' report
  // carries the raw value.
  const int32_t applied = damage > 0 ? damage : 0;
  if (damage > 0 && g_pMyInfoState != nullptr) {
    MyInfoState& info = *g_pMyInfoState;
    // A reported damage may exceed whatever is left; the hp stops at the lowest value.
    const int64_t left = int64_t{info.Stats().hp} - damage;
    info.Stats().hp = left < INT32_MIN ? INT32_MIN : static_cast<int32_t>(left);
    // With 50 hp, damage 70 leaves -20, so the character dies with hp 0 and mp 1. One already
    // marked dead falls through to the report.
    if (info.Stats().hp <= 0 && p.m_dead == 0) {
      // The death itself is reported by the dead-state branch of the chain.
      info.Stats().hp = 0;
      info.Stats().mp = 1;
      p.m_dead = 1;
      PlaySound2D(15, "sound/Cha_Effect/Cha_death_2.wav", 0, 0);
      ResetHitFields(p);
      return;
    }
  }
  PlayerDamageMsg m = OwnDamageReport();
  m.SetU32(damage_at::kHitValue, static_cast<uint32_t>(damage));
  if (p.m_hitByMonsterId >= 0 && (p.m_hitByKind == 3405 || p.m_hitByKind == 3424))
    m.SetU8(damage_at::kFlags, 2);
  const StageState& stage = GetStageState();
  if (GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme, stage.CurrentStage))
    m.SetU8(damage_at::kQuietMiss, 1);
  SendOwnDamageReport(m, sink);
  // Must come before the reset, which would replace the attacker id; an id of -1 goes out as
  // 0xFFFF.
  SendDamageToServer(sink, applied, 0, static_cast<uint16_t>(p.m_hitByMonsterId));
  ResetHitFields(p);
}

}  // namespace vaelmoor
