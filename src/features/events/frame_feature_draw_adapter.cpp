/*
 * Passes the stage's draw calls to the feature objects and keeps no state, so the caller's order
 * decides what lies on top. Most features come by reference and are left to decide for themselves
 * what to show. Those fetched by pointer are skipped while they are null.
 */
#include "features/events/frame_feature_draw_adapter.h"

#include "features/encyclopedia/monster_dictionary.h"
#include "features/events/boss_gauge.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/screen_effect_holder.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/minigame_timer.h"
#include "features/missions/daily_mission.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/quiz/kb_quiz_event.h"
#include "features/rankings/faction_rank_dialog.h"

namespace vaelmoor {

void FrameFeatureDrawAdapter::DrawMiniGameGauge(int32_t x, int32_t y) {
  GetBossGauge().Draw(x, y);
}

void FrameFeatureDrawAdapter::DrawMinigameHud() {
  minigame::TheMinigameHud().Draw();
}

void FrameFeatureDrawAdapter::DrawLottery() {
  TheLotteryDialog().Draw();
}

void FrameFeatureDrawAdapter::DrawNpcScene() {
  TheIEDialog().Draw();
}

void FrameFeatureDrawAdapter::DrawFactionRanking() {
  TheFactionRankDialog().Draw();
}

void FrameFeatureDrawAdapter::DrawChaosWarIcons() {
  GetChaosWarStatus().Draw();
}

void FrameFeatureDrawAdapter::DrawGtEvent() {
  // The gt_ event is a static object that exists even when no battle is on, so Running, not a null
  // test, tells whether there is something to draw.
  if (GetGtEvent().Running != 0) GetGtEvent().Draw();
}

void FrameFeatureDrawAdapter::DrawTraGrEvent() {
  if (TraGrEvent* tragr = GetTraGrEvent()) tragr->Draw();
}

void FrameFeatureDrawAdapter::DrawInfinityDungeon() {
  InfDunDisplay().Draw();
}

void FrameFeatureDrawAdapter::DrawDailyMissionNotice() {
  GetDailyMission().DrawNotice();
}

void FrameFeatureDrawAdapter::DrawKbQuiz() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->Draw();
}

void FrameFeatureDrawAdapter::DrawMonsterDictionary() {
  GetMonsterDictionary().DrawEffect();
}

void FrameFeatureDrawAdapter::DrawScreenEffectHolder() {
  // The holder is made by InstallEvents; a null one draws nothing.
  if (ScreenEffectHolder* holder = GetScreenEffectHolder()) holder->Draw();
}

}  // namespace vaelmoor
