#include "objects/follower_steps.h"

#include <cmath>
#include <cstdlib>

#include "objects/object_map_port.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCell = 32;
constexpr double kSteepest = 16.0;

int32_t CellIndex(double v) {
  return static_cast<int32_t>(std::floor(v / kCell));
}

bool Standable(int32_t attribute) {
  return attribute == 1 || attribute == 2;
}

// The floor's y in the column of x at or near y: the cell of y first, then the ones above and
// below it; none when neither has floor there.
std::optional<double> FloorNear(int32_t layer, double x, double y) {
  const auto px = static_cast<int32_t>(std::floor(x));
  const int32_t column = px - CellIndex(x) * kCell;
  for (const int32_t dr : {0, -1, 1}) {
    const int32_t row = CellIndex(y) + dr;
    int32_t height = -1;
    if (!GetObjectMapPort().GetCellFloorHeight(layer, CellIndex(x), row, column, &height)) continue;
    if (height >= 0) return static_cast<double>(row * kCell + height);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FollowerCell> GetFollowerCell(int32_t layer, int32_t x, int32_t y) {
  ObjectMapPort& map = GetObjectMapPort();
  FollowerCell cell;
  cell.attribute = map.GetTileAttribute(layer, x, y);
  if (cell.attribute == -1) return std::nullopt;
  const int32_t column = static_cast<int32_t>(std::floor(static_cast<double>(x) / kCell));
  const int32_t row = static_cast<int32_t>(std::floor(static_cast<double>(y) / kCell));
  for (int32_t p = 0; p < kCell; ++p) {
    int32_t h = -1;
    if (!map.GetCellFloorHeight(layer, column, row, p, &h)) h = -1;
    cell.heights[static_cast<size_t>(p)] = h;
  }
  return cell;
}

int32_t FollowerStep(int32_t layer, double x, double y, float step, int8_t direction,
                     FollowerDelta* delta, bool checkFloor) {
  ObjectMapPort& map = GetObjectMapPort();
  const double nx = x + std::fabs(step) * (direction < 0 ? -1.0 : 1.0);
  const auto ix = static_cast<int32_t>(std::floor(nx));
  const auto iy = static_cast<int32_t>(std::floor(y));
  const int32_t attribute = map.GetTileAttribute(layer, ix, iy);
  if (CellIndex(nx) != CellIndex(x) && (attribute == 4 || attribute == 6)) return -1;
  // The feet stand on the floor line: the cell that holds it may be the one below the point.
  const int32_t below = map.GetTileAttribute(layer, ix, iy + 1);
  if (!Standable(attribute) && !Standable(below)) return 0;
  const std::optional<double> floor = FloorNear(layer, nx, y);
  double ny = y;
  if (floor) {
    if (std::fabs(*floor - y) > kSteepest) return 0;
    ny = *floor;
  } else if (checkFloor) {
    return 0;
  }
  if (delta != nullptr) {
    delta->dx = static_cast<float>(nx - x);
    delta->dy = static_cast<float>(ny - y);
  }
  return 1;
}

double FollowerFallFrames(double d, double g) {
  if (g == 0.0) return 0.0;
  return std::sqrt(2.0 * d / g);
}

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
  x = x - cx + dx + found;
  y = y - cy + dy + cell->heights[static_cast<size_t>(found)];
  return true;
}

float FollowerJumpSpeed(double x0, double y0, double x1, double y1, double v, double g) {
  const double e = y0 - y1;
  // The height is taken in single precision before it is compared.
  const double h = static_cast<float>(FollowerJumpHeight(v, g));
  if (e > h) return 0.0f;
  double n = std::trunc(FollowerFallFrames(h - e, g));
  if (v > 0.0 && g != 0.0) n = std::trunc(v / g + n);
  if (n == 0.0) return 0.0f;
  const double s = std::fabs(x1 - x0) / n;
  if (s > 0.0 && s < 1.0) return 1.0f;
  return static_cast<float>(s);
}

}  // namespace vaelmoor
