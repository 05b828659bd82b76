#pragma once

#include <cstdint>

namespace vaelmoor {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// A rectangle with the Win32 RECT rules: right and bottom are exclusive, so a point on the
// right or bottom edge is outside, and a rectangle with right <= left or bottom <= top is empty.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

void SetRect(Rect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
void SetRectEmpty(Rect& rect);
void OffsetRect(Rect& rect, int32_t dx, int32_t dy);
// Grows every side by dx/dy (negative values shrink).
void InflateRect(Rect& rect, int32_t dx, int32_t dy);
bool IsRectEmpty(const Rect& rect);
bool PtInRect(const Rect& rect, Point point);
bool PtInRect(const Rect& rect, int32_t x, int32_t y);
// Stores the overlap in `out` and returns true; without overlap `out` is set empty (all zero)
// and the result is false. `out` may alias either input.
bool IntersectRect(Rect& out, const Rect& a, const Rect& b);
// Smallest rectangle holding both; empty inputs are ignored. Returns false when both are empty.
bool UnionRect(Rect& out, const Rect& a, const Rect& b);
bool EqualRect(const Rect& a, const Rect& b);

}  // namespace vaelmoor
