#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "world/map_data.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

// A grid of 6 x 5 empty cells attached to a view; helpers give cells ground and floors.
class FloorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_.Create(6, 5);
    view_.SetMapData(&grid_);
  }
  // Attribute `attribute` and a flat floor at row `height` in every pixel column.
  void Flat(int32_t layer, int32_t column, int32_t row, int8_t height, uint8_t attribute = 1) {
    MapCell* cell = grid_.GetCell(layer, column, row);
    cell->attribute = static_cast<int8_t>(attribute);
    for (int8_t& h : cell->floorHeight) h = height;
  }
  jMapData grid_;
  jMapView view_;
};

TEST(PixelToCell, TruncatesWithItsNudgeAndShiftsNegativesDown) {
  struct Case {
    double x;
    int32_t column;
  };
  for (const Case& c : {Case{31.9995, 1}, Case{31.99, 0}, Case{-1.5, -1}, Case{-0.5, 0},
                        Case{64.0, 2}, Case{-33.5, -2}, Case{-33.0, -1}}) {
    int32_t column = 99, row = 99;
    PixelToCell(column, row, c.x, 0.0);
    EXPECT_EQ(column, c.column) << c.x;
    EXPECT_EQ(row, 0);
  }
}

TEST_F(FloorTest, OnTheFloorLineExactlyWhereTheHeightMatches) {
  grid_.GetCell(1, 1, 2)->floorHeight[8] = 6;
  EXPECT_TRUE(view_.IsOnFloorLine(1, 40.0, 70.0));
  EXPECT_EQ(view_.GetFloorLineHeight(1, 40.0, 70.0), 6);
  EXPECT_FALSE(view_.IsOnFloorLine(1, 40.0, 71.0));
  EXPECT_FALSE(view_.IsOnFloorLine(1, 41.0, 70.0));
  EXPECT_FALSE(view_.IsOnFloorLine(2, 40.0, 70.0));
  EXPECT_FALSE(view_.IsOnFloorLine(3, 40.0, 70.0));
  EXPECT_EQ(view_.GetFloorLineHeight(1, -1.0, 70.0), -1);
  EXPECT_EQ(view_.GetFloorLineHeight(1, 40.0, 5 * 32.0), -1);
  jMapView empty;
  EXPECT_FALSE(empty.IsOnFloorLine(1, 40.0, 70.0));
}

TEST_F(FloorTest, StepFromAnEmptyCellMovesOnAndFalls) {
  const FloorStep s = view_.StepOnFloor(1, 40.0, 40.0, 50.0f, -1);
  EXPECT_EQ(s.dx, -31.0f);
  EXPECT_EQ(s.dy, 31.0f);
  const FloorStep outside = view_.StepOnFloor(1, -100.0, 40.0, 3.0f, 1);
  EXPECT_EQ(outside.dx, 3.0f);
  EXPECT_EQ(outside.dy, 3.0f);
}

TEST_F(FloorTest, StepAlongFlatGroundAndAcrossACellEdge) {
  for (int32_t c = 0; c < 6; ++c) Flat(1, c, 1, 20);
  for (int8_t dir : {1, -1}) {
    const FloorStep s = view_.StepOnFloor(1, 70.0, 52.0, 4.0f, dir);  // iy 20
    EXPECT_EQ(s.dx, 4.0f * dir);
    EXPECT_EQ(s.dy, 0.0f);
  }
  // From fx = 30 to the right, the next cell's floor is read.
  grid_.GetCell(1, 3, 1)->floorHeight[2] = 22;
  FloorStep s = view_.StepOnFloor(1, 64.0 + 30.0, 52.0, 4.0f, 1);
  EXPECT_EQ(s.dx, 4.0f);
  EXPECT_EQ(s.dy, 2.0f);
}

TEST_F(FloorTest, StepDownIsTakenUpToSpeedPlusOne) {
  Flat(1, 2, 1, 20);
  grid_.GetCell(1, 2, 1)->floorHeight[14] = 25;
  grid_.GetCell(1, 2, 1)->floorHeight[18] = 26;
  EXPECT_EQ(view_.StepOnFloor(1, 64.0 + 10.0, 52.0, 4.0f, 1).dy, 5.0f);   // to column 14
  EXPECT_EQ(view_.StepOnFloor(1, 64.0 + 14.0, 52.0, 4.0f, 1).dy, 0.0f);   // 6 is too far
  EXPECT_EQ(view_.StepOnFloor(1, 64.0 + 22.0, 52.0, 4.0f, -1).dy, 0.0f);  // back to 18
}

TEST_F(FloorTest, StepWithoutFloorLooksBelowThenAbove) {
  // The own cell has ground but no floor line; the cell below has its floor at row 1.
  grid_.GetCell(1, 2, 1)->attribute = 1;
  Flat(1, 2, 2, 1);
  EXPECT_EQ(view_.StepOnFloor(1, 70.0, 32.0 + 30.0, 2.0f, 1).dy, 3.0f);  // iy 30 -> 33
  // Too far below: falls by the speed.
  EXPECT_EQ(view_.StepOnFloor(1, 70.0, 32.0 + 10.0, 2.0f, 1).dy, 2.0f);
  // A floor in the cell above at row 30, from iy 0.
  grid_.GetCell(1, 3, 1)->attribute = 1;
  Flat(1, 3, 0, 30);
  EXPECT_EQ(view_.StepOnFloor(1, 100.0, 32.0, 2.0f, 1).dy, -2.0f);
  EXPECT_EQ(view_.StepOnFloor(1, 100.0, 32.0 + 20.0, 2.0f, 1).dy, -2.0f);  // above too far
}

