// The floor queries of jMapView: which cell a pixel lies in, floor lines, walking steps and
// fall distances over the map grid's per-column floor heights.

#include <cmath>
#include <cstdlib>

#include "world/map_data.h"
#include "world/map_view.h"

namespace vaelmoor {

namespace {

// The movement code's float constants, widened to double as it computes with them.
constexpr double kNudge = static_cast<double>(0.001f);
constexpr double kHalfTenth = static_cast<double>(0.05f);

// Coordinates beyond this (or not finite) are refused by every floor query: far outside any map,
// and small enough that the cell and pixel arithmetic below stays within int32.
constexpr double kPixelLimit = 16777216.0;
// The cell a refused coordinate maps to: outside every grid, also a few cells to either side.
constexpr int32_t kOffGridCell = -(1 << 20);

bool Usable(double v) {
  return std::isfinite(v) && v >= -kPixelLimit && v <= kPixelLimit;
}
bool Usable(double x, double y) {
  return Usable(x) && Usable(y);
}
// A dash spans at most this many pixels either way (its cell loops run distance / 32 times).
bool DistanceUsable(int32_t distance) {
  return distance >= -65536 && distance <= 65536;
}

// floor((v + 0.05) x 10) / 10, kept as a float.
float Tenth(double v) {
  return static_cast<float>(std::floor((v + kHalfTenth) * 10.0) / 10.0);
}

// The snapped position and its place within the cell.
struct Snapped {
  float X, Y;    // RoundTenth(x + 0.001), RoundTenth(y + 0.001)
  float fx, fy;  // within the cell
  int32_t iy;    // pixel row within the cell
  int32_t column, row;
};

Snapped Snap(double x, double y) {
  Snapped s;
  s.X = Tenth(static_cast<double>(static_cast<float>(x)) + kNudge);
  s.Y = Tenth(static_cast<double>(static_cast<float>(y)) + kNudge);
  s.fx = Tenth(std::fmod(static_cast<double>(s.X), 32.0));
  s.fy = Tenth(std::fmod(static_cast<double>(s.Y), 32.0));
  s.iy = static_cast<int32_t>(static_cast<double>(s.fy) + kNudge);
  PixelToCell(s.column, s.row, s.X, s.Y);
  return s;
}

int32_t Attribute(const jMapData* grid, int32_t layer, int32_t column, int32_t row) {
  return grid == nullptr ? -1 : grid->GetAttribute(layer, column, row);
}

// Floor height of pixel column ix of a cell; -1 outside the grid or for a column outside 0..31.
int32_t FloorHeight(const jMapData* grid, int32_t layer, int32_t column, int32_t row, int32_t ix) {
  if (grid == nullptr || ix < 0 || ix > 31) return -1;
  const MapCell* cell = grid->GetCell(layer, column, row);
  return cell == nullptr ? -1 : cell->floorHeight[ix];
}

// What a dash reads of the grid: both layers (StepOnFloors) or one (StepOnFloorsEx).
struct DashGrid {
  const jMapView& view;
  const jMapData* grid;
  bool single;    // StepOnFloorsEx
  int32_t layer;  // its layer

