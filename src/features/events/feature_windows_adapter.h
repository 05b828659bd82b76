#pragma once

#include "skills/combat/feature_windows_port.h"

namespace vaelmoor {

// What the combat handlers ask of the feature windows: the gt_ event so far.
class FeatureWindowsAdapter final : public FeatureWindowsPort {
 public:
  // Waits for: the boss health gauge.
  void ShowBossHpBar(float, float, float, uint8_t, bool, int16_t, uint8_t) override {}
  // Waits for: the boss health gauge.
  void SetBossHpBarShown(uint8_t) override {}
  // The mini-game HUD's state words are armed.
  bool MiniGameRunning() override;
  // From the first state message of a run until its reset.
  bool GtEventActive() override;
};

}  // namespace vaelmoor