TEST_F(FloorTest, FallDistanceToTheNextFloor) {
  Flat(1, 1, 2, 8);  // row 2 of column 1 (y 64..95)
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 60.0, 31.0f), 12.0f);
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 60.0, 100.0f), 12.0f);  // the maximum is 31
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 60.0, 10.0f), 10.0f);
  // Nothing 31 pixels below: the maximum at once.
  Flat(1, 3, 3, 20);
  EXPECT_EQ(view_.GetFallDistance(1, 100.0, 60.0, 31.0f), 31.0f);
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, -1.0, 7.0f), 7.0f);
  // Inside a cell with ground: the distance to its floor line, also upwards.
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 70.0, 31.0f), 2.0f);
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 94.0, 31.0f), -22.0f);
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 94.0, 20.0f), 20.0f);
  grid_.GetCell(1, 1, 2)->floorHeight[8] = -1;
  EXPECT_EQ(view_.GetFallDistance(1, 40.0, 70.0, 31.0f), 31.0f);
}

// Row 1 of a 10-column grid is flat ground at pixel row 20 on layer 1 (y = 52).
class DashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_.Create(10, 4);
    view_.SetMapData(&grid_);
    for (int32_t c = 0; c < 10; ++c) Flat(1, c, 1, 20, 1);
  }
  void Flat(int32_t layer, int32_t column, int32_t row, int8_t height, uint8_t attribute) {
    MapCell* cell = grid_.GetCell(layer, column, row);
    cell->attribute = static_cast<int8_t>(attribute);
    for (int8_t& h : cell->floorHeight) h = height;
  }
  jMapData grid_;
  jMapView view_;
};

TEST_F(DashTest, WallsStopTheDashOnTheLastPixelBeforeThem) {
  grid_.SetAttribute(2, 5, 1, 4);  // a wall on layer 2 counts for the two-layer dash
  // From column 3, fx 10, to the right: the wall is two cells on (i = 2).
  FloorStep s = view_.StepOnFloors(32.0 * 3 + 10.0, 52.0, 1, 100, true);
  EXPECT_EQ(s.dx, 32.0f * 2 - 32 + 22 - 1);
  EXPECT_EQ(s.dy, 0.0f);
  // To the left from column 7, fx 10: (64 - 32 + 10 - 1) to the left, onto pixel 1 of column 6.
  s = view_.StepOnFloors(32.0 * 7 + 10.0, 52.0, -1, 100, true);
  EXPECT_EQ(s.dx, -41.0f);
  // Without the wall test the whole distance is taken.
  s = view_.StepOnFloors(32.0 * 3 + 10.0, 52.0, 1, 100, false);
  EXPECT_EQ(s.dx, 100.0f);
  // A short dash (n = 0) stops on pixel 31 or 1 of the own cell when the next one is a wall.
  s = view_.StepOnFloors(32.0 * 4 + 10.0, 52.0, 1, 20, true);
  EXPECT_EQ(s.dx, 21.0f);
  s = view_.StepOnFloors(32.0 * 6 + 10.0, 52.0, -1, 20, true);
  EXPECT_EQ(s.dx, -9.0f);
  s = view_.StepOnFloors(32.0 * 1 + 10.0, 52.0, 1, 20, true);
  EXPECT_EQ(s.dx, 20.0f);
}

TEST_F(DashTest, TheOneLayerDashSeesOnlyItsLayerAndSearchesOneCellLess) {
  grid_.SetAttribute(1, 5, 1, 7);
  // n = 1: the two-layer dash tests i = 0..2 and stops before column 5 ...
  FloorStep s = view_.StepOnFloors(32.0 * 3 + 10.0, 52.0, 1, 40, true);
  EXPECT_EQ(s.dx, 32.0f * 2 - 32 + 22 - 1);
  // ... the one-layer dash only i = 0..1.
  s = view_.StepOnFloorsEx(1, 32.0 * 3 + 10.0, 52.0, 1, 40, true);
  EXPECT_EQ(s.dx, 40.0f);
  EXPECT_EQ(s.dy, 0.0f);
  // A wall on layer 2 does not stop a layer-1 dash.
  grid_.SetAttribute(1, 5, 1, 1);
  grid_.SetAttribute(2, 4, 1, 4);
  s = view_.StepOnFloorsEx(1, 32.0 * 3 + 10.0, 52.0, 1, 40, true);
  EXPECT_EQ(s.dx, 40.0f);
  s = view_.StepOnFloorsEx(2, 32.0 * 3 + 10.0, 52.0, 1, 40, true);
  EXPECT_EQ(s.dx, 32.0f * 1 - 32 + 22 - 1);
}

