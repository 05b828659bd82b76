#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

// One step along a floor line, in pixels (rounded to 0.1 by the map view).
struct ObjectFloorStep {
  float dx = 0.0f;
  float dy = 0.0f;
};

// What the game objects ask of the current map view's tile grid (two layers of 32 x 32 cells).
// The world scene implements it; without a loaded map the null twin answers "no grid": no map
// view, attribute -1 everywhere, no floor lines, no step and no fall. Main thread.
// Implemented by: world/
class ObjectMapPort {
 public:
  virtual ~ObjectMapPort() = default;
  virtual bool HasMapView() = 0;
  // The cell's signed attribute byte, -1 outside the map (4 marks a wall).
  virtual int32_t GetTileAttribute(int32_t layer, int32_t x, int32_t y) = 0;
  virtual bool IsOnFloorLine(int32_t layer, double x, double y) = 0;
  virtual ObjectFloorStep StepOnFloor(int32_t layer, double x, double y, float speed,
                                      int8_t direction) = 0;
  // A dash of `distance` pixels along the floors of both layers, stopping before a wall cell
  // with `checkWalls`.
  virtual ObjectFloorStep StepOnFloors(double x, double y, int8_t direction, int32_t distance,
                                       bool checkWalls) = 0;
  // The same walk along the floors of one layer only.
  virtual ObjectFloorStep StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction,
                                         int32_t distance, bool checkWalls) = 0;
  // The distance down to the next floor line, at most `maximum` and at most 31.
  virtual double GetFallDistance(int32_t layer, double x, double y, float maximum) = 0;
  // The map's world rectangle in pixels.
  virtual Rect GetWorldRect() = 0;
  // The map view's rectangle in world pixels (the camera); empty without a map view.
  virtual Rect GetViewRect() = 0;
  // The floor line's row 0..31 in pixel column 0..31 of a cell; -1 for none, and false without
  // map data or without that cell.
  virtual bool GetCellFloorHeight(int32_t layer, int32_t column, int32_t row, int32_t pixel,
                                  int32_t* height) = 0;
};

class NullObjectMapPort final : public ObjectMapPort {
 public:
  bool HasMapView() override { return false; }
  int32_t GetTileAttribute(int32_t, int32_t, int32_t) override { return -1; }
  bool IsOnFloorLine(int32_t, double, double) override { return false; }
  ObjectFloorStep StepOnFloor(int32_t, double, double, float, int8_t) override { return {}; }
  ObjectFloorStep StepOnFloors(double, double, int8_t, int32_t, bool) override { return {}; }
  ObjectFloorStep StepOnFloorsEx(int32_t, double, double, int8_t, int32_t, bool) override {
    return {};
  }
  double GetFallDistance(int32_t, double, double, float) override { return 0.0; }
  Rect GetWorldRect() override { return {}; }
  Rect GetViewRect() override { return {}; }
  bool GetCellFloorHeight(int32_t, int32_t, int32_t, int32_t, int32_t*) override { return false; }
};

// The installed port (main thread); null restores NullObjectMapPort. Not owned.
void SetObjectMapPort(ObjectMapPort* port);
ObjectMapPort& GetObjectMapPort();

}  // namespace vaelmoor
