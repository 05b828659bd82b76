#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The world-map view of the world-map feature (WorldMapView::FindEntry): the stage asks it
// whether the current map has an entry before it opens the view, and where the scroll's
// markers stand. Main thread.
// Implemented by: features/
class WorldMapViewPort {
 public:
  virtual ~WorldMapViewPort() = default;
  // The name of the map's entry (theme, stage); empty when it has none.
  virtual std::u16string EntryName(int32_t theme, int32_t stage) = 0;
  // The map picture position of the map's valid entry; false without one or without a position.
  virtual bool EntryPosition(int32_t theme, int32_t stage, int32_t& x, int32_t& y) = 0;
  // The view's override theme and selected theme (-1: none) and its destination flag; the
  // chosen destination's picture position (false when it is no valid record with a position).
  virtual int32_t OverrideTheme() = 0;
  virtual int32_t SelectedTheme() = 0;
  virtual bool DestinationFlag() = 0;
  virtual bool DestinationPosition(int32_t& x, int32_t& y) = 0;
};

// No world-map feature: no map has an entry, so the view never opens.
class NullWorldMapViewPort final : public WorldMapViewPort {
 public:
  std::u16string EntryName(int32_t, int32_t) override { return {}; }
  bool EntryPosition(int32_t, int32_t, int32_t&, int32_t&) override { return false; }
  int32_t OverrideTheme() override { return -1; }
  int32_t SelectedTheme() override { return -1; }
  bool DestinationFlag() override { return false; }
  bool DestinationPosition(int32_t&, int32_t&) override { return false; }
};

// Not owned; null restores the null port.
void SetWorldMapViewPort(WorldMapViewPort* port);
WorldMapViewPort& GetWorldMapViewPort();

}  // namespace vaelmoor
