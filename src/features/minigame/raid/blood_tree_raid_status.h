#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/minigame/raid/raid_banner.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/boss_gauge.h"

namespace vaelmoor::raid {

// The tree-boss raid of theme 23, stages 16 and 17: its banners, stage music, result picture and
// victory shower, and its one gauge. One object for the run; main thread.
class BloodTreeRaidStatus {
 public:
  void Init();
  void Load();
  void Release();
  void ShowBanner(std::u16string_view text, int32_t ticks);
  void SetResult(int32_t kind);
  void SetStage(int32_t next);
  void Update();
  void Draw();

  std::unique_ptr<jSprite> resultSprite;
  std::unique_ptr<jSprite> particleSprite;
  std::unique_ptr<jMotionSet> particleMotions;
  std::unique_ptr<jSprite> explosionSprite;
  std::unique_ptr<jMotionSet> explosionMotions;
  std::unique_ptr<jSprite> explosion2Sprite;
  std::unique_ptr<jMotionSet> explosion2Motions;
  RaidBanner banner;
  // 1 at the start, 1 to 3 while the fight runs, 4 at its end (the gauge is then not drawn).
  int32_t stage = 1;
};

BloodTreeRaidStatus& GetBloodTreeRaidStatus();
// The tree boss's gauge, without a defeated picture.
BossGauge& GetBloodTreeGauge();
// The maximum the server last sent for the tree boss's gauge.
int32_t& BloodTreeGaugeMax();

}  // namespace vaelmoor::raid
