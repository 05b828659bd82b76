#pragma once

#include "stage/frame_feature_draw_port.h"

namespace vaelmoor {

// What the stage frame draws of the feature windows: the boss gauge, the pet-holding game, the
// lottery, the NPC scene, the faction ranking, the Chaos war, the gt_ event, the TraGr event, the
// infinity dungeon, the daily mission banner and the held screen effect so far.
class FrameFeatureDrawAdapter final : public FrameFeatureDrawPort {
 public:
  // The boss health gauge.
  void DrawMiniGameGauge(int32_t x, int32_t y) override;
  // The pet-holding game's countdown, clock and times.
  void DrawMinigameHud() override;
  // The lottery's numbers, the NPC scene window and the faction ranking screen.
  void DrawLottery() override;
  void DrawNpcScene() override;
  void DrawFactionRanking() override;
  // The Chaos war's display.
  void DrawChaosWarIcons() override;
  // The gt_ event's display while it runs.
  void DrawGtEvent() override;
  // The TraGr event's display while it exists.
  void DrawTraGrEvent() override;
  // The infinity dungeon's heads-up display.
  void DrawInfinityDungeon() override;
  // The daily mission banner.
  void DrawDailyMissionNotice() override;
  // The keyboard battle quiz's countdown and confetti.
  void DrawKbQuiz() override;
  // The monster dictionary's completion animation.
  void DrawMonsterDictionary() override;
  // The held screen effect at the local player.
  void DrawScreenEffectHolder() override;
};

}  // namespace vaelmoor
