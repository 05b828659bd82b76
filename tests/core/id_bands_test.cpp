#include "core/id_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vaelmoor {
namespace {

struct BandCase {
  int32_t id;
  bool closed;  // InBand(id, 100, 200)
  bool open;    // InOpenBand(id, 100, 200)
};

TEST(IdBandsTest, ClosedBandsKeepTheirEndsAndOpenBandsLeaveThemOut) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const BandCase cases[] = {
      {kMin, false, false}, {99, false, false}, {100, true, false},  {101, true, true},
      {199, true, true},    {200, true, false}, {201, false, false}, {kMax, false, false},
  };
  for (const BandCase& c : cases) {
    EXPECT_EQ(InBand(c.id, 100, 200), c.closed) << c.id;
    EXPECT_EQ(InOpenBand(c.id, 100, 200), c.open) << c.id;
  }
  EXPECT_TRUE(InBand(kMax, kMax - 1, kMax));
  EXPECT_TRUE(InBand(kMin, kMin, kMin + 1));
  EXPECT_FALSE(InBand(5, 0, -1));  // an empty band holds nothing
}

TEST(IdBandsTest, AnyBandFindsAnIdInAListOrAStoredTable) {
  static constexpr IdBand kTable[] = {{10, 19}, {30, 30}, {50, 59}};
  const int32_t inside[] = {10, 19, 30, 50, 59};
  const int32_t outside[] = {9, 20, 29, 31, 49, 60};
  for (int32_t id : inside) {
    EXPECT_TRUE(InAnyBand(id, kTable)) << id;
    EXPECT_TRUE(InAnyBand(id, {{10, 19}, {30, 30}, {50, 59}})) << id;
  }
  for (int32_t id : outside) {
    EXPECT_FALSE(InAnyBand(id, kTable)) << id;
    EXPECT_FALSE(InAnyBand(id, {{10, 19}, {30, 30}, {50, 59}})) << id;
  }
  EXPECT_TRUE(InAnyBand(30, {{30, 30}}));
  EXPECT_FALSE(InAnyBand(30, {}));
}

}  // namespace
}  // namespace vaelmoor
