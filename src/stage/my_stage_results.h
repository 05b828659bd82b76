#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// What the result messages leave for the stage's draw and update and for the name form of
// dialog 36018: the mode of the centre banner (whose text is the overlays' BannerText), the
// two event overlays, the boss raid's display values, the event flag of the NPC window and the
// form's request state.
struct MyStageResults {
  // 2 shows the banner.
  uint8_t BannerMode = 0;
  // Overlay A plays the fireworks; overlay B the plain event overlay. Frames left.
  uint8_t OverlayAOn = 0;
  int32_t OverlayAFrames = 0;
  uint8_t OverlayBOn = 0;
  int32_t OverlayBFrames = 0;
  // The boss raid's two flags, its value and draw words, its time limit and the timer byte.
  uint8_t BossRaidFlagA = 0;
  uint8_t BossRaidFlagB = 0;
  int32_t BossRaidValue = 0;
  int32_t BossRaidDrawWord = 0;
  int32_t BossRaidTimeLimitMs = 0;
  uint8_t BossRaidTimerByte = 0;
  // 1 while the event of kind 102 runs; the NPC window's event button shows then.
  uint8_t EventFlag = 0;
  // The name form: -1 no request out, -2 one out; the form sends only at -1 or 0. The text
  // last sent from its first edit box.
  int32_t NameFormState = -1;
  std::array<char16_t, 20> NameFormText{};
};

}  // namespace vaelmoor
