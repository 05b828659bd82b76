/*
 * Steps the event, shop, ranking and war features that the stage update drives, and passes on
 * resets and map leaves. Features reached by pointer are skipped while null; some others are gated
 * on their own state, timer or running flag before they are stepped.
 */
#include "features/minigame/stage_frame_feature_adapter.h"

#include "features/events/boss_gauge.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/screen_effect_holder.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/minigame_timer.h"
#include "features/missions/daily_mission.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/quiz/kb_quiz_event.h"
#include "features/rankings/faction_rank_dialog.h"
#include "features/shops/premium_beauty_shop.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

void StageFrameFeatureAdapter::UpdateGambleSystem() {
  if (GambleSystem* wheel = GetGambleSystem()) wheel->Update();
}

void StageFrameFeatureAdapter::UpdateScreenEffectHolder() {
  if (ScreenEffectHolder* holder = GetScreenEffectHolder()) holder->Update();
}

void StageFrameFeatureAdapter::UpdateTraGrEvent() {
  if (TraGrEvent* event = GetTraGrEvent()) event->OnStageUpdate();
}

void StageFrameFeatureAdapter::UpdateInfinityDungeon() {
  // A state of 0 or below means no step, while ResetInfinityDungeon() acts in any state.
  if (InfDunDisplay().GetState() > 0) InfDunDisplay().Update();
}

void StageFrameFeatureAdapter::ResetInfinityDungeon() {
  InfDunDisplay().Reset();
}

void StageFrameFeatureAdapter::UpdateKbQuiz() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->Update();
}

void StageFrameFeatureAdapter::UpdateMinigameHud() {
  minigame::TheMinigameHud().Update();
}

void StageFrameFeatureAdapter::UpdateNpcScene() {
  TheIEDialog().Update();
}

void StageFrameFeatureAdapter::UpdateBeautyShop() {
  PremiumBeautyShop* shop = PremiumBeautyShopWindow();
  if (shop == nullptr || !shop->IsOpen()) return;
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  jObject_Player* preview = BeautyShopPreviewAvatar();
  // The preview avatar is processed only while the player's own object is in use. The summon
  // effect below runs on every call with the shop open, preview or not.
  if (preview != nullptr && own != nullptr && own->inUse != 0) preview->Process();
  shop->UpdateSummonEffect();
}

void StageFrameFeatureAdapter::UpdateFactionRanking() {
  TheFactionRankDialog().Update();
}

void StageFrameFeatureAdapter::UpdateKbQuizState() {
  // Only the rank timeout is checked here; the quiz's own step is in UpdateKbQuiz(), so the stage
  // can call the two at different points.
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->CheckRankTimeout();
}

void StageFrameFeatureAdapter::UpdateDailyMission() {
  GetDailyMission().UpdateNotice();
  GetDailyMission().UpdateTokenText();
}

void StageFrameFeatureAdapter::UpdateGtEvent() {
  if (GetGtEvent().Running != 0) GetGtEvent().Update();
}

int32_t StageFrameFeatureAdapter::BossGaugeTimer() {
  return GetBossGauge().Timer;
}

void StageFrameFeatureAdapter::StepBossGauge() {
  BossGauge& gauge = GetBossGauge();
  // Zero ends the countdown and keeps it from running on below zero. Update() comes before the
  // decrement: if it leaves Timer alone, a Timer of 3 gives three updates that see 3, 2 and 1, and
  // the fourth call does nothing.
  if (gauge.Timer == 0) return;
  gauge.Update();
  --gauge.Timer;
}

void StageFrameFeatureAdapter::UpdateWarStatusIcons() {
  GetChaosWarStatus().Update();
  GetChaosServerWarStatus().Update();
}

void StageFrameFeatureAdapter::ResetPvpLeagueMatch() {
  GetPvpLeagueMatch().Reset();
}

void StageFrameFeatureAdapter::LeaveTraGrMap(int32_t destination_theme) {
  if (TraGrEvent* event = GetTraGrEvent()) event->OnMapLeave(destination_theme);
}

}  // namespace vaelmoor
