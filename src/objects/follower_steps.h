#pragma once

// The floor steps a follower (the player shadow) takes over the map view's grid of 32 x 32 cells.

#include <array>
#include <cstdint>
#include <optional>

namespace vaelmoor {

// One cell of the grid: its place, its attribute (255, stored as -1, for an empty cell) and the
// floor row 0..31 of each pixel column (-1 none).
struct FollowerCell {
  int32_t column = 0;
  int32_t row = 0;
  int32_t attribute = -1;
  std::array<int32_t, 32> heights{};
};
// The cell under the pixel on that layer; none outside the map.
std::optional<FollowerCell> GetFollowerCell(int32_t layer, int32_t x, int32_t y);

struct FollowerDelta {
  float dx = 0.0f;
  float dy = 0.0f;
};
// Whether a walker at foot point (x, y) can take one step of `speed` in `dir` along the floor:
// -1 when a wall beside it blocks a step that leaves its cell (the step is not written), 0 when
// the step cannot be taken (no floor where it ends, a missing cell, with `needLanding` a landing
// column without floor, or floors that do not meet across the cell border), 1 when it can. The
// step along the floor line is written to `step` when given, also for a 0.
int32_t FollowerStep(int32_t layer, double x, double y, float speed, int8_t dir,
                     FollowerDelta* step, uint8_t needLanding);
// a / b: the frames a jump of upward speed a rises under gravity b.
double FollowerJumpFrames(double a, double b);
// sqrt(2 d / g); 0 when g is 0.
double FollowerFallFrames(double d, double g);
// How high a jump of vertical speed v rises under gravity g; 0 when g is 0.
double FollowerJumpHeight(double v, double g);
// Puts the point on the first floor column of `cell` offset by (dx, dy) from its own cell,
// scanning from the left for direction +1 and from the right otherwise (from the point's own
// column when dx is 0); without a cell only the offsets are added. False when the cell has no
// floor.
bool FollowerFindLanding(double& x, double& y, double dx, double dy, const FollowerCell* cell,
                         int8_t direction);
// The horizontal speed of a hop or jump from (x0, y0) to land at (x1, y1) with vertical speed v
// under gravity g; 0 when it cannot reach that height.
float FollowerJumpSpeed(double x0, double y0, double x1, double y1, double v, double g);

}  // namespace vaelmoor
