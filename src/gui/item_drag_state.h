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
// A second reference the inventory marks; the item-drop rules clear it.
extern ItemDragRef& MarkedItemRef;
// The pocket-3 index the inventory list last used an item from (-1 none; the list's mouse
// handling sets it). Readers check it against the pocket's 72 slots.
extern int32_t& LastUsedPocket3Index;
// Set when the input popup was opened for an item whose count is 1.
extern uint8_t& InputPopupSingleItem;

}  // namespace vaelmoor
