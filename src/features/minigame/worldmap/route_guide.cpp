/*
 * Turns a map entry's region code into the lead theme that the shared WorldMapView shows and
 * targets, and passes the route start on to that view.
 */
#include "features/minigame/worldmap/route_guide.h"

#include "features/minigame/worldmap/world_map_view.h"

namespace vaelmoor {

int32_t RouteGuide::ValueOfCode(int32_t code) {
  return RegionLeadTheme(code);
}

void RouteGuide::SetFromCode(const WorldMapEntry* entry) {
  if (entry == nullptr) return;
  // The code is a signed byte of the entry.
  const int32_t code = static_cast<int8_t>(entry->region);
  // Codes 11 and 14 give -1 too.
  const int32_t value = ValueOfCode(code);
  WorldMapView& view = GetWorldMapView();
  view.shownRegion = value;
  view.targetRegion = value;
  view.hasTarget = value != -1;
}

void RouteGuide::StartRoute() {
  GetWorldMapView().StartRoute();
}

}  // namespace vaelmoor
