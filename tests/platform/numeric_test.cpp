/*
 * Checks that converting floating point to integers has a fixed result even where a plain cast
 * would be undefined: the fraction is dropped, values out of range clamp to the nearest limit, and
 * NaN gives 0.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <limits>

namespace vaelmoor {
namespace {

TEST(FloatToInt, DefinedResultForEveryValue) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    double in;
    int32_t want;
  };
  const Row rows[] = {
      {0.0, 0},
      {2.9, 2},
      {-2.9, -2},  // toward zero
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {inf, std::numeric_limits<int32_t>::max()},
      {-inf, std::numeric_limits<int32_t>::min()},
      {3e9, std::numeric_limits<int32_t>::max()},
      {-3e9, std::numeric_limits<int32_t>::min()},
      {2147483647.9, 2147483647},
      {-2147483648.9, std::numeric_limits<int32_t>::min()},
  };
  for (const Row& r : rows) EXPECT_EQ(FloatToInt(r.in), r.want) << r.in;
  EXPECT_EQ(FloatToIntegral<uint8_t>(300.0), 255);
  EXPECT_EQ(FloatToIntegral<uint32_t>(-1.0), 0u);
  EXPECT_EQ(FloatToIntegral<int64_t>(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(FloatToIntegral<int16_t>(-40000.5f), -32768);
  // Evaluated while compiling, so the build fails if the function can no longer be used in
  // constant expressions.
  static_assert(FloatToInt(7.5) == 7);
}

}  // namespace
}  // namespace vaelmoor
