#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vaelmoor {

// Copies a chat answer into an NPC's fixed speech buffer: at most capacity - 1 characters, then
// the terminating 0, however long the script's answer is.
template <std::size_t N>
void CopySpeechLine(std::array<char16_t, N>& buffer, std::u16string_view line) {
  static_assert(N > 0);
  const std::size_t n = std::min(line.size(), N - 1);
  std::copy_n(line.begin(), n, buffer.begin());
  buffer[n] = 0;
}

}  // namespace vaelmoor
