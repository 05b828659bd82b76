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

}  // namespace

void PixelToCell(int32_t& column, int32_t& row, double x, double y) {
  column = static_cast<int32_t>(x + kNudge) >> 5;
  row = static_cast<int32_t>(y + kNudge) >> 5;
}

int32_t jMapView::GetFloorLineHeight(int32_t layer, double x, double y) const {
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
