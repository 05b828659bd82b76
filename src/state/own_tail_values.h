#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The values and pairs the stage stores into the own state, with their counter and marker.
struct OwnTailValues {
  uint32_t tailCounter = 0;
  std::array<uint32_t, 20> tailValues{};
  std::array<std::array<uint32_t, 2>, 20> tailPairs{};
  uint32_t tailWord400 = 400;
  int32_t tailMarker = -1;
  uint32_t lastValue = 0;
};

}  // namespace vaelmoor
