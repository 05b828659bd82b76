#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/one_of.h"
#include "platform/rect.h"

namespace vaelmoor {

inline int32_t RectWidth(const Rect& rect) {
  return rect.right - rect.left;
}

// Where the tree list's line wrapping should cut a line so that a square-bracket tag is not
// split: the byte index of an unclosed '[' (one with no ']' after it) when it is not the first
// byte; 0 keeps the whole line (no tag, a closed tag, or an empty text).
int32_t FindBracketTagStart(const char* text);

// The 120-byte record that the list item adders copy into a new item.
struct ListItemRecord {
  uint8_t bytes[120];
  // Every byte 0 except the i32 at byte 36 (-1) and the u16 at byte 64 (0xFFFF).
  void Reset();
};
static_assert(sizeof(ListItemRecord) == 120);

}  // namespace vaelmoor
