#pragma once

#include <string_view>

#include <string>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/map_environment.h"

namespace vaelmoor {

class MyStage;

class jSprite;

// One of the stage's two war-map effects: its state and the character that owns it.
struct StageEffectSlot {
  int32_t State = 0;
  int16_t OwnerId = -1;
};

// An in-dungeon record: its map and its guide value.
struct DungeonRecord {
  uint16_t theme = 0;
  uint16_t stage = 0;
  int32_t value = 0;
};
// The map just entered: its title, environment, tint, music lock, dungeon guide and war-map
// effects.
struct MyStageMap {
  // 0 while the stage runs; 1 while a return to character selection is pending, 2 while a quit
  // is pending, with the updates left until it is carried out.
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
  // The own character's state code; 3, 12 and 67 hide the effects and particles of a frame.
  int32_t OwnStateCode = 0;
  std::unique_ptr<jSprite> DarkMaskSprite;
  std::unique_ptr<jSprite> SeanceLoadingSprite;
  std::unique_ptr<jSprite> ChannelSignalSprite;
  // The own guild, the time of the last map entry (milliseconds) and the two stage effects of
  // the war maps.
  int32_t PlayerGuildId = 0;
  uint32_t MapEntryTime = 0;
  StageEffectSlot StageEffectA;
  StageEffectSlot StageEffectB;
  // The event-mode byte (cleared by map changes off theme 99's event stages) and the menu byte
  // (2: the map change order opens dialog 70624).
  uint8_t EventModeByte = 0;
  uint8_t MenuByte = 0;
  // The stage's flags the ambience reads (owned by their features; 0 until they set them).
  uint8_t FlashPlaying = 0;
  uint8_t SpecialMapFlag = 0;
  uint8_t DimRequest = 0;
  uint8_t ReloadPending = 0;
  uint8_t CutScenePictureOn = 0;
  int32_t CutScenePictureFrames = 0;
};

// Frees the dark map's mask and takes it back from the minimap, which draws its edge from it.
void DropDarkMask(MyStage& stage);
// The title banner of the map just entered (the fade-in's choice).
void ChooseStageTitle(MyStage& my_stage);
// Whether another player (by name; empty: any) may be attacked on the current map.
bool CanAttackPlayer(const MyStage& stage, std::u16string_view name = {});
// The map lists of the war rules: rule 1 the maps shut to guild-war fights, rule 2 every map
// but the war field.
bool IsWarExemptStage(int32_t rule, int32_t theme, int32_t stage);
// Whether the player may walk into (theme, stage) now; a refusal has told the player why.
bool CanEnterStage(const MyStage& my_stage, int32_t theme, int32_t stage);
// Monster name tags are drawn on this map.
bool ShowsMonsterNameTags();
void UpdateAmbience(MyStage& my_stage, int32_t mode);
// Tells the special stage's guide about an event (kind, value); nothing without the guide.
void NotifySpecialStage(MyStage& stage, int32_t kind, int32_t value);
// Map music, the background reload and the world-map view.
void PlayMapBgm(MyStage& my_stage, int32_t theme, int32_t stage);
void PlayGuildWarBgm(MyStage& stage);
void PlayCastleWarBgm(MyStage& stage);
void ReloadMapBackground(MyStage& stage);
// The entered map's dungeon entry (index into InDunEntries, -1 none) and the update steps
// until its entry text starts (-1 off), both set by the map change.
void PickDungeonEntry(MyStage& my_stage, int32_t theme, int32_t stage);

}  // namespace vaelmoor
