#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/minigame/raid/raid_banner.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/boss_gauge.h"

namespace vaelmoor::raid {

// The stone-boss raid of theme 35, stages 2 and 3: its main gauge and three small gauges, the
// phase banners and music, the result picture and the victory shower. One object for the run;
// its resources exist only while the player is on its maps. Main thread.
class BossRaidStatus {
 public:
  static constexpr int32_t kGauges = 4;
  // The gauges' order: the main gauge, then small gauges 1, 2 and 3.
  static constexpr int32_t kMainGauge = 0;

  // Makes a gauge loaded from a UI sprite name into `slot`.
  static void CreateGauge(std::unique_ptr<BossGauge>& slot, const std::u16string& spriteName);

  void Load();
  void SetGaugeMaxima();
  void StartGaugeFill();
  void ClearEffects();
  void ReleaseGauges();
  void ReleaseEffectSprites();
  void Reset();
  void ShowBanner(std::u16string_view text, int32_t ticks);
  void SetResult(int32_t kind);
  void SetPhase(int32_t phase);
  void Update();
  void Draw();

  uint8_t inRaid = 0;
  int32_t brokenGauges = -1;
  std::array<int32_t, kGauges> gaugeMax{};
  std::unique_ptr<jSprite> resultSprite;
  std::unique_ptr<jSprite> stoneSprite;
  std::unique_ptr<jMotionSet> stoneMotions;
  std::unique_ptr<jSprite> explosionSprite;
  std::unique_ptr<jMotionSet> explosionMotions;
  std::unique_ptr<jSprite> explosion2Sprite;
  std::unique_ptr<jMotionSet> explosion2Motions;
  RaidBanner banner;
  std::array<std::unique_ptr<BossGauge>, kGauges> gauges;
};

BossRaidStatus& GetBossRaidStatus();

// One frame of the victory shower where the boss falls: `fallX`/`fallY` the big explosion's
// place, the small explosions within `spreadX` x `spreadY` of (`baseX`, `baseY`), particle
// sprites (`particleKinds` of them) falling from `particleY` above the camera.
struct VictoryShower {
  float fallX, fallY;
  int32_t baseX, spreadX, baseY, spreadY;
  int32_t particleKinds;
  int32_t particleLift;
};
void EmitVictoryEffects(const VictoryShower& shower, int32_t frame, jSprite* particle,
                        jMotionSet* particleMotions, jSprite* explosion,
                        jMotionSet* explosionMotions, jSprite* explosion2,
                        jMotionSet* explosion2Motions);

}  // namespace vaelmoor::raid
