#pragma once

// Whole-body checks of a sent message: each listed little-endian word holds its value and every
// other body byte is 0, so a field written at the wrong place or width shows twice.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vaelmoor::test {

struct BodyWord {
  size_t at;
  size_t width;  // 1, 2 or 4 bytes
  uint32_t value;
};

inline uint32_t FloatWord(float f) {
  return std::bit_cast<uint32_t>(f);
}

inline void ExpectBody(const std::vector<uint8_t>& m, std::initializer_list<BodyWord> words) {
  std::vector<bool> listed(m.size(), false);
  for (const BodyWord& w : words) {
    ASSERT_LE(w.at + w.width, m.size()) << "word at " << w.at;
    uint32_t v = 0;
    for (size_t b = 0; b < w.width; ++b) {
      v |= static_cast<uint32_t>(m[w.at + b]) << (8 * b);
      listed[w.at + b] = true;
    }
    const uint32_t mask = w.width >= 4 ? 0xFFFFFFFFu : (1u << (8 * w.width)) - 1;
    EXPECT_EQ(v, w.value & mask) << "word at " << w.at;
  }
  for (size_t at = 12; at < m.size(); ++at) {
    if (!listed[at]) {
      EXPECT_EQ(m[at], 0) << "unlisted byte " << at;
    }
  }
}

}  // namespace vaelmoor::test
