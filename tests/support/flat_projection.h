#pragma once

#include <array>

namespace vaelmoor::test {

// Vertex constants c2..c11 that the device's 2D projection of a width x height target sets: unit
// pixels, y down, half-pixel centres.
inline std::array<float, 40> FlatProjection(float width, float height) {
  std::array<float, 40> c = {};
  c[0] = c[1] = c[2] = c[3] = 1;
  c[8] = c[13] = c[18] = c[23] = 1;
  c[24] = 2.0f / width;
  c[27] = -1 - 1.0f / width;
  c[29] = -2.0f / height;
  c[31] = 1 + 1.0f / height;
  c[34] = c[39] = 1;
  return c;
}

}  // namespace vaelmoor::test
