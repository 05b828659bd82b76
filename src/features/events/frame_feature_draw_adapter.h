#pragma once

#include "stage/frame_feature_draw_port.h"

namespace vaelmoor {

// What the stage frame draws of the feature windows: the boss gauge and the pet-holding game.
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
};

}  // namespace vaelmoor
