#pragma once

#include <cstdint>

#include "objects/game_object.h"
#include "platform/rect.h"

namespace vaelmoor {

// An item object that a stage feature owns and scripts outside the world pools: tossed out, it
// spins and falls until it passes its landing line, keeps a hit box around its position for the
// feature's mouse test, and can fade and grow or shrink. The feature keeps it in screen pixels
// and draws it with DrawPlain.
class jObject_ItemInterface : public jObject {
 public:
  jObject_ItemInterface();
  ~jObject_ItemInterface() override;

  bool Process() override;
  void Reset() override;

  // The current frame at the rounded position, never mirrored, with `colour`.
  void DrawPlain(int32_t colour);

  uint8_t fading = 0;
  int32_t scaleMode = 0;  // 1 grow to maxScale, -1 shrink to minScale
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  float maxScale = 1.0f;  // set by the constructor only
  float minScale = 1.0f;
  float alpha = 255.0f;
  int32_t landX = 0;
  int32_t landY = 0;  // the item lands once its y passes below this line
  Rect hitBox;
};

}  // namespace vaelmoor
