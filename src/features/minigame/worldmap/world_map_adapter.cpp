/*
 * Answers the stage's map port from the shared WorldMapView, turning the view's pointers into
 * flags, copies and positions. FindEntry or SetHighlightedEntry sets the view's hovered entry,
 * OnClick acts on it and may make it the route entry, and StartRoute then uses that one. The
 * start-up steps at the end load the table these answers come from.
 */
#include "features/minigame/worldmap/world_map_adapter.h"

#include "features/minigame/pocket/pocket_item_table.h"
#include "features/minigame/worldmap/world_map_view.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_world_map.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

// Also changes the view: a hit by position becomes the hovered entry and a miss clears it, which
// OnClick and the tooltip then use.
bool WorldMapAdapter::FindEntry(int32_t area, int32_t stage, int32_t x, int32_t y, bool& marked) {
  // A found mark always has a position on the image.
  const WorldMapEntry* e = GetWorldMapView().FindEntry(area, stage, x, y);
  marked = e != nullptr;
  return e != nullptr;
}

uint32_t WorldMapAdapter::GetAreaPixel(int32_t x, int32_t y) {
  if (g_pMyStage == nullptr) return 0;
  const int32_t lead =
      GetWorldMapView().RegionAtPoint(g_pMyStage->WorldMap().WorldMapTotalSprite.get(), x, y);
  // The panel takes any value above 0 as a region to show: a colour of no region is none.
  return lead > 0 ? static_cast<uint32_t>(lead) : 0u;
}

int32_t WorldMapAdapter::Area() {
  return GetWorldMapView().shownRegion;
}

void WorldMapAdapter::SetArea(int32_t area) {
  GetWorldMapView().shownRegion = area;
}

// An index outside the list clears the highlight. The pointer kept in the view leads into its
// entry list and lasts until that is loaded again or cleared.
void WorldMapAdapter::SetHighlightedEntry(int32_t entry) {
  WorldMapView& view = GetWorldMapView();
  const auto& entries = view.Entries();
  view.hovered = entry >= 0 && static_cast<size_t>(entry) < entries.size()
                     ? &entries[static_cast<size_t>(entry)]
                     : nullptr;
}

// The position is not used: the click acts on whatever entry is hovered at that moment.
void WorldMapAdapter::OnClick(int32_t, int32_t) {
  GetWorldMapView().OnEntryClicked();
}

void WorldMapAdapter::ClearTarget() {
  GetWorldMapView().ClearTarget();
}

void WorldMapAdapter::DrawGoalTooltip(int32_t x, int32_t y) {
  GetWorldMapView().DrawEntryTooltip(x, y);
}

std::u16string WorldMapAdapter::EntryName(int32_t theme, int32_t stage) {
  const std::u16string* name = GetWorldMapView().FindMapName(theme, stage);
  return name != nullptr ? *name : std::u16string();
}

bool WorldMapAdapter::EntryPosition(int32_t theme, int32_t stage, int32_t& x, int32_t& y) {
  // Passing -1 for both coordinates searches by theme and stage instead of by position. A miss
  // clears the hovered entry, and x and y then keep their values.
  const WorldMapEntry* e = GetWorldMapView().FindEntry(theme, stage, -1, -1);
  if (e == nullptr) return false;
  x = e->x;
  y = e->y;
  return true;
}

int32_t WorldMapAdapter::OverrideTheme() {
  return GetWorldMapView().shownRegion;
}

int32_t WorldMapAdapter::SelectedTheme() {
  return GetWorldMapView().targetRegion;
}

bool WorldMapAdapter::DestinationFlag() {
  return GetWorldMapView().hasTarget;
}

bool WorldMapAdapter::DestinationPosition(int32_t& x, int32_t& y) {
  const WorldMapEntry* e = GetWorldMapView().routeEntry;
  if (e == nullptr) return false;
  x = e->x;
  y = e->y;
  return true;
}

int32_t WorldMapAdapter::RecordCount() {
  return static_cast<int32_t>(GetWorldMapView().Records().size());
}

const WorldMapRecord* WorldMapAdapter::GetRecord(int32_t index) {
  const auto& records = GetWorldMapView().Records();
  // The sign is tested before the cast, since -1 as size_t would be a huge index.
  return index >= 0 && static_cast<size_t>(index) < records.size()
             ? &records[static_cast<size_t>(index)]
             : nullptr;
}

const std::vector<std::u16string>& WorldMapAdapter::AreaNames() {
  return WorldMapRegionNames();
}

const WorldMapRecord* WorldMapAdapter::SelectedEntry() {
  const WorldMapView& view = GetWorldMapView();
  // The route entry and its record share an index, which RecordOf works out; with no route entry
  // this is null.
  return view.RecordOf(view.routeEntry);
}

void WorldMapAdapter::StartRoute() {
  GetWorldMapView().StartRoute();
}

void WorldMapAdapter::ClearTargetName() {
  if (g_pMyStage != nullptr) g_pMyStage->RoutesData().NpcTargetName.clear();
}

void WorldMapAdapter::UpdateGoalItemRoute(int32_t mode, int32_t quest) {
  GetWorldMapView().UpdateGoalItemRoute(mode, quest);
}

void WorldMapStartupSteps::LoadFeatureTexts(const std::u16string& tableFolder) {
  // The result of Load is not used: after a failed load the base class still loads its texts. A
  // folder "Data" gives "./Data/WorldMapData.etb".
  GetWorldMapView().Load(FormatW(u"./%s/%s", tableFolder, u"WorldMapData.etb"));
  StageStartupSteps::LoadFeatureTexts(tableFolder);
}

void WorldMapStartupSteps::BuildPocketItemTable() {
  if (g_pPocketInfoTbl) GetPocketItemTable().Load(*g_pPocketInfoTbl);
}

}  // namespace vaelmoor
