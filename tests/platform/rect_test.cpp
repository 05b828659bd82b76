/*
 * Checks the rectangle helpers, which treat a rectangle as half-open: left and top belong to it,
 * right and bottom do not. The helpers write into their first argument, so the tests reuse one
 * variable and later expectations build on earlier calls.
 */
#include "platform/rect.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

TEST(Rect, PointsOnTheRightAndBottomEdgesAreOutside) {
  Rect r;
  SetRect(r, 10, 20, 30, 40);
  struct Row {
    int32_t x, y;
    bool inside;
  };
  const Row rows[] = {{10, 20, true}, {29, 39, true},  {30, 25, false}, {15, 40, false},
                      {9, 25, false}, {15, 19, false}, {30, 40, false}};
  for (const Row& p : rows) EXPECT_EQ(PtInRect(r, p.x, p.y), p.inside) << p.x << "," << p.y;
  EXPECT_TRUE(PtInRect(r, Point{20, 30}));
}

TEST(Rect, OffsetInflateAndEmptiness) {
  Rect r{0, 0, 10, 10};
  OffsetRect(r, 5, -5);
  EXPECT_EQ(r, (Rect{5, -5, 15, 5}));
  // Each side moves outward by the amount, and a negative amount moves it inward: x goes 5-2=3 and
  // 15+2=17, y goes -5+3=-2 and 5-3=2.
  InflateRect(r, 2, -3);
  EXPECT_EQ(r, (Rect{3, -2, 17, 2}));
  EXPECT_EQ(r.Width(), 14);
  EXPECT_FALSE(IsRectEmpty(r));
  // Top and bottom meet at 0 here; zero height is enough to be empty although the width is still
  // 14.
  InflateRect(r, 0, -2);
  EXPECT_TRUE(IsRectEmpty(r));
  SetRectEmpty(r);
  EXPECT_EQ(r, Rect{});
}

TEST(Rect, IntersectAndUnion) {
  Rect out{1, 1, 1, 1};
  EXPECT_TRUE(IntersectRect(out, Rect{0, 0, 10, 10}, Rect{5, 5, 20, 20}));
  EXPECT_EQ(out, (Rect{5, 5, 10, 10}));
  // Touching edges share no pixel.
  EXPECT_FALSE(IntersectRect(out, Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}));
  EXPECT_EQ(out, Rect{});
  Rect a{0, 0, 4, 4};
  // The output is also an input, so the result must not be disturbed by writing it in place.
  EXPECT_TRUE(IntersectRect(a, a, Rect{2, 2, 8, 8}));
  EXPECT_EQ(a, (Rect{2, 2, 4, 4}));
  EXPECT_TRUE(UnionRect(out, Rect{0, 0, 2, 2}, Rect{5, 5, 6, 9}));
  EXPECT_EQ(out, (Rect{0, 0, 6, 9}));
  EXPECT_TRUE(UnionRect(out, Rect{}, Rect{1, 1, 2, 2}));
  EXPECT_EQ(out, (Rect{1, 1, 2, 2}));
  // Zero width makes the second operand empty too, so there is nothing to unite.
  EXPECT_FALSE(UnionRect(out, Rect{}, Rect{3, 3, 3, 9}));
  EXPECT_TRUE(EqualRect(Rect{1, 2, 3, 4}, Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vaelmoor
