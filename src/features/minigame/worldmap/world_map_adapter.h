#pragma once

#include <string>

#include "field/world_map_port.h"
#include "stage/stage_startup_steps.h"

namespace vaelmoor {

// The stage's map panels, its route search, its drawing and the route question's reply reading
// the one WorldMapView. Main thread.
class WorldMapAdapter final : public WorldMapPort {
 public:
  // The panels.
  bool FindEntry(int32_t area, int32_t stage, int32_t x, int32_t y, bool& marked) override;
  uint32_t GetAreaPixel(int32_t x, int32_t y) override;
  int32_t Area() override;
  void SetArea(int32_t area) override;
  void SetHighlightedEntry(int32_t entry) override;
  void OnClick(int32_t x, int32_t y) override;
  void ClearTarget() override;
  void DrawGoalTooltip(int32_t x, int32_t y) override;
  // The view.
  std::u16string EntryName(int32_t theme, int32_t stage) override;
  bool EntryPosition(int32_t theme, int32_t stage, int32_t& x, int32_t& y) override;
  int32_t OverrideTheme() override;
  int32_t SelectedTheme() override;
  bool DestinationFlag() override;
  bool DestinationPosition(int32_t& x, int32_t& y) override;
  // The records.
  int32_t RecordCount() override;
  const WorldMapRecord* GetRecord(int32_t index) override;
  const WorldMapRecord* SelectedEntry() override;
  const std::vector<std::u16string>& AreaNames() override;
  // The route question.
  void StartRoute() override;
  void ClearTargetName() override;
  // The goal-item quests' route.
  void UpdateGoalItemRoute(int32_t mode, int32_t quest) override;
};

// The stage's start-up steps with the world-map table loaded before the dungeon texts.
class WorldMapStartupSteps final : public StageStartupSteps {
 public:
  void LoadFeatureTexts(const std::u16string& tableFolder) override;
  // The pocket item table from the pocket-info table.
  void BuildPocketItemTable() override;
};

}  // namespace vaelmoor
