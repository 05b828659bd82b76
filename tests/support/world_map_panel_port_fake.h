#pragma once

#include <string>
#include <vector>

#include "stage/world_map_panel_port.h"

namespace vaelmoor::test {

// A world-map view with no entries whose area a test sets; records clicks, target clears and
// highlight resets; installs itself while it lives.
class WorldMapPanelPortFake : public WorldMapPanelPort {
 public:
  WorldMapPanelPortFake() { SetWorldMapPanelPort(this); }
  ~WorldMapPanelPortFake() override { SetWorldMapPanelPort(nullptr); }
  bool FindEntry(int32_t, int32_t, int32_t, int32_t, bool& marked) override {
    marked = entry_marked;
    return entry_found;
  }
  uint32_t GetAreaPixel(int32_t, int32_t) override { return area_pixel; }
  int32_t Area() override { return area; }
  void SetArea(int32_t a) override { area = a; }
  void SetHighlightedEntry(int32_t) override { calls.push_back("highlight"); }
  void OnClick(int32_t x, int32_t y) override {
    calls.push_back("click " + std::to_string(x) + "," + std::to_string(y));
  }
  void ClearTarget() override { calls.push_back("clear target"); }
  void DrawGoalTooltip(int32_t x, int32_t y) override {
    calls.push_back("tooltip " + std::to_string(x) + "," + std::to_string(y));
  }

  bool entry_found = false;
  bool entry_marked = false;
  uint32_t area_pixel = 0;
  int32_t area = -1;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
