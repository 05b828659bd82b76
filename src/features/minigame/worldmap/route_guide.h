#pragma once

#include <cstdint>

namespace vaelmoor {

struct WorldMapEntry;

// The route target the world map picks: the region of the chosen mark shown and targeted, and
// the stage's route search started towards it. Works on the one WorldMapView; main thread.
class RouteGuide {
 public:
  // The entry's region index picks the lead theme; an index with no region gives -1 with the
  // flag clear. A null entry changes nothing.
  static void SetFromCode(const WorldMapEntry* entry);
  // The lead theme (or -1) a region code names.
  static int32_t ValueOfCode(int32_t code);
  static void StartRoute();
};

}  // namespace vaelmoor
