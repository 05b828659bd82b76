/*
 * Answers world map view queries from public fields, whatever entry is asked about. The setup is
 * complete once the fields are set, as no method changes them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "stage/world_map_view_port.h"

namespace vaelmoor::test {

// A world-map view with one entry position and one destination that a test sets; installs
// itself while it lives.
class WorldMapViewPortFake : public WorldMapViewPort {
 public:
  WorldMapViewPortFake() { SetWorldMapViewPort(this); }
  ~WorldMapViewPortFake() override { SetWorldMapViewPort(nullptr); }
  std::u16string EntryName(int32_t, int32_t) override { return name; }
  bool EntryPosition(int32_t, int32_t, int32_t& x, int32_t& y) override {
    // The position is written even when `has_entry` is false, so the return value alone tells
    // whether it counts.
    x = entry_x;
    y = entry_y;
    return has_entry;
  }
  int32_t OverrideTheme() override { return override_theme; }
  int32_t SelectedTheme() override { return selected_theme; }
  bool DestinationFlag() override { return destination_flag; }
  bool DestinationPosition(int32_t& x, int32_t& y) override {
    x = destination_x;
    y = destination_y;
    return has_destination;
  }

  std::u16string name;
  bool has_entry = false;
  int32_t entry_x = 0, entry_y = 0;
  // Both themes start at -1, since 0 could be mistaken for a theme the test had chosen.
  int32_t override_theme = -1, selected_theme = -1;
  bool destination_flag = false;
  bool has_destination = false;
  int32_t destination_x = 0, destination_y = 0;
};

}  // namespace vaelmoor::test
