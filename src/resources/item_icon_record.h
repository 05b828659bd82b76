#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jSprite;

// Where an item's icon lives: the pack it came from, its sprite record's position there and the
// pack entry's sprite (owned by the effect groups).
struct ItemIconRecord {
  static constexpr size_t kPathCapacity = 64;  // at most 63 characters and a NUL

  char16_t path[kPathCapacity] = {};
  uint32_t spriteOffset = 0;
  jSprite* sprite = nullptr;

  // Copies the path, cut to 63 characters.
  void SetPath(std::u16string_view text);
};

}  // namespace vaelmoor
