/*
 * Answers the game objects' map questions by fetching the scene's map view anew for each query and
 * forwarding to it. No view is kept between calls, so a replaced or removed map is noticed at the
 * next query. Without a view the callers get fixed answers, such as -1 for a tile attribute, false
 * for a floor line or a default step.
 */
#include "world/scene_object_map.h"

#include "world/map_data.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

bool SceneObjectMap::HasMapView() {
  return SceneMapView() != nullptr;
}

int32_t SceneObjectMap::GetTileAttribute(int32_t layer, int32_t x, int32_t y) {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->GetTileAttribute(layer, x, y) : -1;
}

bool SceneObjectMap::IsOnFloorLine(int32_t layer, double x, double y) {
  const jMapView* view = SceneMapView();
  return view != nullptr && view->IsOnFloorLine(layer, x, y);
}

ObjectFloorStep SceneObjectMap::StepOnFloor(int32_t layer, double x, double y, float speed,
                                            int8_t direction) {
  const jMapView* view = SceneMapView();
  if (view == nullptr) return {};
  // The view's FloorStep is copied member by member into ObjectFloorStep, the port's own result
  // type.
  const FloorStep step = view->StepOnFloor(layer, x, y, speed, direction);
  return {step.dx, step.dy};
}

ObjectFloorStep SceneObjectMap::StepOnFloors(double x, double y, int8_t direction, int32_t distance,
                                             bool checkWalls) {
  const jMapView* view = SceneMapView();
  if (view == nullptr) return {};
  const FloorStep step = view->StepOnFloors(x, y, direction, distance, checkWalls);
  return {step.dx, step.dy};
}

ObjectFloorStep SceneObjectMap::StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction,
                                               int32_t distance, bool checkWalls) {
  const jMapView* view = SceneMapView();
  if (view == nullptr) return {};
  const FloorStep step = view->StepOnFloorsEx(layer, x, y, direction, distance, checkWalls);
  return {step.dx, step.dy};
}

double SceneObjectMap::GetFallDistance(int32_t layer, double x, double y, float maximum) {
  const jMapView* view = SceneMapView();
  // A 0.0 can also mean that there is no map view; HasMapView tells the two apart.
  return view != nullptr ? view->GetFallDistance(layer, x, y, maximum) : 0.0;
}

Rect SceneObjectMap::GetWorldRect() {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->worldRect : Rect{};
}

// Writes height only when it returns true; a missing view, missing map data, a bad pixel or a
// missing cell leaves the caller's value untouched.
bool SceneObjectMap::GetCellFloorHeight(int32_t layer, int32_t column, int32_t row, int32_t pixel,
                                        int32_t* height) {
  const jMapView* view = SceneMapView();
  const jMapData* data = view != nullptr ? view->GetMapData() : nullptr;
  // pixel indexes floorHeight directly below, so it must lie in 0..31; 32 is already refused.
  if (data == nullptr || pixel < 0 || pixel >= 32) return false;
  const MapCell* cell = data->GetCell(layer, column, row);
  if (cell == nullptr) return false;
  *height = cell->floorHeight[pixel];
  return true;
}

Rect SceneObjectMap::GetViewRect() {
  jMapView* view = SceneMapView();
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  // The caller gets a copy, which does not follow later changes of the view's rectangle.
  return rect != nullptr ? *rect : Rect{};
}

}  // namespace vaelmoor
