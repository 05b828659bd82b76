/*
 * Keeps the state behind one stage icon and its tooltip, and declares the functions that reach it
 * through MyStage. One of them takes a received message as raw bytes with their size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class MyStage;
class jSprite;

// The buff board icon and its tooltip: place, scale, names and times.
struct MyStageBuffBoard {
  // jSprite is only declared here, so code that creates or destroys this struct needs its full
  // definition.
  std::unique_ptr<jSprite> BuffBoardSprite;
  uint8_t BuffBoardLoaded = 0;
  std::array<std::u16string, 7> BuffBoardNames;
  std::array<int32_t, 7> BuffBoardTimes{};
  int32_t BuffBoardRate = 0;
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
