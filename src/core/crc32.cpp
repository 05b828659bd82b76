#include "core/crc32.h"

#include <array>

namespace vaelmoor {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

uint32_t Crc32Update(const uint8_t* bytes, int32_t length, uint32_t initial) {
  uint32_t reg = initial;
  for (int32_t i = 0; i < length; ++i) reg = (reg >> 8) ^ kCrcTable[(reg ^ bytes[i]) & 0xFFu];
  return reg;
}

}  // namespace vaelmoor
