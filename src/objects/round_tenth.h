#pragma once

#include <cmath>

namespace vaelmoor {

// floor((v + 0.05) * 10) / 10: positions of game objects keep one decimal, half-way values
// going up (2.25 -> 2.3, -2.25 -> -2.2).
inline double RoundTenth(double v) {
  return std::floor((v + 0.05) * 10.0) / 10.0;
}

// The same rule for speeds and float positions: widened to double, rounded, narrowed back.
inline float RoundTenth(float v) {
  return static_cast<float>(RoundTenth(static_cast<double>(v)));
}

}  // namespace vaelmoor
