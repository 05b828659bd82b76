/*
 * Decides whether a walker can step along the floor from one 32-pixel cell to the next, and works
 * out the timing, height and speed of hops. FollowerStep takes the move from the map port, then
 * compares the cells at both ends, read through GetFollowerCell. FollowerJumpSpeed combines the
 * height and frame formulas above it. Nothing is remembered between calls.
 */
#include "objects/follower_steps.h"

#include <cmath>
#include <cstdlib>

#include "objects/object_map_port.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCell = 32;

// Rounds down, so pixel -1 falls in cell -1; integer division would put it in cell 0.
int32_t CellIndex(double v) {
  return static_cast<int32_t>(std::floor(v / kCell));
}

// The column (or row) of a pixel within its cell, with the sign of the pixel.
int32_t InCell(int32_t v) {
  return v % kCell;
}

bool Standable(int32_t attribute) {
  return attribute == 1 || attribute == 2;
}

// The range test must come first: InCell gives a negative column for a negative pixel.
bool HasFloor(const FollowerCell& cell, int32_t column) {
  return column >= 0 && column < kCell && cell.heights[static_cast<size_t>(column)] != -1;
}

// The floor height of the leftmost (or rightmost) column that has one; -1 without floor.
int32_t EdgeHeight(const FollowerCell& cell, bool leftmost) {
  for (int32_t i = 0; i < kCell; ++i) {
    const int32_t c = leftmost ? i : kCell - 1 - i;
    if (HasFloor(cell, c)) return cell.heights[static_cast<size_t>(c)];
  }
  return -1;
}

// Two neighbouring floor columns more than 5 pixels apart.
bool HasSteepColumns(const FollowerCell& cell) {
  for (int32_t c = 0; c + 1 < kCell; ++c)
    if (HasFloor(cell, c) && HasFloor(cell, c + 1) &&
        std::abs(cell.heights[static_cast<size_t>(c)] - cell.heights[static_cast<size_t>(c + 1)]) >
            5)
      return true;
  return false;
}

}  // namespace

std::optional<FollowerCell> GetFollowerCell(int32_t layer, int32_t x, int32_t y) {
  ObjectMapPort& map = GetObjectMapPort();
  FollowerCell cell;
  cell.column = CellIndex(x);
  cell.row = CellIndex(y);
  // An empty cell is still a cell: only a place off the map has none.
  int32_t h = -1;
  // Column 0 is probed just to learn whether the cell exists; its height is read again below.
  if (!map.GetCellFloorHeight(layer, cell.column, cell.row, 0, &h)) return std::nullopt;
  cell.attribute = map.GetTileAttribute(layer, x, y);
  for (int32_t p = 0; p < kCell; ++p) {
    h = -1;
    if (!map.GetCellFloorHeight(layer, cell.column, cell.row, p, &h)) h = -1;
    cell.heights[static_cast<size_t>(p)] = h;
  }
  return cell;
}

int32_t FollowerStep(int32_t layer, double x, double y, float speed, int8_t dir,
                     FollowerDelta* step, uint8_t needLanding) {
  ObjectMapPort& map = GetObjectMapPort();
  // Looks one pixel further than the speed: from column 30 at speed 3 to the right, side is 34,
  // outside the cell, so the wall test runs.
  const double s = (speed + 1.0) * dir;
  const int32_t c = InCell(FloatToInt(x + static_cast<double>(0.05f)));
  const auto side = FloatToInt(c + s);
  if (side >= kCell || side < 0) {
    const int32_t a = map.GetTileAttribute(layer, FloatToInt(x + s), FloatToInt(y) - 1);
    if (a == 4 || a == 6) return -1;
  }
  // Measured from one pixel below the foot point, on the floor line.
  const ObjectFloorStep d = map.StepOnFloor(layer, x, y + 1.0, speed, dir);
  const auto bx = FloatToInt(x + d.dx);
  const auto by = FloatToInt(y + d.dy + 1.0);
  const int32_t a2 = map.GetTileAttribute(layer, bx, by);
  if (step != nullptr) {
    step->dx = d.dx;
    step->dy = d.dy;
  }
  if (!Standable(a2)) return 0;
  const std::optional<FollowerCell> cellA =
      GetFollowerCell(layer, FloatToInt(x), FloatToInt(y + 1.0));
  const std::optional<FollowerCell> cellB = GetFollowerCell(layer, bx, by);
  if (!cellA || !cellB) return 0;
  const FollowerCell& A = *cellA;
  const FollowerCell& B = *cellB;
  if (needLanding != 0 && !HasFloor(B, InCell(bx))) return 0;
  // The cast makes -1 and 255 the same, so a start in an empty cell passes without the border
  // tests, as does a step that stays in its cell.
  if (static_cast<uint8_t>(A.attribute) == 255 || (A.column == B.column && A.row == B.row))
    return 1;
  if (-2.0f < d.dy && d.dy < 2.0f) return 1;
  // Takes the two columns that face each other across the border: moving right, A's rightmost
  // floor column and B's leftmost.
  const int32_t hA = EdgeHeight(A, dir != 1);
  const int32_t hB = EdgeHeight(B, dir == 1);
  if (A.row == B.row) {
    if (std::abs(hA - hB) > 5) return 0;
    if (HasSteepColumns(A) || HasSteepColumns(B)) return 0;
    return 1;
  }
  if (A.column == B.column) {
    int32_t k = 0;
    while (k < kCell && !HasFloor(A, k)) ++k;
    if (k > 0) {
      // With no floor in A the look starts past B's last column, which holds none.
      bool found = false;
      for (int32_t i = k; i >= 0 && !found; --i) found = HasFloor(B, i);
      if (!found) return 0;
    }
  }
  // The 32 accounts for B lying one row higher. With hA 2 and hB 28 the rise is 2 - 28 + 32 = 6
  // and passes; with 10 and 20 it is 22 and fails.
  if (d.dy < 0.0f) return hA - hB + kCell <= 16 ? 1 : 0;
  return hB - hA + kCell <= 16 ? 1 : 0;
}

