#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vaelmoor
