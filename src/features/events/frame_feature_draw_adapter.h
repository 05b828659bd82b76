#pragma once

#include "stage/frame_feature_draw_port.h"

namespace vaelmoor {

// What the stage frame draws of the feature windows: the boss gauge so far.
class FrameFeatureDrawAdapter final : public FrameFeatureDrawPort {
 public:
  // The boss health gauge.
  void DrawMiniGameGauge(int32_t x, int32_t y) override;
  // Waits for: the mini-game HUD.
  void DrawMinigameHud() override {}
};

}  // namespace vaelmoor
