#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// One map entry of the world-map table (the world-map feature's WorldMapView), as the route
// search and the area search read it.
struct WorldMapRecord {
  std::u16string Name;  // the display name
  int32_t Theme = 0;
  int32_t Stage = 0;
  uint8_t Danger = 0;                    // 1: a dangerous area
  std::vector<std::u16string> Names;     // the name list (up to 5)
  std::vector<std::u16string> Npcs;      // the NPC list (up to 5)
  std::vector<std::u16string> MoreNpcs;  // the second NPC list (up to 14)
};

// The world-map feature's one WorldMapView as the field, the stage and the windows ask it: the
// quest progress message's goal-item route, the stage's two map panels and its view, the
// world-map table the route and area searches and the quest journal read, and the route
// question's yes-reply. Mouse
// positions of the panels are relative to the panel's top left. Main thread; a record stays
// valid until the feature reloads its table.
// Implemented by: features/
class WorldMapPort {
 public:
  virtual ~WorldMapPort() = default;

  // WorldMapView::UpdateGoalItemRoute, when one of the two goal-item quests comes back to state
  // 1 on a loaded map (mode 1 for quest 1113, 2 for quest 1340): a route to the map where its
  // goal items are found while they are not all held. Inside a receive step.
  virtual void UpdateGoalItemRoute(int32_t mode, int32_t quest) = 0;

  // The panels. The entry of (area, stage) under (x, y): false when none; `marked` when its
  // mark value is non-zero and its level value 0 or more.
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

  // The view (WorldMapView::FindEntry): whether the current map has an entry before the stage
  // opens the view, and where the scroll's markers stand. The name of the map's entry (theme,
  // stage); empty when it has none.
  virtual std::u16string EntryName(int32_t theme, int32_t stage) = 0;
  // The map picture position of the map's valid entry; false without one or without a position.
  virtual bool EntryPosition(int32_t theme, int32_t stage, int32_t& x, int32_t& y) = 0;
  // The view's override theme and selected theme (-1: none) and its destination flag; the
  // chosen destination's picture position (false when it is no valid record with a position).
  virtual int32_t OverrideTheme() = 0;
  virtual int32_t SelectedTheme() = 0;
  virtual bool DestinationFlag() = 0;
  virtual bool DestinationPosition(int32_t& x, int32_t& y) = 0;

  // The table, searched in table order. Null outside [0, count).
  virtual int32_t RecordCount() = 0;
  virtual const WorldMapRecord* GetRecord(int32_t index) = 0;
  // The entry the world map's search selected; null when none.
  virtual const WorldMapRecord* SelectedEntry() = 0;
  // The region names, which name the quest journal's group nodes (entries 0-22); valid until
  // the table loads again.
  virtual const std::vector<std::u16string>& AreaNames() = 0;

  // The route question's reply. WorldMapView::StartRoute: the stage's route points at the
  // asking entry's target, labelled with the target name, which is emptied afterwards.
  virtual void StartRoute() = 0;
  virtual void ClearTargetName() = 0;
};

// No world-map feature: no route, no entry, no area, an empty table and no region names (the
// journal has no group nodes), clicks go nowhere; no map has an entry, so the view never opens.
class NullWorldMapPort final : public WorldMapPort {
 public:
  void UpdateGoalItemRoute(int32_t, int32_t) override {}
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
  std::u16string EntryName(int32_t, int32_t) override { return {}; }
  bool EntryPosition(int32_t, int32_t, int32_t&, int32_t&) override { return false; }
  int32_t OverrideTheme() override { return -1; }
  int32_t SelectedTheme() override { return -1; }
  bool DestinationFlag() override { return false; }
  bool DestinationPosition(int32_t&, int32_t&) override { return false; }
  int32_t RecordCount() override { return 0; }
  const WorldMapRecord* GetRecord(int32_t) override { return nullptr; }
  const WorldMapRecord* SelectedEntry() override { return nullptr; }
  const std::vector<std::u16string>& AreaNames() override { return none_; }
  void StartRoute() override {}
  void ClearTargetName() override {}

 private:
  std::vector<std::u16string> none_;
};

// Not owned; null restores the null port. Main thread.
void SetWorldMapPort(WorldMapPort* port);
WorldMapPort& GetWorldMapPort();

// The first record of the installed table, in table order, that `fits`; null when none does.
template <typename Fits>
const WorldMapRecord* FirstWorldMapRecord(Fits fits) {
  WorldMapPort& records = GetWorldMapPort();
  for (int32_t i = 0, n = records.RecordCount(); i < n; ++i) {
    const WorldMapRecord* r = records.GetRecord(i);
    if (r != nullptr && fits(*r)) return r;
  }
  return nullptr;
}

// The first record of a map; null when the table has none.
const WorldMapRecord* WorldMapRecordOf(int32_t theme, int32_t stage);

}  // namespace vaelmoor
