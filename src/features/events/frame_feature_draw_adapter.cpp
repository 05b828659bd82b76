#include "features/events/frame_feature_draw_adapter.h"

#include "features/events/boss_gauge.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/minigame_timer.h"
#include "features/npc_scene/ie_dialog.h"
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

}  // namespace vaelmoor
