#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/world_map_port.h"
#include "stage/my_stage_world_map.h"

namespace vaelmoor {

class CTextRenderer;
class jDib16;
class jSprite;

// One mark on a world-map image: a map, or (theme and stage both 99) a whole region.
struct WorldMapEntry {
  static constexpr size_t kNameChars = 63;
  static constexpr size_t kListChars = 127;
  static constexpr size_t kListTexts = 5;
  static constexpr size_t kKeptTexts = 9;

  int32_t id = 0;
  uint8_t secondRegion = 0;
  uint8_t region = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool listed = false;
  int32_t parentId = 0;
  std::u16string name;
  int32_t theme = 0;
  int32_t stage = 0;
  int32_t keptK = 0;
  int32_t keptL = 0;
  uint8_t kind = 0;
  std::array<uint8_t, 3> counts{};
  // The first, second and third lists.
  std::array<std::array<std::u16string, kListTexts>, 3> lists;
  std::array<std::u16string, kKeptTexts> kept;

  void Clear() { *this = WorldMapEntry{}; }
  bool IsRegion() const { return theme == 99 && stage == 99; }
};

// The world map's data: the table's marks, the region shown, the route target, the mark under
// the pointer and the chosen route destination. One process-wide object; main thread.
class WorldMapView {
 public:
  static constexpr int32_t kTeleportItem = kTeleportMapItem;
  static constexpr size_t kTargetNameChars = 63;

  bool Load(const std::u16string& path);
  // Theme and stage of a map; with x = y = -1 a map lookup, else the mark under (x, y) among
  // the theme's region.
  const WorldMapEntry* FindEntry(int32_t theme, int32_t stage, int32_t x, int32_t y);
  bool IsNearEntry(size_t index, int32_t x, int32_t y) const;
  const std::u16string* FindMapName(int32_t theme, int32_t stage) const;
  // The lead theme painted at (x, y) on the overview's mask (the sprite's second image); 0
  // outside it or without the image, -1 for a colour of no region.
  int32_t RegionAtPoint(jSprite* overview, int32_t x, int32_t y) const;
  // The same on the 16-bit A1R5G5B5 mask image itself (0 without it).
  static int32_t RegionAtMaskPixel(jDib16* mask, int32_t x, int32_t y);
  static int32_t RegionOfMaskColour(uint16_t colour);
  static void GetMarkerPos(int32_t theme, int32_t stage, int32_t& x, int32_t& y);
  void ClearTarget();
  void SetTargetName(std::u16string_view text);
  void Clear();

  // The hovered entry's tooltip queued and drawn at (x, y).
  void DrawEntryTooltip(int32_t x, int32_t y);
  void OnEntryClicked();
  void UpdateGoalItemRoute(int32_t mode, int32_t quest);
  // The route entry handed to the stage's route search (nothing without a route entry).
  void StartRoute();

  const std::vector<WorldMapEntry>& Entries() const { return entries_; }
  // The entry as the stage's route search reads it (same index as Entries()).
  const WorldMapRecord* RecordOf(const WorldMapEntry* entry) const;
  const std::vector<WorldMapRecord>& Records() const { return records_; }

  // -1 from the start: a 0 would show the map of theme 0, which has no region.
  int32_t shownRegion = -1;
  int32_t targetRegion = -1;
  bool hasTarget = false;
  std::u16string targetName;
  int32_t entryCount = 0;
  const WorldMapEntry* hovered = nullptr;
  const WorldMapEntry* routeEntry = nullptr;

 private:
  std::vector<WorldMapEntry> entries_;
  std::vector<WorldMapRecord> records_;
};

WorldMapView& GetWorldMapView();
// The distinct names of the table's first 40 rows, "NonData" at position 11.
std::vector<std::u16string>& WorldMapRegionNames();
void ResetWorldMapView();
// The hovered entry's tooltip lines queued in the renderer (drawn by DrawEntryTooltip).
void QueueEntryTooltip(const WorldMapView& view, CTextRenderer& r);

// The lead theme of a region index (-1: none, for 11, 14 and indexes above 15).
int32_t RegionLeadTheme(int32_t region);
// Whether (theme, stage) belongs to region index `region` in position lookups.
bool ThemeInRegion(int32_t region, int32_t theme, int32_t stage);
// The home lead theme of the current map (-1: none) for the click on a region entry.
int32_t HomeLeadTheme(int32_t theme, int32_t stage);

}  // namespace vaelmoor
