/*
 * Forwards the combat handlers' calls to the boss gauge, stage, mini-game and gt_ event
 * singletons, converting argument types on the way and storing nothing itself.
 */
#include "features/events/feature_windows_adapter.h"

#include "features/events/boss_gauge.h"
#include "features/events/gt_event.h"
#include "features/minigame/minigame_timer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"

namespace vaelmoor {

void FeatureWindowsAdapter::ShowBossHpBar(float maxHp, float hp, float damage, uint8_t level,
                                          bool heavy, int16_t time, uint8_t flag) {
  // The time keeps its 16 bits but becomes unsigned, so -1 arrives as 65535; a non-zero flag of
  // whatever value becomes true.
  GetBossGauge().Set(maxHp, hp, damage, level, heavy, static_cast<uint16_t>(time), flag != 0);
}

void FeatureWindowsAdapter::SetBossHpBarShown(uint8_t shown) {
  if (g_pMyStage != nullptr) g_pMyStage->OverlaysData().MiniGameGaugeOn = shown;
}

bool FeatureWindowsAdapter::GtEventActive() {
  return GetGtEvent().Running != 0;
}

bool FeatureWindowsAdapter::MiniGameRunning() {
  return minigame::TheMinigameHud().Running();
}

bool FeatureWindowsAdapter::MiniGameStateOne() {
  // Tests for exactly 1, so another non-zero value answers false.
  return minigame::TheMinigameHud().Active == 1;
}

}  // namespace vaelmoor
