/*
 * Moves, resizes, tests and combines integer rectangles without any shared state; intersection and
 * union both rely on IsRectEmpty, so an inverted rectangle counts as empty just like one of zero
 * size.
 */
#include "platform/rect.h"

#include <algorithm>

namespace vaelmoor {

void SetRect(Rect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  rect = Rect{left, top, right, bottom};
}

void SetRectEmpty(Rect& rect) {
  rect = Rect{};
}

void OffsetRect(Rect& rect, int32_t dx, int32_t dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

void InflateRect(Rect& rect, int32_t dx, int32_t dy) {
  rect.left -= dx;
  rect.right += dx;
  rect.top -= dy;
  rect.bottom += dy;
}

bool IsRectEmpty(const Rect& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

bool PtInRect(const Rect& rect, int32_t x, int32_t y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool PtInRect(const Rect& rect, Point point) {
  return PtInRect(rect, point.x, point.y);
}

bool IntersectRect(Rect& out, const Rect& a, const Rect& b) {
  // Worked out in a local first, because writing to an aliased out would change an input still
  // being read. Spans 0 to 10 and 5 to 20 give 5 to 10; spans 0 to 5 and 5 to 9 give 5 to 5, so
  // touching edges do not overlap.
  const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(r)) {
    out = Rect{};
    return false;
  }
  out = r;
  return true;
}

bool UnionRect(Rect& out, const Rect& a, const Rect& b) {
  const bool emptyA = IsRectEmpty(a);
  const bool emptyB = IsRectEmpty(b);
  if (emptyA && emptyB) {
    out = Rect{};
    return false;
  }
  // An empty rectangle still has coordinates, which min and max would pull into the union.
  if (emptyA) {
    out = b;
  } else if (emptyB) {
    out = a;
  } else {
    out = Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
  }
  return true;
}

bool EqualRect(const Rect& a, const Rect& b) {
  return a == b;
}

}  // namespace vaelmoor
