#pragma once

#include <cstdint>

#include "device/sprite_instance.h"
#include "objects/vaelmoor_musa.h"
#include "platform/rect.h"

namespace vaelmoor {

struct jSpriteFrame;
class jObject;

// The shared 256 x 256 16-bit image a see-through character is painted into before it is drawn
// once: the body's anchor lies at (kFootX, kFootY) of it.
inline constexpr int32_t kCompositeSide = CSpriteInstance::kSurfaceSize;

// One avatar piece into the composite, or (the see-through list's flag-0 items, which carry
// their own alpha) straight onto the screen, behind the composite drawn later.
class AvatarComposer {
 public:
  AvatarComposer(const Rect& view, uint32_t colour, uint16_t* buffer)
      : view_(view), colour_(colour), buffer_(buffer) {}

  void Composed(CSpriteInstance& layer, int32_t code);
  // The see-through rule on `item`: listed with flag 0 it is drawn on the screen.
  void Listed(CSpriteInstance& layer, int32_t code, uint32_t item);
  void ListedByOwnItem(CSpriteInstance& layer, int32_t code) { Listed(layer, code, layer.value); }
  uint16_t* buffer() const { return buffer_; }

 private:
  const Rect& view_;
  uint32_t colour_;
  uint16_t* buffer_;
};

// The soul look's passes behind the body: the soul mantle and weapon unless the soul parts are
// hidden, then the extra layer on both back keys while it shows.
void ComposeSoulBack(AvatarComposer& c, CVaelmoor_Musa& soul, CSpriteInstance& extra,
                     bool soulShown, bool extraShown);

// Locks the shared composite and clears it; null (nothing locked) without a whole 256 x 256
// 16-bit image.
uint16_t* LockClearedComposite();
void UnlockComposite();

// The body frame's image copied into the composite with black as the colour key: 16-bit pixels
// as they are, 32-bit ones converted as the avatar pieces are; clipped to the composite.
void BlitBodyIntoComposite(jSpriteFrame& body, uint16_t* buffer);

// The screen point of the current frame's reference point (the pair its point kind picks) with
// the object at (px, py); a screen-fixed object keeps the base as it is. False without a frame
// record.
bool TrailScreenPoint(const jObject& o, const Rect& view, int32_t px, int32_t py, int32_t* sx,
                      int32_t* sy);

}  // namespace vaelmoor
