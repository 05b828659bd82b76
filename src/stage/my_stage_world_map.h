#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

class MyStage;
class jSprite;
class jMotionSet;
class jObject;

// The teleport item: a world map it opened asks to teleport to the map clicked.
constexpr int32_t kTeleportMapItem = 8849050;

// The world-map panels and the helper guide.
struct MyStageWorldMap {
  int32_t WorldMapStateA = 0;
  int32_t WorldMapStateB = 0;
  // The item with which the world map was opened (kTeleportMapItem for the teleport item).
  int32_t WorldMapItem = 0;
  std::unique_ptr<jSprite> WorldMapSprite;
  std::unique_ptr<jSprite> WorldMapAniSprite;
  std::unique_ptr<jSprite> WorldMapTotalSprite;
  std::unique_ptr<jSprite> WorldMapEtcSprite;
  std::unique_ptr<jSprite> WorldMapPosSprite;
  std::unique_ptr<jMotionSet> WorldMapPosMotion;
  std::unique_ptr<jObject> WorldMapPosMarker;
  int32_t WorldMapFrame = 0;
  int32_t WorldMapWidth = 0;
  int32_t WorldMapCloseButton = 0;
  int32_t WorldMapSwitchButton = 0;
  uint32_t TotalMapHoverArea = 0;
  std::array<int32_t, 3> WorldMapHover{-1, -1, -1};
  std::array<std::unique_ptr<jSprite>, 8> HelperSprites;
  std::unique_ptr<jMotionSet> HelperMotions;
  std::unique_ptr<jObject> QuestMarker;
  // Set by the first load of the eight helper sprites of this stage: a sprite the resource table
  // or the disc lacks is reported once, not on every frame (each report is a box).
  bool HelperSpritesTried = false;
  int32_t HelperX = 0;
  int32_t HelperY = 0;
  std::array<int32_t, 4> QuestTrackerToggleRect{};
  uint8_t BuffPanelExpanded = 0;
  int32_t WorldMapSlide = 0;
  int32_t WorldMapStep = 0;
  uint8_t WorldMapEntryFound = 0;
  int32_t WorldMapEntryFrames = 0;
  int32_t WorldMapBlink = 0;
  int32_t HelperHover = 0;
  uint8_t HelperWindowOpen = 0;
};

void UpdateHelperGuide(MyStage& stage);
void UpdateWorldMapPanels(MyStage& my_stage);
void OpenWorldMapView(MyStage& stage);
// The open world-map panel starts closing (state 3) and the world map's target is cleared.
void CloseWorldMapView(MyStage& stage);
void DrawHelperGuide(MyStage& stage);
void DrawHelperGuideTooltip(MyStage& stage);
void SearchWorldMapNames(MyStage& stage, std::u16string_view text);

}  // namespace vaelmoor
