#pragma once

#include <cstdint>

namespace vaelmoor {

// The world-map view of the world-map feature (WorldMapView) as the stage's two map panels use
// it: the entry under the cursor, the whole-world map's area mask, the click, the target and the
// chosen area. Mouse positions are relative to the panel's top left. Main thread.
// Implemented by: features/
class WorldMapPanelPort {
 public:
  virtual ~WorldMapPanelPort() = default;
  // The entry of (area, stage) under (x, y): false when none; `marked` when its mark value is
  // non-zero and its level value 0 or more.
  virtual bool FindEntry(int32_t area, int32_t stage, int32_t x, int32_t y, bool& marked) = 0;
  // The whole-world map's area-mask pixel under (x, y); 0 outside the mask.
  virtual uint32_t GetAreaPixel(int32_t x, int32_t y) = 0;
  // The view's area field (-1 when none is chosen) and its highlighted entry.
  virtual int32_t Area() = 0;
  virtual void SetArea(int32_t area) = 0;
  virtual void SetHighlightedEntry(int32_t entry) = 0;
  virtual void OnClick(int32_t x, int32_t y) = 0;
  virtual void ClearTarget() = 0;
  // The goal-item tooltip of the hovered entry at (x, y) of the screen.
  virtual void DrawGoalTooltip(int32_t x, int32_t y) = 0;
};

// No world-map feature: no entry, no area, clicks go nowhere.
class NullWorldMapPanelPort final : public WorldMapPanelPort {
 public:
  bool FindEntry(int32_t, int32_t, int32_t, int32_t, bool& marked) override {
    marked = false;
    return false;
  }
  uint32_t GetAreaPixel(int32_t, int32_t) override { return 0; }
  int32_t Area() override { return -1; }
  void SetArea(int32_t) override {}
  void SetHighlightedEntry(int32_t) override {}
  void OnClick(int32_t, int32_t) override {}
  void ClearTarget() override {}
  void DrawGoalTooltip(int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetWorldMapPanelPort(WorldMapPanelPort* port);
WorldMapPanelPort& GetWorldMapPanelPort();

}  // namespace vaelmoor
