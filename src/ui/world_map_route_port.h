#pragma once

namespace vaelmoor {

// The world map's route question as its yes-reply asks it: the route to the entry that asked,
// labelled with the target name, and the target name emptied afterwards. Main thread.
// Implemented by: features/
class WorldMapRoutePort {
 public:
  virtual ~WorldMapRoutePort() = default;
  // WorldMapView::StartRoute: the stage's route points at the asking entry's target.
  virtual void StartRoute() = 0;
  virtual void ClearTargetName() = 0;
};

// No world map yet: no route starts.
class NullWorldMapRoutePort final : public WorldMapRoutePort {
 public:
  void StartRoute() override {}
  void ClearTargetName() override {}
};

// Not owned; null restores the null port. Main thread.
void SetWorldMapRoutePort(WorldMapRoutePort* port);
WorldMapRoutePort& GetWorldMapRoutePort();

}  // namespace vaelmoor
