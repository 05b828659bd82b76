#pragma once

#include <cstdint>

namespace vaelmoor {

// Where and in which colour a player's name is drawn above the character, with the periodic
// slide that swaps its two points. Embedded in the player classes; main thread.
struct NamePlateRecord {
  // One frame of the slide cycle: 320 frames of waiting, 60 of sliding, a snap back.
  void Tick();
  void Place(int32_t x, int32_t y);
  // 0 green, 1 red, anything else yellow.
  void SetColor(int32_t index);

  float slide = 0.0f;  // 0.0 to 15.0
  uint32_t waitTicks = 0;
  uint8_t sliding = 0;
  uint8_t flipped = 0;
  // The palette's last entry until SetColor picks one: a label in colour 0 would not show, and
  // the plate alternates between it and the name.
  int32_t color = static_cast<int32_t>(0xFFFAFA96u);
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
};

}  // namespace vaelmoor
