#include "features/minigame/whisper/whisper_of_monster_event.h"

namespace vaelmoor {

WhisperOfMonsterEvent::CountdownNumber WhisperOfMonsterEvent::CountdownAt(int32_t logoTimer,
                                                                          int32_t screenHeight) {
  const int32_t step = logoTimer % 40;
  CountdownNumber n;
  n.value = logoTimer / 40 + 1;
  n.alpha = step >= 20 ? 255 : step * 255 / 20;
  n.y = screenHeight / 2 - 130;
  if (step >= 30) n.y += screenHeight * (step - 10) / 40;
  return n;
}

uint32_t WhisperOfMonsterEvent::TimeDigitColour(int32_t seconds, int32_t phase) {
  constexpr uint32_t kGrey = 0xFF7F7F7Fu;
  constexpr uint32_t kWhite = 0xFFFFFFFFu;
  constexpr uint32_t kYellow = 0xFFFFFF00u;
  constexpr uint32_t kRed = 0xFFFF0000u;
  if (phase == 4 || seconds <= 0) return kGrey;
  const int32_t minuteUnits = (seconds / 60) % 10;
  if (minuteUnits >= 5) return kWhite;
  if (minuteUnits >= 1) return kYellow;
  // Only the last minute turns red: 10:00 to 10:59 read as a thousand mod stays yellow.
  return seconds % 1000 < 500 ? kRed : kYellow;
}

int32_t WhisperOfMonsterEvent::NumberDigits(int32_t value, std::array<Digit, 3>& out) {
  const int32_t h = value / 100 % 10;
  const int32_t t = value / 10 % 10;
  const int32_t u = value % 10;
  if (h > 0) {
    out = {Digit{h, -40}, Digit{t, 0}, Digit{u, 40}};
    return 3;
  }
  if (t > 0) {
    out[0] = {t, -20};
    out[1] = {u, 20};
    return 2;
  }
  out[0] = {u, 0};
  return 1;
}

}  // namespace vaelmoor