  int32_t Attr(int32_t layer_, int32_t c, int32_t r) const { return Attribute(grid, layer_, c, r); }
  // Layer 1's floor height, or layer 2's where layer 1 has none.
  int32_t Floor(int32_t c, int32_t r, int32_t ix) const {
    if (single) return FloorHeight(grid, layer, c, r, ix);
    const int32_t h = FloorHeight(grid, 1, c, r, ix);
    return h != -1 ? h : FloorHeight(grid, 2, c, r, ix);
  }
  template <class Test>
  bool AnyLayer(int32_t c, int32_t r, Test test) const {
    if (single) return test(Attr(layer, c, r));
    return test(Attr(1, c, r)) || test(Attr(2, c, r));
  }
  bool Wall(int32_t c, int32_t r) const {
    return AnyLayer(c, r, [](int32_t a) { return a == 4 || a == 6 || a == 7; });
  }
  bool GroundUp(int32_t c, int32_t r) const {
    return AnyLayer(c, r, [](int32_t a) { return a >= 1; });
  }
  // Ground when searching downwards: 1, 2, 3, 4 and 6 (the one-layer dash: any of 1 or more).
  bool GroundDown(int32_t c, int32_t r) const {
    if (single) return GroundUp(c, r);
    return AnyLayer(c, r, [](int32_t a) { return a >= 1 && a <= 6 && a != 5; });
  }
  bool OnFloor(double x, double y) const {
    if (single) return view.IsOnFloorLine(layer, x, y);
    return view.IsOnFloorLine(1, x, y) || view.IsOnFloorLine(2, x, y);
  }
  bool AttributeUnder(int32_t x, int32_t y) const {
    if (single) return view.GetTileAttribute(layer, x, y) >= 1;
    return view.GetTileAttribute(1, x, y) >= 1 || view.GetTileAttribute(2, x, y) >= 1;
  }
};

FloorStep Dash(const DashGrid& g, double x, double y, int8_t direction, int32_t distance,
               bool checkWalls) {
  const Snapped s = Snap(x, y);
  const int32_t n = distance >> 5;
  const float dir = static_cast<float>(direction);
  FloorStep result;
  float dx = dir * static_cast<float>(distance);

  // A. Horizontal part, with the one-layer dash's own column after it.
  bool stopped = false;
  int32_t stopIndex = 0;
  if (checkWalls && n == 0) {
    if (g.Wall(s.column + direction, s.row)) {
      dx = direction == -1 ? 1.0f - s.fx : 31.0f - s.fx;
      stopped = true;
    }
  } else if (checkWalls) {
    const int32_t last = g.single ? n : n + 1;
    for (int32_t i = 0; i <= last; ++i) {
      const int32_t c = s.column + i * direction;
      if (g.grid == nullptr || c < 0 || c >= g.grid->GetColumns() || s.row < 0 ||
          s.row >= g.grid->GetRows() || !g.Wall(c, s.row))
        continue;
      const float fi = static_cast<float>(32 * i - 32);
      dx = direction == 1 ? fi + (32.0f - s.fx) - 1.0f : (fi + s.fx - 1.0f) * dir;
      stopped = true;
      stopIndex = i;
      break;
    }
  }
  result.dx = dx;

  // B. Vertical part.
  const double nx = static_cast<double>(s.X) + dx;
  int32_t column = 0, row = 0;
  PixelToCell(column, row, nx, s.Y);
  if (g.single) {
    row = s.row;
    if (stopped)
      column = n == 0 ? s.column
                      : (direction == 1 ? s.column + stopIndex - 1 : s.column + 1 - stopIndex);
  }
  if (g.OnFloor(nx, s.Y)) return result;
  const int32_t ix = static_cast<int32_t>(Tenth(std::fmod(nx, 32.0)));
  float dy = 0.0f;
  if (n == 0) {
    if (column >= 0) {
      // The own cell, then above and below (the one-layer dash: below before above).
      const int32_t order[3] = {0, g.single ? 1 : -1, g.single ? -1 : 1};
      for (int32_t k : order) {
        const int32_t h = g.Floor(column, row + k, ix);
        if (h >= 0) {
          dy = static_cast<float>(h - s.iy + 32 * k);
          break;
        }
      }
    }
  } else {
    const int32_t last = g.single ? n - 1 : n;
    for (int32_t i = 0; i <= last; ++i) {
      const int32_t up = row - i, down = row + i;
      const int32_t hu = g.GroundUp(column, up) ? g.Floor(column, up, ix) : -1;
      const int32_t hd = g.GroundDown(column, down) ? g.Floor(column, down, ix) : -1;
      if (g.single) {
        if (hd >= 0) {
          dy = static_cast<float>(32 * i - s.iy + hd);
          break;
        }
        if (hu >= 0) {
          dy = static_cast<float>(hu - 32 * i - s.iy);
          break;
        }
      } else {
        if (hu >= 0) {
          dy = static_cast<float>(hu - 32 * i - s.iy);
          break;
        }
        if (hd >= 0) {
          dy = static_cast<float>(32 * i - s.iy + hd);
          break;
        }
      }
    }
  }

  // C. Correction onto the floor line.
  const float extra = g.single ? 0.0f : 1.0f;
  double ny = static_cast<double>(s.Y) + dy;
  if (g.OnFloor(nx, ny)) {
    result.dy = dy;
    return result;
  }
  const int32_t px = static_cast<int32_t>(nx), py = static_cast<int32_t>(ny);
  if (g.AttributeUnder(px, py)) {
    const int32_t cx = static_cast<int32_t>(nx / 32.0), ry = static_cast<int32_t>(ny / 32.0);
    const int32_t cix = px % 32, m0 = py % 32;
    const int32_t h = g.Floor(cx, ry, cix);
    if (h >= 0) {
      dy += static_cast<float>(h - m0) - extra;
    } else {
      int32_t found = -1, j = 0;
      for (; j < n; ++j) {
        const int32_t r = static_cast<int32_t>((ny - 32.0 * j) / 32.0);
        const int32_t hj = r >= 0 ? g.Floor(cx, r, cix) : -1;
        if (hj >= 0) {
          found = hj;
          break;
        }
      }
      dy += static_cast<float>(found - 32 * j - m0) - extra;
    }
    result.dy = dy;
    return result;
  }
  const int32_t last = g.single ? n - 1 : n;
  for (int32_t i = 0; i <= last; ++i) {
    const int32_t r = row - i;
    const bool ground = g.single ? g.GroundUp(column, r) : g.GroundDown(column, r);
    ny = static_cast<double>(s.Y) + dy;
    if (!ground || (!g.single && !(nx > 0.0 && ny > 0.0))) continue;
    const int32_t cx = static_cast<int32_t>(nx / 32.0), ry = static_cast<int32_t>(ny / 32.0);
    const int32_t floorLayer = g.single ? g.layer : 1;
    if (g.grid == nullptr || g.grid->GetCell(floorLayer, cx, ry - i) == nullptr) continue;
    const int32_t h = FloorHeight(g.grid, floorLayer, cx, ry - i, static_cast<int32_t>(nx) % 32);
    const int32_t m = (static_cast<int32_t>(ny + static_cast<double>(0.01f)) - i) % 32;
    dy += static_cast<float>(m - 32 * i - h) - extra;
  }
  result.dy = dy;
  return result;
}

}  // namespace

FloorStep jMapView::StepOnFloors(double x, double y, int8_t direction, int32_t distance,
                                 bool checkWalls) const {
  if (!Usable(x, y) || !DistanceUsable(distance)) return {};
  return Dash(DashGrid{*this, mapData, false, 1}, x, y, direction, distance, checkWalls);
}

FloorStep jMapView::StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction,
                                   int32_t distance, bool checkWalls) const {
  if (!Usable(x, y) || !DistanceUsable(distance)) return {};
  return Dash(DashGrid{*this, mapData, true, layer}, x, y, direction, distance, checkWalls);
}