double FollowerJumpFrames(double a, double b) {
  return a / b;
}

double FollowerFallFrames(double d, double g) {
  if (g == 0.0) return 0.0;
  return std::sqrt(2.0 * d / g);
}

// Sums the per-frame rises as a series from v down to a last term r. For v 10 and g 2, r is 2 and
// the sum is 12 * 5 / 2 = 30, which is 10 + 8 + 6 + 4 + 2. When g does not divide v, r is the
// whole part of the remainder: 1 for v 10 and g 3.
double FollowerJumpHeight(double v, double g) {
  if (g == 0.0) return 0.0;
  double r = g;
  if (!(std::fabs(std::trunc(v / g) * g - v) < 0.01)) {
    const auto tv = static_cast<int64_t>(std::trunc(10.0 * v));
    const auto tg = static_cast<int64_t>(std::trunc(10.0 * g));
    r = tg != 0 ? static_cast<double>((tv % tg) / 10) : 0.0;
  }
  return (v + r) * (v / g) / 2.0;
}

bool FollowerFindLanding(double& x, double& y, double dx, double dy, const FollowerCell* cell,
                         int8_t direction) {
  if (cell == nullptr) {
    x += dx;
    y += dy;
    return true;
  }
  const auto ix = static_cast<int32_t>(x);
  const auto iy = static_cast<int32_t>(y);
  const int32_t cx = ix % kCell;
  const int32_t cy = iy % kCell;
  int32_t found = -1;
  if (direction == -1) {
    for (int32_t c = dx == 0.0 ? cx : kCell - 1; c >= 0; --c)
      if (c < kCell && cell->heights[static_cast<size_t>(c)] != -1) {
        found = c;
        break;
      }
  } else {
    for (int32_t c = dx == 0.0 ? cx : 0; c < kCell; ++c)
      if (c >= 0 && cell->heights[static_cast<size_t>(c)] != -1) {
        found = c;
        break;
      }
  }
  if (found < 0) return false;
  // Subtracting cx moves to the cell's left edge but keeps the fraction of x: 70.5 becomes 64.5
  // before dx and the column are added. Both coordinates stay untouched when no floor is found.
  x = x - cx + dx + found;
  y = y - cy + dy + cell->heights[static_cast<size_t>(found)];
  return true;
}

float FollowerJumpSpeed(double x0, double y0, double x1, double y1, double v, double g) {
  // Y grows downwards, so e is positive when the target lies above the start.
  const double e = y0 - y1;
  // The height is taken in single precision before it is compared.
  const double h = static_cast<float>(FollowerJumpHeight(v, g));
  if (e > h) return 0.0f;
  // Counts the fall from the peak, then adds the rise. With v 10, g 2 and a level target, h is 30,
  // the fall takes 5 frames and the rise 5, so 60 pixels need speed 6.
  double n = std::trunc(FollowerFallFrames(h - e, g));
  if (v > 0.0 && g != 0.0) n = std::trunc(FollowerJumpFrames(v, g) + n);
  if (n == 0.0) return 0.0f;
  const double s = std::fabs(x1 - x0) / n;
  // A target that is not straight above or below gets at least one pixel per frame.
  if (s > 0.0 && s < 1.0) return 1.0f;
  return static_cast<float>(s);
}

}  // namespace vaelmoor
