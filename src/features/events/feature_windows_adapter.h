#pragma once

#include "skills/combat/feature_windows_port.h"

namespace vaelmoor {

// What the combat handlers ask of the feature windows: the gt_ event so far.
class FeatureWindowsAdapter final : public FeatureWindowsPort {
 public:
  // Waits for: the stage's per-frame step that advances the boss gauge and lowers its timer while
  // it is shown (the stage's draw tests a flag and counter of its own that nothing lowers), so
  // the bar would never hide.
  void ShowBossHpBar(float, float, float, uint8_t, bool, int16_t, uint8_t) override {}
  // Waits for: the gauge's per-frame step (above).
  void SetBossHpBarShown(uint8_t) override {}
  // The mini-game HUD's state words are armed.
  bool MiniGameRunning() override;
  // From the first state message of a run until its reset.
  bool GtEventActive() override;
};

}  // namespace vaelmoor
