#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/resettable_atomic.h"

namespace vaelmoor {

// The game clock of message 352: its nine 32-bit words (the whole 36-byte message; 16 the
// month, 24 the day counter, 28 the hour, 32 the minute) and the tick base its minutes are
// counted from. The dispatcher writes it on the main thread and the connection thread advances
// it, so each word is atomic: a reader sees every word whole, old or new. -1 everywhere before
// the first 352.
class GameClock {
 public:
  static constexpr size_t kWords = 9;

  // The word at byte offset `at` (a multiple of 4 below 36); -1 for any other offset.
  int32_t Word(size_t at) const;
  void SetWord(size_t at, int32_t value);
  uint32_t TickBase() const { return tick_base_.load(); }
  void SetTickBase(uint32_t tick) { tick_base_.store(tick); }
  // The whole message as the dispatcher received it, and its arrival.
  void Store(const uint8_t* message36, uint32_t arrival);

 private:
  std::array<ResettableAtomic<int32_t>, kWords> words_{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  ResettableAtomic<uint32_t> tick_base_{0};
};

}  // namespace vaelmoor
