#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The open-addressed indexes of 32-bit ids: a power-of-two table at most half full, an id's home
// slot by Fibonacci hashing, collisions probed to the next slot. A lookup then reads a slot or
// two instead of walking a sorted list.

// The bits of the smallest table of at least 2^minBits slots that holds `count` entries at most
// half full.
inline uint32_t HalfFullSlotBits(std::size_t count, uint32_t minBits = 4) {
  uint32_t bits = minBits;
  while ((std::size_t{1} << bits) < count * 2) ++bits;
  return bits;
}

// The home slot of `id` in a table of 2^bits slots (bits 1 to 32).
inline std::size_t HomeSlotOf(uint32_t id, uint32_t bits) {
  return static_cast<std::size_t>((id * 0x9E3779B1u) >> (32 - bits));
}

}  // namespace vaelmoor
