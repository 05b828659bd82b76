#pragma once

#include <cstdint>
#include <memory>

#include "resources/sprite.h"

namespace vaelmoor {

// The boss's health gauge at the top of the screen: the maximum split into rows of equal health,
// each row in its own colour frame, with a grey lag bar that falls towards the current health.
// One object (GetBossGauge); main thread.
class BossGauge {
 public:
  // What one draw shows: the whole row beneath (frame 0: none) and the two bars' frames and
  // pixel widths; the lag bar is drawn again over the current one when it is a row above.
  struct Layout {
    int32_t fullFrame = 0;
    int32_t lagFrame = 0;
    int32_t lagWidth = 0;
    int32_t currentFrame = 0;
    int32_t currentWidth = 0;
    bool lagAbove = false;
  };

  void Set(float maximum, float current, float damage, int32_t level, bool doubled, uint16_t frames,
           bool eightRows);
  void Subtract(float amount) { Current -= amount; }
  void Update();
  Layout ComputeLayout() const;
  void Draw(int32_t x, int32_t y);
  void ReleaseSprite();

  uint16_t Timer = 0;
  std::unique_ptr<jSprite> Sprite;
  float Shown = 0.0f;
  float Current = 0.0f;
  float Max = 0.0f;
  int32_t BarWidth = 0;
  int32_t BarHeight = 0;
  int32_t Rows = 1;
  uint8_t Level = 0;
};

BossGauge& GetBossGauge();
// Back to the state of start-up, its sprite released (tests).
void ResetBossGauge();

}  // namespace vaelmoor
