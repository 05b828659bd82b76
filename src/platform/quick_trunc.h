#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <limits>

namespace vaelmoor {

// FloatToInt's answer (platform/numeric.h) with one test on the common path, for the per-object
// geometry run every frame: the truncating conversion gives INT32_MIN for NaN and for every
// value out of range, so only that answer is looked at again.
inline int32_t FloatToIntQuick(double value) {
  const int32_t r = _mm_cvttsd_si32(_mm_set_sd(value));
  if (r != std::numeric_limits<int32_t>::min()) [[likely]]
    return r;
  if (value != value) return 0;
  return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

// The same of a float, converted without going through double (which holds every float).
inline int32_t FloatToIntQuick(float value) {
  const int32_t r = _mm_cvttss_si32(_mm_set_ss(value));
  if (r != std::numeric_limits<int32_t>::min()) [[likely]]
    return r;
  if (value != value) return 0;
  return value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace vaelmoor
