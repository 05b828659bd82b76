/*
 * Builds map records and serves them, with the other world map answers, from public fields.
 * Queries copy or point to those fields without working anything out, and most coordinates and
 * keys passed in are ignored. Actions are written as short strings to one shared list, so a test
 * can check their order across different methods.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/world_map_port.h"

namespace vaelmoor::test {

// A record of a map with its display name and the three name lists.
inline WorldMapRecord MapRecord(std::u16string name, int32_t theme, int32_t stage,
                                std::vector<std::u16string> npcs = {},
                                std::vector<std::u16string> moreNpcs = {},
                                std::vector<std::u16string> names = {}) {
  // The parameters are taken by value and moved into the record, so a caller's temporaries are not
  // copied again.
  WorldMapRecord r;
  r.Name = std::move(name);
  r.Theme = theme;
  r.Stage = stage;
  r.Npcs = std::move(npcs);
  r.MoreNpcs = std::move(moreNpcs);
  r.Names = std::move(names);
  return r;
}

// A world map whose panel area, entry, destination, records and region names a test sets; records
// the goal routes asked for and, in order, the clicks, target clears, highlight resets, tooltips
// and the route reply's calls. Installs itself while it lives.
class WorldMapPortFake final : public WorldMapPort {
 public:
  WorldMapPortFake() { SetWorldMapPort(this); }
  // Leaves no port installed, even if another one was set before this object was built.
  ~WorldMapPortFake() override { SetWorldMapPort(nullptr); }
  WorldMapPortFake(const WorldMapPortFake&) = delete;
  WorldMapPortFake& operator=(const WorldMapPortFake&) = delete;

  void UpdateGoalItemRoute(int32_t mode, int32_t quest) override {
    // Goal routes go to their own list, so their order relative to the entries in `calls` is not
    // kept.
    routes.emplace_back(mode, quest);
  }

  bool FindEntry(int32_t, int32_t, int32_t, int32_t, bool& marked) override {
    // `marked` is written even when the answer is false, so the two results can be set
    // independently.
    marked = entry_marked;
    return entry_found;
  }
  uint32_t GetAreaPixel(int32_t, int32_t) override { return area_pixel; }
  int32_t Area() override { return area; }
  void SetArea(int32_t a) override { area = a; }
  // The entry index is dropped; a test sees that the highlight was set, but not to which entry.
  void SetHighlightedEntry(int32_t) override { calls.push_back("highlight"); }
  void OnClick(int32_t x, int32_t y) override {
    calls.push_back("click " + std::to_string(x) + "," + std::to_string(y));
  }
  void ClearTarget() override { calls.push_back("clear target"); }
  void DrawGoalTooltip(int32_t x, int32_t y) override {
    calls.push_back("tooltip " + std::to_string(x) + "," + std::to_string(y));
  }

  std::u16string EntryName(int32_t, int32_t) override { return name; }
  bool EntryPosition(int32_t, int32_t, int32_t& x, int32_t& y) override {
    // Both outputs are overwritten even when `has_entry` is false, so a caller's earlier values do
    // not survive a failed lookup.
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

  int32_t RecordCount() override { return static_cast<int32_t>(records.size()); }
  const WorldMapRecord* GetRecord(int32_t index) override {
    if (index < 0 || index >= RecordCount()) return nullptr;
    // Points into `records`; adding records afterwards may reallocate the vector and leave this
    // pointer dangling.
    return &records[static_cast<size_t>(index)];
  }
  const WorldMapRecord* SelectedEntry() override { return selected; }
  const std::vector<std::u16string>& AreaNames() override { return area_names; }

  void StartRoute() override { calls.push_back("route"); }
  void ClearTargetName() override { calls.push_back("clear name"); }

  std::vector<std::pair<int32_t, int32_t>> routes;
  bool entry_found = false;
  bool entry_marked = false;
  uint32_t area_pixel = 0;
  int32_t area = -1;
  std::u16string name;
  bool has_entry = false;
  int32_t entry_x = 0, entry_y = 0;
  int32_t override_theme = -1, selected_theme = -1;
  bool destination_flag = false;
  bool has_destination = false;
  int32_t destination_x = 0, destination_y = 0;
  std::vector<WorldMapRecord> records;
  // Not owned. If it points into `records`, set it after the last record has been added.
  const WorldMapRecord* selected = nullptr;
  std::vector<std::u16string> area_names;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
