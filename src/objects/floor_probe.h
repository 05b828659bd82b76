#pragma once

// Tile probes the player characters share for their walk and air steps.

#include <cstdint>

#include "objects/object_map_port.h"
#include "platform/numeric.h"

namespace vaelmoor {

// A pixel coordinate as an integer, clamped to +-2^24 (NaN: 0) so that the cell and probe
// offsets added to it cannot overflow; the same as FloatToInt for any position on a map.
inline int32_t PixelToInt(double v) {
  constexpr double kLimit = 16777216.0;
  return FloatToInt(v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v));
}

// Attributes 4, 6 and 7 stop horizontal movement.
inline bool IsWallAttribute(int32_t a) {
  return a == 4 || a == 6 || a == 7;
}

// The first column k in 1..speed+1 ahead with a wall at the feet row (or one cell down inside the
// map), or 0.
inline int32_t ScanWallAhead(ObjectMapPort& map, int32_t layer, double x, double y, int32_t d,
                             double speed) {
  for (int32_t k = 1; k <= speed + 1.0; ++k) {
    const int32_t column = PixelToInt(x + d * k);
    const int32_t feet = map.GetTileAttribute(layer, column, PixelToInt(y) + 1);
    if (IsWallAttribute(feet)) return k;
    if (feet >= 0 && IsWallAttribute(map.GetTileAttribute(layer, column, PixelToInt(y) + 32)))
      return k;
  }
  return 0;
}

}  // namespace vaelmoor
