// The jump arithmetic and the landing of the followers' floor steps.
#include <gtest/gtest.h>

#include <vector>

#include "objects/follower_steps.h"
#include "support/object_map_port_fake.h"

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

// One step of a walker over a small grid on layer 1: floor lines, cell attributes and the step
// the map view answers along the floor.
TEST(FollowerStepTest, AStepIsJudgedByTheCellsItLeavesAndEnters) {
  struct Floor {
    int32_t left, right, y;
  };
  struct Cell {
    int32_t x, y, attribute;
  };
  struct Case {
    const char* what;
    std::vector<Floor> floors;
    std::vector<Cell> cells;  // the floor cells are attribute 1 unless listed
    double x, y;
    int8_t dir;
    float stepDy;  // the rise (negative) or drop along the floor line
    uint8_t needLanding;
    int32_t result;
    bool written;
  };
  // Rows 2 (y 64..95) and 3 (y 96..127) hold the floors; a foot point stands one pixel above.
  const Case cases[] = {
      {"flat ground within one cell", {{0, 256, 80}}, {}, 40.0, 79.0, 1, 0.0f, 1, 1, true},
      {"flat ground into the next cell", {{0, 256, 80}}, {}, 60.0, 79.0, 1, 0.0f, 1, 1, true},
      {"a wall one pixel above the foot beside it",
       {{0, 256, 65}},
       {{65, 63, 4}},
       60.0,
       64.0,
       1,
       0.0f,
       0,
       -1,
       false},
      {"a wall of kind 6 to the left",
       {{0, 256, 80}},
       {{31, 78, 6}},
       36.0,
       79.0,
       -1,
       0.0f,
       0,
       -1,
       false},
      {"off the ledge into open air: refused, the step still written",
       {{0, 64, 80}},
       {{64, 80, 0}},
       60.0,
       79.0,
       1,
       0.0f,
       0,
       0,
       true},
      {"from an empty cell: heights not looked at",
       {{64, 128, 100}},
       {{60, 80, 255}, {64, 100, 1}},
       60.0,
       79.0,
       1,
       21.0f,
       0,
       1,
       true},
      {"a small rise across cells of different heights",
       {{0, 64, 90}, {64, 128, 70}},
       {},
       60.0,
       89.0,
       1,
       -1.0f,
       0,
       1,
       true},
      {"onto a ledge 5 higher", {{0, 64, 90}, {64, 128, 85}}, {}, 60.0, 89.0, 1, -5.0f, 0, 1, true},
      {"onto a ledge 6 higher", {{0, 64, 90}, {64, 128, 84}}, {}, 60.0, 89.0, 1, -6.0f, 0, 0, true},
      {"a ledge whose own floor jumps by 6",
       {{0, 64, 90}, {64, 80, 85}, {80, 128, 79}},
       {},
       60.0,
       89.0,
       1,
       -5.0f,
       0,
       0,
       true},
      {"up into the cell above: a rise of 16",
       {{0, 256, 100}, {0, 256, 84}},
       {},
       40.0,
       99.0,
       1,
       -16.0f,
       0,
       1,
       true},
      {"up into the cell above: a rise of 17",
       {{0, 256, 100}, {0, 256, 83}},
       {},
       40.0,
       99.0,
       1,
       -17.0f,
       0,
       0,
       true},
      {"up from a floor that starts late onto one that does not reach under it",
       {{42, 64, 100}, {52, 64, 84}},
       {},
       50.0,
       99.0,
       1,
       -16.0f,
       0,
       0,
       true},
      {"up from a floor that starts late onto one that does",
       {{42, 64, 100}, {37, 64, 84}},
       {},
       50.0,
       99.0,
       1,
       -16.0f,
       0,
       1,
       true},
      {"a fall of 12 into the cell below",
       {{0, 256, 92}, {0, 256, 104}},
       {},
       40.0,
       91.0,
       1,
       12.0f,
       0,
       1,
       true},
      {"a fall of 18 into the cell below",
       {{0, 256, 92}, {0, 256, 110}},
       {},
       40.0,
       91.0,
       1,
       18.0f,
       0,
       0,
       true},
      {"a landing column without floor, asked for",
       {{0, 44, 80}, {45, 256, 80}},
       {},
       40.0,
       79.0,
       1,
       0.0f,
       1,
       0,
       true},
      {"a landing column without floor, not asked for",
       {{0, 44, 80}, {45, 256, 80}},
       {},
       40.0,
       79.0,
       1,
       0.0f,
       0,
       1,
       true},
  };
  for (const Case& c : cases) {
    test::ObjectMapPortFake map;
    for (const Floor& f : c.floors) {
      map.AddFloor(1, f.left, f.right, f.y);
      for (int32_t x = f.left; x < f.right; x += 32) map.SetCell(1, x, f.y, 1);
    }
    for (const Cell& cell : c.cells) map.SetCell(1, cell.x, cell.y, cell.attribute);
    map.step_dy = c.stepDy;
    FollowerDelta step{-99.0f, -99.0f};
    EXPECT_EQ(FollowerStep(1, c.x, c.y, 4.0f, c.dir, &step, c.needLanding), c.result) << c.what;
    if (c.written) {
      EXPECT_FLOAT_EQ(step.dx, 4.0f * c.dir) << c.what;
      EXPECT_FLOAT_EQ(step.dy, c.stepDy) << c.what;
    } else {
      EXPECT_EQ(step.dx, -99.0f) << c.what;
    }
    if (c.result == -1) continue;
    // The step is measured one pixel below the foot point, at the speed asked.
    EXPECT_EQ(map.step_speeds, std::vector<float>{4.0f}) << c.what;
    EXPECT_EQ(map.step_ys, std::vector<double>{c.y + 1.0}) << c.what;
  }
}

TEST(FollowerStepTest, TheSideTestReachesOnePixelBeyondTheSpeed) {
  test::ObjectMapPortFake map;
  map.AddFloor(1, 0, 256, 80);
  for (int32_t x = 0; x < 256; x += 32) map.SetCell(1, x, 80, 1);
  // From column 27 a speed of 4 reaches column 32 only with the extra pixel.
  map.SetCell(1, 64, 78, 4);
  FollowerDelta step;
  EXPECT_EQ(FollowerStep(1, 59.0, 79.0, 4.0f, 1, &step, 0), -1);
  ASSERT_FALSE(map.attribute_xs.empty());
  EXPECT_EQ(map.attribute_xs.front(), 64);
  EXPECT_EQ(map.attribute_ys.front(), 78);
  // From column 26 it stays inside the cell: no side test.
  map.attribute_xs.clear();
  map.attribute_ys.clear();
  EXPECT_EQ(FollowerStep(1, 58.0, 79.0, 4.0f, 1, &step, 0), 1);
  ASSERT_FALSE(map.attribute_xs.empty());
  EXPECT_EQ(map.attribute_xs.front(), 62) << "the first look is where the step ends";
}

}  // namespace
}  // namespace vaelmoor
