#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/sprite.h"

namespace vaelmoor::raid {

// A raid boss's health gauge: the maximum stacked in equal segments, each a whole bar length in
// its own colour, fading in and filling when the boss shows, shaking on a change and running
// down at a steady pace behind a pale trail. Its own namespace keeps it apart from the field
// boss's row gauge of the events. Main thread.
class BossGauge {
 public:
  int32_t Init();
  int32_t Release();
  // The sprite released and the gauge back to its start state.
  void Reset();
  // Loads the gauge sprite; frame 1's image gives the size of one segment's bar.
  bool Load(const std::u16string& path);
  void SetMax(int32_t value, int32_t segmentCount);
  void SetFilling(bool on);
  void AddValue(int32_t delta);
  void Update();
  void Draw(int32_t x, int32_t y);

  // The value of one segment (0 while there are no segments).
  float SegmentValue() const;

  float maxValue = 0.0f;
  float shownValue = 0.0f;
  float trailValue = 0.0f;
  float targetValue = 0.0f;
  float shownStep = 0.0f;
  float trailStep = 0.0f;
  int32_t segments = 1;
  int32_t fadeAlpha = 0;
  int32_t shakeTicks = 0;
  int32_t frameWidth = 1;
  int32_t frameHeight = 1;
  uint8_t filling = 0;
  // The tree-boss raid's gauge leaves out the defeated picture.
  uint8_t drawsDefeated = 1;
  std::unique_ptr<jSprite> sprite;
};

// The gauge for bosses in the open field, which the dungeon message starts and ends.
BossGauge& GetFieldBossGauge();

}  // namespace vaelmoor::raid
