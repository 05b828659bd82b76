#pragma once

#include <cstdint>

#include "core/screen_size.h"
#include "objects/game_object.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The ground mark that breathes under a character: the mark's first frame, widened by up to 16
// pixels as the 112-step pulse counter swings, 5 pixels above the character's position on screen
// (px, py, taken at frame 0). With cullOffScreen a mark wholly off the screen is not drawn.
inline void DrawPulsingGroundMark(const jObject& mark, int32_t pulseCounter, int32_t px, int32_t py,
                                  bool cullOffScreen, int8_t direction, uint32_t colour) {
  jSpriteFrame* image = SpriteSet::GetFrame(mark.sprite, 0);
  SpriteRect r;
  if (image == nullptr || !image->GetRect(&r)) return;
  const int32_t swing = pulseCounter <= 56 ? pulseCounter : 112 - pulseCounter;
  const auto extra = static_cast<int32_t>(swing / 56.0 * 16.0);
  const int32_t hw = (r.right - r.left) / 2;
  const int32_t hh = (r.bottom - r.top) / 2;
  if (cullOffScreen &&
      (px <= -hw || px >= GetScreenWidth() + hw || py <= -hh || py >= GetScreenHeight() + hh))
    return;
  image->DrawRegionCentered(px, py - 5, 2 * hw + extra, 2 * hh, direction, colour);
}

}  // namespace vaelmoor
