// The jump arithmetic and the landing of the followers' floor steps.
#include <gtest/gtest.h>

#include "objects/follower_steps.h"

namespace vaelmoor {
namespace {

TEST(FollowerJumpTest, TheJumpHeightSumsTheSpeedsAsASeries) {
  struct Case {
    const char* what;
    double v, g, height;
  };
  const Case cases[] = {
      {"a whole multiple: the last term is g", 7.0, 1.4, (7.0 + 1.4) * (7.0 / 1.4) * 0.5},
      {"50 mod 14 = 8 tenths: a last term of 0", 5.0, 1.4, 5.0 * (5.0 / 1.4) * 0.5},
      {"50 mod 38 = 12 tenths: a last term of 1", 5.0, 3.8, (5.0 + 1.0) * (5.0 / 3.8) * 0.5},
      {"no gravity", 3.0, 0.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FollowerJumpHeight(c.v, c.g), c.height) << c.what;
}

TEST(FollowerJumpTest, TheJumpSpeedComparesTheHeightInSinglePrecision) {
  // A jump of 6 at gravity 1.4 rises 12.857142857142858, which single precision holds as
  // 12.857142448...: a landing exactly that much higher is out of reach.
  const double rise = FollowerJumpHeight(6.0, 1.4);
  EXPECT_EQ(FollowerJumpSpeed(0.0, rise, 40.0, 0.0, 6.0, 1.4), 0.0f);
  // Level ground: the rise's frames (6 / 1.4 -> 4) plus the fall's (sqrt(2 x 12.86 / 1.4) -> 4).
  EXPECT_FLOAT_EQ(FollowerJumpSpeed(0.0, 100.0, 80.0, 100.0, 6.0, 1.4), 80.0f / 8.0f);
  // A short hop is at least one pixel a frame.
  EXPECT_FLOAT_EQ(FollowerJumpSpeed(0.0, 100.0, 3.0, 100.0, 6.0, 1.4), 1.0f);
  // Too high for the jump.
  EXPECT_EQ(FollowerJumpSpeed(0.0, 100.0, 40.0, 80.0, 6.0, 1.4), 0.0f);
}

TEST(FollowerJumpTest, ALandingTakesTheFloorColumnNearestTheSideItEntersFrom) {
  FollowerCell cell;
  cell.heights.fill(-1);
  cell.heights[5] = 12;
  cell.heights[20] = 7;
  // Entering to the right scans from column 0, to the left from column 31.
  double x = 64.0 + 30.0, y = 32.0 + 3.0;
  ASSERT_TRUE(FollowerFindLanding(x, y, 32.0, 0.0, &cell, 1));
  EXPECT_DOUBLE_EQ(x, 64.0 + 32.0 + 5.0);
  EXPECT_DOUBLE_EQ(y, 32.0 + 12.0);
  x = 64.0 + 2.0;
  y = 32.0 + 3.0;
  ASSERT_TRUE(FollowerFindLanding(x, y, -32.0, 0.0, &cell, -1));
  EXPECT_DOUBLE_EQ(x, 64.0 - 32.0 + 20.0);
  EXPECT_DOUBLE_EQ(y, 32.0 + 7.0);
  // Without a move the scan starts at the point's own column.
  x = 64.0 + 10.0;
  y = 32.0;
  ASSERT_TRUE(FollowerFindLanding(x, y, 0.0, 0.0, &cell, 1));
  EXPECT_DOUBLE_EQ(x, 64.0 + 20.0);
  // A cell without floor lands nothing; no cell only adds the offsets.
  FollowerCell empty;
  empty.heights.fill(-1);
  EXPECT_FALSE(FollowerFindLanding(x, y, 32.0, 0.0, &empty, 1));
  x = 10.0;
  y = 20.0;
  ASSERT_TRUE(FollowerFindLanding(x, y, 3.0, -4.0, nullptr, 1));
  EXPECT_DOUBLE_EQ(x, 13.0);
  EXPECT_DOUBLE_EQ(y, 16.0);
}

}  // namespace
}  // namespace vaelmoor