void PixelToCell(int32_t& column, int32_t& row, double x, double y) {
  column = Usable(x) ? static_cast<int32_t>(x + kNudge) >> 5 : kOffGridCell;
  row = Usable(y) ? static_cast<int32_t>(y + kNudge) >> 5 : kOffGridCell;
}

int32_t jMapView::GetFloorLineHeight(int32_t layer, double x, double y) const {
  if (!Usable(x, y)) return -1;
  const int32_t px = static_cast<int32_t>(x + kNudge);
  const int32_t py = static_cast<int32_t>(y + kNudge);
  if (px < 0 || py < 0 || mapData == nullptr || px / 32 >= mapData->GetColumns() ||
      py / 32 >= mapData->GetRows())
    return -1;
  const int32_t h = FloorHeight(mapData, layer, px / 32, py / 32, px % 32);
  return h >= 0 && h == py % 32 ? h : -1;
}

bool jMapView::IsOnFloorLine(int32_t layer, double x, double y) const {
  return GetFloorLineHeight(layer, x, y) >= 0;
}

FloorStep jMapView::StepOnFloor(int32_t layer, double x, double y, float speed,
                                int8_t direction) const {
  // A refused position or speed does not move.
  if (!Usable(x, y) || !Usable(speed)) return {};
  const Snapped s = Snap(x, y);
  if (speed > 31.0f) speed = 31.0f;
  int32_t column = s.column;
  const int32_t row = s.row;
  FloorStep result;
  if (Attribute(mapData, layer, column, row) <= -1) {
    // Off the ground: move on and fall.
    result.dx = static_cast<float>(direction) * speed;
    result.dy = speed;
    return result;
  }
  const float step = static_cast<float>(direction) * speed;
  float fx = Tenth(static_cast<double>(s.fx) + step);
  if (fx < 0.0f) {
    column -= 1;
    fx += 32.0f;
  } else if (fx >= 32.0f) {
    column += 1;
    fx -= 32.0f;
  }
  const int32_t ix = static_cast<int32_t>(fx);
  result.dx = step;
  const float reach = speed + 1.0f;
  const int32_t h = FloorHeight(mapData, layer, column, row, ix);
  if (Attribute(mapData, layer, column, row) >= 0 && h >= 0) {
    const int32_t d = h - s.iy;
    result.dy = std::abs(static_cast<float>(d)) <= reach ? static_cast<float>(d) : 0.0f;
    return result;
  }
  if (Attribute(mapData, layer, column, row + 1) >= 0) {
    const int32_t h2 = FloorHeight(mapData, layer, column, row + 1, ix);
    if (h2 >= 0 && std::abs(static_cast<float>(h2 + 32 - s.iy)) <= reach) {
      result.dy = static_cast<float>(h2 + 32 - s.iy);
      return result;
    }
    result.dy = speed;
  }
  if (Attribute(mapData, layer, column, row - 1) >= 0) {
    const int32_t h3 = FloorHeight(mapData, layer, column, row - 1, ix);
    if (h3 >= 0 && std::abs(static_cast<float>(s.iy - h3 + 32)) <= reach)
      result.dy = static_cast<float>(h3 - s.iy - 32);
    else
      result.dy = -speed;
  }
  return result;
}

