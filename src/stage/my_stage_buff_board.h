#pragma once

#include <cstddef>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class MyStage;

class jSprite;

// The buff board icon and its tooltip: place, scale, names and times.
struct MyStageBuffBoard {
  // The own character's state code; 3, 12 and 67 hide the effects and particles of a frame.
  std::unique_ptr<jSprite> BuffBoardSprite;
  // The dungeon entry texts shown once per dungeon.
  uint8_t BuffBoardLoaded = 0;
  std::array<std::u16string, 7> BuffBoardNames;
  std::array<int32_t, 7> BuffBoardTimes{};
  int32_t BuffBoardRate = 0;
  // The coin event's animation object ("Coin_event.spr" with its motions; borrowed, null: none).
  uint8_t BuffBoardShown = 0;
  uint8_t BuffBoardHover = 0;
  float BuffBoardScale = 1.0f;
  int32_t BuffBoardX = 0;
  int32_t BuffBoardY = 0;
  int32_t BuffBoardCount = 0;
  int32_t BuffBoardAlpha = 255;
};

void UpdateBuffBoardIcon(MyStage& stage);
void OnBuffBoardTimes(MyStage& stage, const uint8_t* message, size_t size);
void DrawBuffBoardIcon(MyStage& stage);
void DrawBuffBoardTooltip(MyStage& stage);

}  // namespace vaelmoor
