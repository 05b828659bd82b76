#pragma once

#include <vector>

#include "skills/combat/feature_windows_port.h"

namespace vaelmoor::test {

// Records the boss HP bar's calls and its shown byte; answers the mini-game and gt_ event
// questions from its fields. Installs itself for its lifetime.
class FeatureWindowsPortFake final : public FeatureWindowsPort {
 public:
  struct BossBar {
    float maxHp, hp, damage;
    uint8_t level;
    bool heavy;
    int16_t time;
    uint8_t flag;
  };

  FeatureWindowsPortFake() { SetFeatureWindowsPort(this); }
  ~FeatureWindowsPortFake() override { SetFeatureWindowsPort(nullptr); }
  FeatureWindowsPortFake(const FeatureWindowsPortFake&) = delete;
  FeatureWindowsPortFake& operator=(const FeatureWindowsPortFake&) = delete;

  void ShowBossHpBar(float maxHp, float hp, float damage, uint8_t level, bool heavy, int16_t time,
                     uint8_t flag) override {
    bars.push_back({maxHp, hp, damage, level, heavy, time, flag});
  }
  void SetBossHpBarShown(uint8_t value) override { shown = value; }
  bool MiniGameRunning() override { return mini_game; }
  bool MiniGameStateOne() override { return mini_game_state_one; }
  bool GtEventActive() override { return gt_event; }

  std::vector<BossBar> bars;
  int32_t shown = -1;  // -1: never set
  bool mini_game = false;
  bool mini_game_state_one = false;
  bool gt_event = false;
};

}  // namespace vaelmoor::test
