#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "objects/object_map_port.h"
#include "platform/numeric.h"

namespace vaelmoor::test {

// A small map for the game-object tests: flat floor lines per layer, wall cells and a world
// rectangle. Installs itself for its lifetime and counts the floor queries it answers.
class ObjectMapPortFake final : public ObjectMapPort {
 public:
  struct FloorLine {
    int32_t layer;
    int32_t left;   // first pixel column
    int32_t right;  // one past the last column
    int32_t y;      // the floor line's row
  };

  ObjectMapPortFake() { SetObjectMapPort(this); }
  ~ObjectMapPortFake() override { SetObjectMapPort(nullptr); }
  ObjectMapPortFake(const ObjectMapPortFake&) = delete;
  ObjectMapPortFake& operator=(const ObjectMapPortFake&) = delete;

  void AddFloor(int32_t layer, int32_t left, int32_t right, int32_t y) {
    floors.push_back({layer, left, right, y});
  }
  // Sets the attribute of the 32 x 32 cell under pixel (x, y).
  void SetCell(int32_t layer, int32_t x, int32_t y, int32_t attribute) {
    cells[{layer, x >> 5, y >> 5}] = attribute;
  }

  bool HasMapView() override { return has_map_view; }
  int32_t GetTileAttribute(int32_t layer, int32_t x, int32_t y) override {
    attribute_xs.push_back(x);
    attribute_ys.push_back(y);
    if (x < world.left || x >= world.right || y < world.top || y >= world.bottom) return -1;
    const auto it = cells.find({layer, x >> 5, y >> 5});
    return it == cells.end() ? 0 : it->second;
  }
  bool IsOnFloorLine(int32_t layer, double x, double y) override {
    ++floor_queries;
    const auto column = FloatToInt(std::floor(x + 0.001));
    const auto row = FloatToInt(std::floor(y + 0.001));
    for (const FloorLine& f : floors) {
      if (f.layer == layer && column >= f.left && column < f.right && row == f.y) return true;
    }
    return false;
  }
  // Flat floors: the whole speed sideways, rounded to 0.1, and `step_dy` as the slope's rise or
  // fall. Records the speeds and rows asked for.
  ObjectFloorStep StepOnFloor(int32_t, double, double y, float speed, int8_t direction) override {
    step_speeds.push_back(speed);
    step_ys.push_back(y);
    const float s = std::min(speed, 31.0f);
    return {static_cast<float>(std::floor((s * direction + 0.05) * 10.0) / 10.0), step_dy};
  }
  // Flat floors: the whole distance sideways; `dash_dy` is the rise or fall it answers. Records
  // the distances asked for.
  ObjectFloorStep StepOnFloors(double, double, int8_t direction, int32_t distance, bool) override {
    dash_distances.push_back(distance);
    return {static_cast<float>(distance * direction), dash_dy};
  }
  // The one-layer walk answers as the two-layer one and records the layer.
  ObjectFloorStep StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction,
                                 int32_t distance, bool walls) override {
    dash_layers.push_back(layer);
    return StepOnFloors(x, y, direction, distance, walls);
  }
  // Down to the nearest floor line at or below y in the column, at most the maximum and 31.
  double GetFallDistance(int32_t layer, double x, double y, float maximum) override {
    double best = std::min(static_cast<double>(maximum), 31.0);
    const auto column = FloatToInt(std::floor(x + 0.001));
    for (const FloorLine& f : floors) {
      if (f.layer != layer || column < f.left || column >= f.right) continue;
      const double distance = f.y - y;
      if (distance >= 0.0 && distance < best) best = distance;
    }
    return best;
  }
  Rect GetWorldRect() override { return world; }
  Rect GetViewRect() override { return view; }
  // From the floor lines: the line's row inside the cell when one passes the pixel column.
  bool GetCellFloorHeight(int32_t layer, int32_t column, int32_t row, int32_t pixel,
                          int32_t* height) override {
    const int32_t x = column * 32 + pixel;
    if (x < world.left || x >= world.right || row * 32 < world.top || row * 32 >= world.bottom)
      return false;
    *height = -1;
    for (const FloorLine& f : floors) {
      if (f.layer == layer && x >= f.left && x < f.right && f.y >> 5 == row) *height = f.y & 31;
    }
    return true;
  }

  bool has_map_view = true;
  Rect world{0, 0, 2048, 1024};
  Rect view{0, 0, 800, 600};
  std::vector<FloorLine> floors;
  std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> cells;
  int32_t floor_queries = 0;
  float dash_dy = 0.0f;
  std::vector<int32_t> dash_distances;
  std::vector<int32_t> dash_layers;
  std::vector<int32_t> attribute_xs;  // the pixel columns of every attribute query
  std::vector<int32_t> attribute_ys;  // and their rows
  float step_dy = 0.0f;
  std::vector<float> step_speeds;
  std::vector<double> step_ys;  // the rows the steps were asked from
};

}  // namespace vaelmoor::test
