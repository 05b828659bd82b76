#pragma once

#include <cstdint>

#include "core/screen_size.h"
#include "objects/game_object.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

// What an NPC-like object needs to draw its current frame: the screen position, the frame
// point's offset and the sprite frame.
struct OnScreenFrame {
  int32_t sx = 0, sy = 0;
  int32_t px = 0, py = 0;
  jSpriteFrame* frame = nullptr;
};

// The current frame when the object has a position, a frame point and an image, and half the
// image (scaled) around the position reaches the screen; false otherwise.
inline bool FindOnScreenFrame(const jObject& object, const Rect& view, OnScreenFrame* out) {
  if (!object.GetDrawPos(view, &out->sx, &out->sy)) return false;
  if (!object.GetFramePointOffset(&out->px, &out->py)) return false;
  out->frame = object.GetCurrentSpriteFrame();
  if (out->frame == nullptr || !out->frame->image) return false;
  const float s = object.scale;
  const int32_t hw = FloatToInt(static_cast<float>(out->frame->image->width / 2) * s);
  const int32_t hh = FloatToInt(static_cast<float>(out->frame->image->height / 2) * s);
  const int64_t w = GetScreenWidth(), h = GetScreenHeight();
  return -int64_t{hw} < out->sx && out->sx < w + hw && -int64_t{hh} < out->sy && out->sy < h + hh;
}

}  // namespace vaelmoor
