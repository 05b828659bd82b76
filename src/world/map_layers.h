#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

// Rules of the map-layer drawing that do not depend on the scene's pools.

// A tint as ARGB.
inline uint32_t LayerColour(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// The parallax rectangle of a layer of extent (0, 0, extentRight, extentBottom) for the view
// rectangle, the world rectangle and the screen size.
Rect ParallaxRect(const Rect& extent, const Rect& view, const Rect& world, int32_t screenWidth,
                  int32_t screenHeight);

// The see-through alpha of an object box over the own character's box, the object's box widened
// by 100 on the left, right and bottom (and the top with `widenTop`): 255 - overlap, at least
// 155; 255 without overlap.
int32_t SeeThroughAlpha(Rect objectBox, const Rect& ownBox, bool widenTop);

// Map objects that the fade never applies to.
bool IsFadeExemptType(int32_t type);
// Kind-5 objects always drawn opaque white.
bool IsWhiteListType(int32_t type);
// Map-object types of the minimap filter lists A (kind 4) and B (kind 5).
bool InFilterListA(int32_t type);
bool InFilterListB(int32_t type);
// Whether filter list D (type 3380921 on theme 42 stages 2..4) leaves its objects out.
bool FilterListDApplies(int32_t theme, int32_t stage, const std::array<int8_t, 4>& events);

}  // namespace vaelmoor
