#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The world-map view of the world-map feature (WorldMapView::FindEntry): the stage asks it
// whether the current map has an entry before it opens the view. Main thread.
// Implemented by: none yet (subsystem 29, features/)
class WorldMapViewPort {
 public:
  virtual ~WorldMapViewPort() = default;
  // The name of the map's entry (theme, stage); empty when it has none.
  virtual std::u16string EntryName(int32_t theme, int32_t stage) = 0;
};

// No world-map feature: no map has an entry, so the view never opens.
class NullWorldMapViewPort final : public WorldMapViewPort {
 public:
  std::u16string EntryName(int32_t, int32_t) override { return {}; }
};

// Not owned; null restores the null port.
void SetWorldMapViewPort(WorldMapViewPort* port);
WorldMapViewPort& GetWorldMapViewPort();

}  // namespace vaelmoor
