#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/flash_run.h"
#include "world/map_environment.h"

namespace vaelmoor {

class MyStage;
class jSprite;

// An in-dungeon record: its map and its guide value.
struct DungeonRecord {
  uint16_t theme = 0;
  uint16_t stage = 0;
  int32_t value = 0;
};
// The map just entered: its title, environment, tint, music lock and dungeon guide.
struct MyStageMap {
  uint8_t StageTitleOn = 0;
  int32_t StageTitleKind = -1;
  int32_t StageTitleFrames = 0;
  uint8_t MapChangePending = 0;
  uint8_t RaidEntryFlag = 0;
  int32_t TutorialSavedValueA = 0;
  int32_t TutorialSavedValueB = 0;
  int32_t DungeonGuideValue = -1;
  int16_t DungeonGuideIndex = -1;
  std::vector<DungeonRecord> DungeonRecords;
  int16_t MapBgmLock = -1;
  ProjectEnvRecord MapEnvironment;
  int32_t DarkMaskIndex = -1;
  float DarkMaskAlpha = 225.0f;
  std::array<int32_t, 3> AmbientTint{255, 255, 255};
  std::unique_ptr<jSprite> DarkMaskSprite;
  std::unique_ptr<jSprite> SeanceLoadingSprite;
  std::unique_ptr<jSprite> ChannelSignalSprite;
  // The event-mode byte (cleared by map changes off theme 99's event stages) and the menu byte
  // (2: the map change order opens dialog 70624).
  uint8_t EventModeByte = 0;
  uint8_t MenuByte = 0;
  // The stage's flags the ambience reads (owned by their features; 0 until they set them).
  // The cut-scene code (0: none), written through SetFlashPlaying, and the stage's player.
  uint8_t FlashPlaying = 0;
  std::unique_ptr<PFlashRun> FlashPlayer;
  uint8_t SpecialMapFlag = 0;
  // Set while message 687's armed event map dims before its background is reloaded.
  uint8_t EventDimPending = 0;
  uint8_t CutScenePictureOn = 0;
  int32_t CutScenePictureFrames = 0;
};

// Frees the dark map's mask and takes it back from the minimap, which draws its edge from it.
void DropDarkMask(MyStage& stage);
// The title banner of the map just entered (the fade-in's choice).
void ChooseStageTitle(MyStage& my_stage);
void UpdateAmbience(MyStage& my_stage, int32_t mode);
// Tells the special stage's guide about an event (kind, value); nothing without the guide.
void NotifySpecialStage(MyStage& stage, int32_t kind, int32_t value);
// Map music, the background reload and the world-map view.
void PlayMapBgm(MyStage& my_stage, int32_t theme, int32_t stage);
void PlayGuildWarBgm(MyStage& stage);
void PlayCastleWarBgm(MyStage& stage);
void ReloadMapBackground(MyStage& stage);
// Sets the entered map's dungeon entry (InDun().InDunEntryIndex) and its notice delay.
void PickDungeonEntry(MyStage& my_stage, int32_t theme, int32_t stage);

}  // namespace vaelmoor
