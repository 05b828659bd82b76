#pragma once

#include <cstdint>

namespace vaelmoor {

// What the combat handlers ask of the feature windows: the boss HP bar (BossHpBar and the byte
// BossHpBarShown that makes the stage draw it), whether a mini-game runs (the mini-game HUD's
// state words armed), whether the HUD's state word alone is 1 and whether the gt_ event is
// active. Main thread.
// Implemented by: features/
class FeatureWindowsPort {
 public:
  virtual ~FeatureWindowsPort() = default;
  // BossHpBar::Show: the bar's values (its sprite loads once).
  virtual void ShowBossHpBar(float maxHp, float hp, float damage, uint8_t level, bool heavy,
                             int16_t time, uint8_t flag) = 0;
  virtual void SetBossHpBarShown(uint8_t shown) = 0;
  virtual bool MiniGameRunning() = 0;
  virtual bool MiniGameStateOne() = 0;
  virtual bool GtEventActive() = 0;
};

// Without the feature windows: no bar, no mini-game, no gt_ event.
class NullFeatureWindowsPort final : public FeatureWindowsPort {
 public:
  void ShowBossHpBar(float, float, float, uint8_t, bool, int16_t, uint8_t) override {}
  void SetBossHpBarShown(uint8_t) override {}
  bool MiniGameRunning() override { return false; }
  bool MiniGameStateOne() override { return false; }
  bool GtEventActive() override { return false; }
};

// Not owned; null restores the null port.
void SetFeatureWindowsPort(FeatureWindowsPort* port);
FeatureWindowsPort& GetFeatureWindowsPort();

}  // namespace vaelmoor
