#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vaelmoor {

// The one float->integer conversion for values that may be out of range or NaN (server values,
// Lua numbers): NaN gives 0, values beyond the target's range clamp to its limits, everything
// else truncates toward zero like a cast.
template <typename Int>
constexpr Int FloatToIntegral(double value) {
  static_assert(std::is_integral_v<Int>);
  if (value != value) return 0;  // NaN
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  // max() may not be representable (64-bit): compare against 2^bits instead.
  constexpr double hi_exclusive =
      static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= hi_exclusive) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

constexpr int32_t FloatToInt(double value) {
  return FloatToIntegral<int32_t>(value);
}

}  // namespace vaelmoor
