#pragma once

#include <cstdint>

#include "device/jdib16.h"
#include "resources/sprite_image.h"

namespace vaelmoor::test {

// A frame image drawn through the render device's image texture, for pixel tests that paint
// sprite frames themselves instead of reading their pixels from files.
class DibImage : public SpriteImage {
 public:
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return dib.texture != 0; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override {
    dib.DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t x, int32_t y, int32_t w, int32_t h, int32_t mirror, uint32_t colour,
                  float, float) override {
    dib.DrawStretched(x, y, w, h, static_cast<int8_t>(mirror), colour);
  }
  bool EveryTexelOpaque() override { return dib.EveryTexelOpaque(); }
  jDib16 dib;
};

}  // namespace vaelmoor::test
