#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/sprite.h"

namespace vaelmoor::raid {

// The text band across the screen and the result picture both raids share. Main thread.
struct RaidBanner {
  static constexpr size_t kTextChars = 1024;

  // A new banner starts again from alpha 0.
  void Show(std::u16string_view text, int32_t ticks);
  void Clear();
  // Rising, holding, falling over 40 frames, gone. `risingStep` and `fallingStep` are what the
  // alphas gain and lose a frame.
  void Update(int32_t risingStep, int32_t fallingStep);
  // The result picture's fade-in.
  void UpdateResult(int32_t step);
  void Draw(jSprite* resultSprite);

  std::array<char16_t, kTextChars> text{};
  int32_t bannerTicks = 0;
  int32_t bandAlpha = 0;
  int32_t textAlpha = 0;
  int32_t resultKind = 0;
  int32_t resultAlpha = 0;
  int32_t resultFrames = 0;
};

// The options window's music check box and volume slider: false when the music is off.
bool RaidMusicOn(int32_t& volume);
void ChangeRaidMusic(const char* path);
void StopRaidMusic();

}  // namespace vaelmoor::raid
