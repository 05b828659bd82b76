#include "features/field_handlers/stage_leave.h"

#include "features/couples/couple_system.h"
#include "features/features_state.h"
#include "features/field_handlers/return_to_char_select.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/timers/runtime_quest_dialog.h"
#include "gamedata/event_map_rules.h"
#include "stage/stage_state.h"

namespace vaelmoor {

int32_t StageLeave::FateWarState() {
  return GetFateWarStatus().GetState();
}

void StageLeave::ResetFateWar(bool display) {
  FateWarStatus& war = GetFateWarStatus();
  war.SetState(0);
  if (!display) return;
  war.entryNoticeArmed = 0;
  war.bannerKind = -1;
}

void StageLeave::ResetBossRaid() {
  raid::GetBossRaidStatus().Reset();
}

void StageLeave::ResetRuntimeQuestDialog() {
  if (RuntimeQuestDialog* quest = GetRuntimeQuestDialog()) {
    quest->Reset();
    quest->SetMode(1);
  }
}

void StageLeave::ResetCoupleSystem() {
  GetCoupleSystem().Reset();
}

void StageLeave::LeaveFactionZone() {
  if (!IsFactionZoneEventMap(0)) return;
  GetFeaturesState().FactionZone.Reset();
  GetStageState().CurrentTheme = 0;
  GetStageState().CurrentStage = 0;
}

void StageLeave::OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) {
  OnReturnToCharSelectMessage(reply.data(), reply.size());
}

void StageLeave::StopWhisperOfMonsterEffect() {
  GetWhisperOfMonsterEvent().StopEffect();
}

void StageLeave::StopAutoHunt() {
  AutoHunt* hunt = GetAutoHunt();
  if (hunt == nullptr) return;
  if (hunt->IsRunning()) hunt->RequestRunning(false);
  hunt->ShowMainDialog(false);
}

}  // namespace vaelmoor
