#pragma once

#include "skills/combat/feature_windows_port.h"

namespace vaelmoor {

// What the combat handlers ask of the feature windows: the boss health gauge, the mini-game
// and the gt_ event.
class FeatureWindowsAdapter final : public FeatureWindowsPort {
 public:
  // BossGauge::Set; the last flag asks for eight rows.
  void ShowBossHpBar(float maxHp, float hp, float damage, uint8_t level, bool heavy, int16_t time,
                     uint8_t flag) override;
  // The stage's flag that lets its update and draw run the gauge; nothing without a stage.
  void SetBossHpBarShown(uint8_t shown) override;
  // The mini-game HUD's state words are armed.
  bool MiniGameRunning() override;
  bool MiniGameStateOne() override;
  // From the first state message of a run until its reset.
  bool GtEventActive() override;
};

}  // namespace vaelmoor
