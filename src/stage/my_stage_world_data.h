#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class MyStage;
class jSprite;
class jMotionSet;

// The wedding costume pairs: pair 1 dresses role 1, pairs 2 and 3 dress role 2.
struct WeddingCostumeSet {
  std::array<jSprite*, 3> sprites{};
  std::array<jMotionSet*, 3> motions{};
};
// The world update's results: hovered objects, counts, the camera bytes, name cycling and the skill
// caption.
struct MyStageWorldData {
  uint8_t ShakeOn = 0;
  uint8_t BossCameraOn = 0;
  // Hover results of the last world update (object ids, -1 none) and the NPC near the player.
  int32_t HoverPlayerId = -1;
  int32_t HoverPlayerActivityId = -1;
  int32_t HoverShopNpcId = -1;
  int32_t HoverNpcId = -1;
  int32_t HoverSeanceId = -1;
  int32_t NearNpcId = -1;
  int32_t ClickedShopNpcId = -1;
  uint32_t PlayerCount = 0;
  uint32_t PetCountA = 0;
  uint32_t PetCountB = 0;
  uint32_t SeanceCount = 0;
  int32_t NearNpcX = 0;
  int32_t NearNpcY = 0;
  uint8_t NpcTalkOpen = 0;
  uint8_t NoNpcNearby = 0;
  // A castle guardian (kind 1000036) was processed this update.
  uint8_t GuardianPresent = 0;
  // Borrowed wedding costume pairs (the wedding feature owns them; null: none).
  WeddingCostumeSet* WeddingSystem = nullptr;
  // The skill caption: the quick-slot skill (-1 none), the updates left and whether it shows.
  int32_t SkillCaptionTab = -1;
  int32_t SkillCaptionIndex = -1;
  int32_t SkillCaptionTimer = 0;
  uint8_t SkillCaptionShown = 0;
  // Set while the stage hides names over the world; the options' skill-caption switch.
  uint8_t NamesHidden = 0;
  uint8_t SkillCaptionOption = 1;
  int32_t NameCycleCounter = 0;
  std::array<int32_t, 250> NameCycleSlots{};
};

void UpdateCamera(MyStage& stage);
void DrawSkillCaption(MyStage& stage, int32_t flag);
void DrawSkillCaptionAt(MyStage& stage, int32_t tab, int32_t index);
// Puts the next name of the players seen at the first press into the message window's box.
void CyclePlayerNames(MyStage& stage);

}  // namespace vaelmoor
