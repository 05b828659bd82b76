#pragma once

#include <cstdint>

namespace vaelmoor {

// An item the mouse holds or the inventory marks: (index, kind, slot); (-1, 0xFF, 0xFF) when
// nothing. Owned by the inventory code; the toolkit clears it where its rules say. Main thread.
struct ItemDragRef {
  int32_t index = -1;
  uint8_t kind = 0xFF;
  uint8_t slot = 0xFF;
  void Clear() { *this = ItemDragRef{}; }
};

extern ItemDragRef& HeldItemRef;

}  // namespace vaelmoor
