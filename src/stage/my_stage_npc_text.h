#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_record_helpers.h"

namespace vaelmoor {

class MyStage;
class jSprite;

// The NPC text display and its table.
struct MyStageNpcText {
  std::vector<NpcTextEntry> NpcTextEntries;
  std::vector<HiddenCashEntry> HiddenCashEntries;
  // The NPC text display: the shown entry's kind, its timers and alphas, the delay and the steps
  // waited, its text, style, six params ([0] illustration, [1] portrait, [2] name plate, [3]
  // name-plate background, [4] theme, [5] stage), the portrait's two step points, the colour of
  // a text without portrait, its keys and the next step.
  int32_t NpcTextKind = -1;
  int32_t NpcTextTimer = -1;
  int32_t NpcTextDuration = 0;
  int32_t NpcTextAlpha1 = 255;
  int32_t NpcTextAlpha2 = 255;
  int32_t NpcTextDelay = 0;
  int32_t NpcTextDelayCount = 0;
  std::array<char16_t, 512> NpcTextString{};
  int32_t NpcTextStyle = 0;
  std::array<int32_t, 6> NpcTextParams{-1, -1, -1, -1, -1, -1};
  std::array<int32_t, 2> NpcTextExtra{-1, -1};
  int32_t NpcTextColour = 0;
  int32_t NpcTextKey1 = -1;
  int32_t NpcTextKey2 = -1;
  int32_t NpcTextNextStep = 0;
  // The talk displays' pictures, borrowed from the resource loading (null: not drawn):
  // illustrations, portraits, name plates, name-plate backgrounds and the loading picture whose
  // third frame is the black border piece.
  jSprite* NpcIllustSprite = nullptr;
  jSprite* NpcPortraitSprite = nullptr;
  jSprite* NpcNameSprite = nullptr;
  jSprite* NpcNameBackSprite = nullptr;
  jSprite* ResourceLoadingSprite = nullptr;
};

// The NPC text of a key pair, the escape wait, the follow window and the web window's reset.
void FindRecordByPair(MyStage& stage, int32_t key1, int32_t key2, int32_t kind);
void UpdateNpcText(MyStage& stage);
// The table loaders: a failed load shows its box and leaves the list empty (the hidden-price
// list as it was).
void LoadNpcTexts(MyStage& stage, const std::u16string& path);
void LoadHiddenCash(MyStage& my_stage);
// The displays back to idle; unless keepEntries is set, the tables (and for the dungeon the
// dungeon sprites and the direction screens' sprites) go as well.
void ResetNpcTextState(MyStage& stage, uint8_t keepEntries);
void DrawNpcText(MyStage& stage);

}  // namespace vaelmoor
