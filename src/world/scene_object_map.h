#pragma once

#include "objects/object_map_port.h"

namespace vaelmoor {

// The game objects' map queries over the world scene's current map view (g_pProject); without a
// scene or a map it answers as the null twin does. Main thread.
class SceneObjectMap final : public ObjectMapPort {
 public:
  bool HasMapView() override;
  int32_t GetTileAttribute(int32_t layer, int32_t x, int32_t y) override;
  bool IsOnFloorLine(int32_t layer, double x, double y) override;
  ObjectFloorStep StepOnFloor(int32_t layer, double x, double y, float speed,
                              int8_t direction) override;
  ObjectFloorStep StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction,
                                 int32_t distance, bool checkWalls) override;
  ObjectFloorStep StepOnFloors(double x, double y, int8_t direction, int32_t distance,
                               bool checkWalls) override;
  double GetFallDistance(int32_t layer, double x, double y, float maximum) override;
  Rect GetWorldRect() override;
  Rect GetViewRect() override;
  bool GetCellFloorHeight(int32_t layer, int32_t column, int32_t row, int32_t pixel,
                          int32_t* height) override;
};

}  // namespace vaelmoor