TEST_F(DashTest, TheDashFollowsTheFloorUpAndDown) {
  Flat(1, 6, 1, 10, 1);  // a ledge 10 pixels higher
  FloorStep s = view_.StepOnFloors(32.0 * 3 + 10.0, 52.0, 1, 96, false);  // lands in column 6
  EXPECT_EQ(s.dx, 96.0f);
  EXPECT_EQ(s.dy, -10.0f);
  // A floor one cell lower: column 8 has no ground on row 1, row 2 has its floor at 5.
  grid_.SetAttribute(1, 8, 1, 0xFF);
  for (int8_t& h : grid_.GetCell(1, 8, 1)->floorHeight) h = -1;
  Flat(1, 8, 2, 5, 2);
  s = view_.StepOnFloors(32.0 * 5 + 10.0, 52.0, 1, 96, false);
  EXPECT_EQ(s.dy, 32.0f - 20 + 5);
  // Only layer 2 has the floor there: the two-layer dash uses it, a layer-1 dash does not.
  Flat(2, 7, 1, 14, 1);
  for (int8_t& h : grid_.GetCell(1, 7, 1)->floorHeight) h = -1;
  s = view_.StepOnFloors(32.0 * 4 + 10.0, 52.0, 1, 96, false);
  EXPECT_EQ(s.dy, -6.0f);
  s = view_.StepOnFloorsEx(2, 32.0 * 4 + 10.0, 52.0, 1, 96, false);
  EXPECT_EQ(s.dy, -6.0f);
}

TEST_F(DashTest, DashesOffTheGridStayFinite) {
  // Positions and distances around and beyond the grid's edges must only read cells inside it.
  for (double x : {-200.0, -1.0, 0.0, 5.0, 319.0, 320.0, 900.0})
    for (double y : {-100.0, 0.0, 52.0, 127.0, 128.0, 500.0})
      for (int8_t dir : {1, -1})
        for (int32_t d : {0, 10, 31, 32, 200, 1000}) {
          for (bool walls : {false, true}) {
            const FloorStep a = view_.StepOnFloors(x, y, dir, d, walls);
            const FloorStep b = view_.StepOnFloorsEx(2, x, y, dir, d, walls);
            EXPECT_TRUE(std::isfinite(a.dx) && std::isfinite(a.dy));
            EXPECT_TRUE(std::isfinite(b.dx) && std::isfinite(b.dy));
          }
        }
  jMapView empty;
  const FloorStep s = empty.StepOnFloors(10.0, 10.0, 1, 50, true);
  EXPECT_EQ(s.dx, 50.0f);
  EXPECT_EQ(s.dy, 0.0f);
}

// A coordinate that is not finite or lies far beyond any map is refused by every floor query
// rather than converted: an off-grid cell, no floor line, no step and no fall. Found by the
// relay fuzz run (-9.2e18, 1.8e28, 3.4e10 reached the queries through other players).
TEST_F(FloorTest, UnusableCoordinatesAreRefusedByEveryQuery) {
  Flat(1, 0, 0, 10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf, -9.2e18, 1.8e28, 3.4e10, -3.4e10}) {
    SCOPED_TRACE(bad);
    for (const auto& [x, y] : {std::pair{bad, 10.0}, std::pair{10.0, bad}}) {
      int32_t column = 0, row = 0;
      PixelToCell(column, row, x, y);
      EXPECT_TRUE(column < -1000 || row < -1000);
      EXPECT_EQ(grid_.GetCell(1, column, row), nullptr);
      EXPECT_EQ(view_.GetFloorLineHeight(1, x, y), -1);
      const FloorStep walk = view_.StepOnFloor(1, x, y, 4.0f, 1);
      EXPECT_EQ(walk.dx, 0.0f);
      EXPECT_EQ(walk.dy, 0.0f);
      for (const FloorStep dash :
           {view_.StepOnFloors(x, y, 1, 100, true), view_.StepOnFloorsEx(1, x, y, -1, 100, true)}) {
        EXPECT_EQ(dash.dx, 0.0f);
        EXPECT_EQ(dash.dy, 0.0f);
      }
      EXPECT_EQ(view_.GetFallDistance(1, x, y, 20.0f), 0.0f);
    }
  }
  // The limits keep the answers of ordinary positions.
  EXPECT_EQ(view_.GetFloorLineHeight(1, 5.0, 10.0), 10);
  EXPECT_EQ(view_.GetFallDistance(1, 5.0, 5.0, 20.0f), 5.0f);
  EXPECT_EQ(view_.GetFallDistance(1, 5.0, 5.0, nan), 0.0f);
  EXPECT_EQ(view_.StepOnFloor(1, 5.0, 10.0, std::numeric_limits<float>::infinity(), 1).dx, 0.0f);
  // A speed far beyond the int range (a monster's listed speed in the combat fuzz run).
  EXPECT_EQ(view_.StepOnFloor(1, 5.0, 10.0, -2.59615e33f, 1).dx, 0.0f);
}

}  // namespace
}  // namespace vaelmoor
