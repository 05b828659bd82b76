#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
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
  static_assert(FloatToInt(7.5) == 7);
}

// The run-time path answers what the plain comparisons answer, at and around every edge where
// the conversion stops being in range.
TEST(FloatToInt, RunTimePathAnswersAsTheComparisons) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double lo = -2147483648.0, hi = 2147483648.0;
  const float flo = -2147483648.0f;
  const double values[] = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           2.9,
                           -2.9,
                           1e-300,
                           -1e-300,
                           nan,
                           -nan,
                           inf,
                           -inf,
                           3e9,
                           -3e9,
                           1e300,
                           -1e300,
                           hi,
                           std::nextafter(hi, 0.0),
                           std::nextafter(hi, inf),
                           2147483647.0,
                           2147483647.9,
                           lo,
                           std::nextafter(lo, 0.0),
                           std::nextafter(lo, -inf),
                           -2147483648.5,
                           -2147483648.9,
                           -2147483649.0,
                           -2147483647.0,
                           -2147483647.9,
                           std::nextafter(flo, 0.0f),
                           std::nextafter(flo, -HUGE_VALF),
                           std::nextafter(2147483648.0f, 0.0f),
                           16777217.0f,
                           -0.75f};
  // Through a volatile, so that no call is folded at compile time.
  for (volatile double v : values) {
    EXPECT_EQ(FloatToInt(v), FloatToIntegral<int32_t>(v)) << v;
    const volatile float f = static_cast<float>(v);
    EXPECT_EQ(FloatToInt(f), FloatToIntegral<int32_t>(f)) << f;
  }
}

}  // namespace
}  // namespace vaelmoor
