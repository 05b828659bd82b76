#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// What the own state's process code animates and the cells read once per drawn cell. The
// defaults draw every icon opaque at its own size.
struct ItemProcessDisplayValues {
  int32_t ProcessAlphaA = 255;
  int32_t ProcessAlphaB = 255;
  int32_t ProcessAlphaC = 255;
  int32_t ProcessAlphaD = 255;
  int32_t ProcessAlphaE = 255;
  int32_t ProcessAlphaF = 255;
  int32_t ProcessAlphaG = 255;
  int32_t RegisterFadeAlpha = 255;
  float ProcessScaleD = 1.0f;
  float ProcessScaleE = 1.0f;
  float ProcessScaleF = 1.0f;
  float ResultIconScale = 1.0f;
  int32_t ResultIconFrame = 0;
  uint8_t ResultIconScaleOn = 0;
  uint8_t HidePropertyMark = 0;
  uint8_t ShowProcessEffectObject = 0;
  uint8_t ShowResultEffect = 0;
  jSprite* ResultSprite = nullptr;  // not owned
  int32_t ResultSpriteFrame = 0;
};

}  // namespace vaelmoor
