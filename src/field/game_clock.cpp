/*
 * Maps byte offsets of the clock message to atomic words, four bytes each.
 */
#include "field/game_clock.h"

#include "net/wire_bytes.h"

namespace vaelmoor {

int32_t GameClock::Word(size_t at) const {
  // Offset 32 reaches word 8, the last; 30 and 36 are refused.
  if (at % 4 != 0 || at / 4 >= kWords) return -1;
  return words_[at / 4].load();
}

void GameClock::SetWord(size_t at, int32_t value) {
  if (at % 4 != 0 || at / 4 >= kWords) return;
  words_[at / 4].store(value);
}

void GameClock::Store(const uint8_t* message36, uint32_t arrival) {
  for (size_t i = 0; i < kWords; ++i)
    words_[i].store(static_cast<int32_t>(GetLe32(message36 + 4 * i)));
  SetTickBase(arrival);
}

}  // namespace vaelmoor
