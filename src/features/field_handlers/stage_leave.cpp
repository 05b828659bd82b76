/*
 * Reads and resets the features that a leave flow touches. The queries, such as the trade, pair
 * and room checks, only read shared state. The resets change shared objects directly, and those
 * for the quest dialog, faction zone, gt event and auto hunt first test whether there is anything
 * to end, so they may be called when nothing is running.
 */
#include "features/field_handlers/stage_leave.h"

#include "features/couples/couple_system.h"
#include "features/events/gt_event.h"
#include "features/features_state.h"
#include "features/field_handlers/return_to_char_select.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/minigame_timer.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/timers/runtime_quest_dialog.h"
#include "field/trade_port.h"
#include "gamedata/event_map_rules.h"
#include "net/my_guild_info.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "ui/events/event_records.h"

namespace vaelmoor {

int32_t StageLeave::FateWarState() {
  return GetFateWarStatus().GetState();
}

// Without display only the state returns to 0; the entry notice and the banner keep their values.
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
    // Mode 1 is set after the reset, so that it is the last value written.
    quest->Reset();
    quest->SetMode(1);
  }
}

void StageLeave::ResetCoupleSystem() {
  GetCoupleSystem().Reset();
}

// Outside a faction zone event map nothing is touched, so the current theme and stage numbers
// survive an ordinary leave.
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

void StageLeave::ReleaseGtEvent() {
  GtEvent& gt = GetGtEvent();
  // An event that is not running is left as it is. For a running one the sprites are released
  // first, while its fields have not yet been reset.
  if (gt.Running == 0) return;
  gt.ReleaseSprites();
  gt.Reset();
}

bool StageLeave::PairRecordSet() {
  const minigame::MinigameHud& hud = minigame::TheMinigameHud();
  return IsPairSet(hud.Active, hud.Phase);
}

int32_t StageLeave::MessengerRoomKind() {
  return MyGuildInfo.grade;
}

int32_t StageLeave::OwnModeValue() {
  return GetStageState().PlayerMode;
}

// The cast makes the byte signed: 1 to 127 count as open, while 0xFF reads as -1 and counts as
// closed, as does a missing info state.
bool StageLeave::TradeOpen() {
  return g_pMyInfoState != nullptr && static_cast<int8_t>(g_pMyInfoState->Trade().tradeMode) > 0;
}

void StageLeave::CloseTrade() {
  TradePort& trade = GetTradePort();
  trade.SetTradePartnerIndex(-1);
  trade.ReleaseTradeSprite();
}

void StageLeave::StopAutoHunt() {
  AutoHunt* hunt = GetAutoHunt();
  // With no auto hunt object there is neither a run to stop nor a dialog to hide.
  if (hunt == nullptr) return;
  if (hunt->IsRunning()) hunt->RequestRunning(false);
  hunt->ShowMainDialog(false);
}

}  // namespace vaelmoor