float jMapView::GetFallDistance(int32_t layer, double x, double y, float maximum) const {
  // A refused position does not fall.
  if (!Usable(x, y) || !Usable(maximum)) return 0.0f;
  const Snapped s = Snap(x, y);
  if (maximum > 31.0f) maximum = 31.0f;
  if (s.Y < 0.0f) return maximum;
  if (Attribute(mapData, layer, s.column, s.row) == -1) {
    const int32_t below = static_cast<int32_t>(maximum + s.Y) / 32;
    if (Attribute(mapData, layer, s.column, below) < 0 || maximum < 0.0f) return maximum;
    for (int32_t i = 0; static_cast<float>(i) <= maximum; ++i) {
      const int32_t r = static_cast<int32_t>(static_cast<float>(i) + s.Y) / 32;
      if (i > 0 && Attribute(mapData, layer, s.column, r) >= 0)
        return static_cast<float>(i) + GetFallDistance(layer, s.X, static_cast<double>(s.Y) + i,
                                                       maximum - static_cast<float>(i));
    }
    return maximum;
  }
  const int32_t ix = static_cast<int32_t>(s.fx);
  const int32_t h = FloorHeight(mapData, layer, s.column, s.row, ix);
  if (h < 0) return maximum;
  const float d = static_cast<float>(h - s.iy);
  return std::fabs(d) <= maximum ? d : maximum;
}

}  // namespace vaelmoor
