/*
 * Checks which parts of a frame FrameDamage reports as changed between two versions of its draws.
 * Frame builds quads from pixel positions, and Compare feeds all quads of the old and new frame to
 * AddDraw as a single draw pair. The tests then read whole(), Rects() and Area(): the rectangles
 * must cover every changed pixel, stay close to the change and not overlap. When the damage cannot
 * be bounded, whole() is set and the list of rectangles is empty.
 */
#include "platform/frame_damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaelmoor {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A frame's vertices and indices, quads placed in frame pixels (top row 0).
struct Frame {
  std::vector<BatchVertex> vertices;
  std::vector<uint16_t> indices;

  // Adds a quad's two triangles; returns the index of its first index.
  uint32_t Quad(float left, float top, float right, float bottom, float u = 0, float w = 1) {
    // Pixels become clip coordinates from -1 to 1, with y turned round: x 50 of 200 gives -0.5, y
    // 0 gives 1 and y 100 gives -1. This holds for a w of 1.
    const auto x = [](float px) { return px / kWidth * 2.0f - 1.0f; };
    const auto y = [](float py) { return 1.0f - py / kHeight * 2.0f; };
    // Taken before the vertices are added, so the indices point at this quad's own four: the
    // second quad has base 4 and gets 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<uint16_t>(vertices.size());
    vertices.push_back({x(left), y(top), 0, w, u, 0, 1, 1, 1, 1});
    vertices.push_back({x(right), y(top), 0, w, u + 1, 0, 1, 1, 1, 1});
    vertices.push_back({x(right), y(bottom), 0, w, u + 1, 1, 1, 1, 1, 1});
    vertices.push_back({x(left), y(bottom), 0, w, u, 1, 1, 1, 1, 1});
    const auto first = static_cast<uint32_t>(indices.size());
    for (const uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + i));
    return first;
  }
};

FrameDamage::DrawPair WholePair(const Frame& was, const Frame& now, bool same_states = true) {
  FrameDamage::DrawPair pair;
  pair.old_count = static_cast<uint32_t>(was.indices.size());
  pair.new_count = static_cast<uint32_t>(now.indices.size());
  pair.same_states = same_states;
  return pair;
}

FrameDamage Compare(const Frame& was, const Frame& now, bool same_states = true) {
  FrameDamage damage(kWidth, kHeight);
  // A single pair holds all quads, so a different quad count or state affects every one of them.
  damage.AddDraw(WholePair(was, now, same_states), was.vertices, was.indices, now.vertices,
                 now.indices);
  return damage;
}

bool Covers(const std::vector<Rect>& rects, int x, int y) {
  // Right and bottom are exclusive: a rectangle from 10 to 50 covers pixel 49 but not 50.
  for (const Rect& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Every pixel of the box [left, right) x [top, bottom) lies in a rectangle.
bool CoversBox(const std::vector<Rect>& rects, int left, int top, int right, int bottom) {
  // Tested pixel by pixel, so several rectangles may cover the box together.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!Covers(rects, x, y)) return false;
  return true;
}

TEST(FrameDamageTest, TheSameDrawsDamageNothing) {
  Frame frame;
  frame.Quad(10, 10, 50, 40);
  frame.Quad(100, 20, 150, 90);
  const FrameDamage damage = Compare(frame, frame);
  EXPECT_FALSE(damage.whole());
  EXPECT_TRUE(damage.Rects().empty());
  EXPECT_EQ(damage.Area(), 0);
}

TEST(FrameDamageTest, AMovedQuadDamagesWhereItWasAndWhereItIsAlone) {
  Frame was, now;
  was.Quad(10, 10, 50, 40);
  was.Quad(100, 20, 120, 40);
  now.Quad(10, 10, 50, 40);
  now.Quad(104, 22, 124, 42);
  const FrameDamage damage = Compare(was, now);
  ASSERT_FALSE(damage.whole());
  const std::vector<Rect> rects = damage.Rects();
  // This is the box around both positions: 100 to 120 joined with 104 to 124, and 20 to 40 with 22
  // to 42. Its corners that lie in neither quad must be covered too.
  EXPECT_TRUE(CoversBox(rects, 100, 20, 124, 42));
  // The quad that stayed is not read again, nor is the rest of the frame.
  EXPECT_FALSE(Covers(rects, 30, 25));
  // Allows a margin of two pixels on each side.
  EXPECT_LE(damage.Area(), (124 - 100 + 4) * (42 - 20 + 4));
}

TEST(FrameDamageTest, ANewTextureCoordinateOrFactorDamagesItsQuad) {
  Frame was, now;
  was.Quad(60, 30, 80, 60, 0);
  // Only u differs; the position is the same, so comparing positions alone would miss the change.
  now.Quad(60, 30, 80, 60, 0.5f);
  const FrameDamage damage = Compare(was, now);
  ASSERT_FALSE(damage.whole());
  EXPECT_TRUE(CoversBox(damage.Rects(), 60, 30, 80, 60));
  EXPECT_LE(damage.Area(), 24 * 34);
}

TEST(FrameDamageTest, OtherStatesOrAnotherCountDamageBothDrawsWhole) {
  Frame was, now;
  was.Quad(10, 10, 30, 30);
  was.Quad(150, 60, 170, 80);
  now.Quad(10, 10, 30, 30);
  now.Quad(150, 60, 170, 80);
  // The same vertices under other states: each of its triangles may draw otherwise.
  const FrameDamage states = Compare(was, now, false);
  EXPECT_TRUE(CoversBox(states.Rects(), 10, 10, 30, 30));
  EXPECT_TRUE(CoversBox(states.Rects(), 150, 60, 170, 80));
  // A quad more: every triangle of both draws counts, wherever it lies.
  now.Quad(100, 40, 110, 50);
  // 12 indices against 18: the first two quads are unchanged, yet they count as damaged.
  const FrameDamage count = Compare(was, now);
  const std::vector<Rect> rects = count.Rects();
  EXPECT_TRUE(CoversBox(rects, 10, 10, 30, 30));
  EXPECT_TRUE(CoversBox(rects, 150, 60, 170, 80));
  EXPECT_TRUE(CoversBox(rects, 100, 40, 110, 50));
}

TEST(FrameDamageTest, WhatItCannotBoundDamagesTheWholeFrame) {
  Frame was, now;
  was.Quad(10, 10, 30, 30);
  now.Quad(12, 10, 32, 30, 0, -1.0f);  // behind the eye
  const FrameDamage behind = Compare(was, now);
  EXPECT_TRUE(behind.whole());
  // An empty list therefore does not mean that nothing changed; whole() has to be asked first.
  EXPECT_TRUE(behind.Rects().empty());
  EXPECT_EQ(behind.Area(), int64_t{kWidth} * kHeight);

  Frame bad = was;
  // Each frame has only four vertices here, so index 40 points at nothing.
  bad.indices[2] = 40;  // past the vertices
  EXPECT_TRUE(Compare(was, bad).whole());
  // A draw that claims indices past the frame's.
  FrameDamage past(kWidth, kHeight);
  FrameDamage::DrawPair pair = WholePair(was, was);
  // Starting at 3 with a count of 6 would need nine indices, but there are six.
  pair.new_first = 3;
  past.AddDraw(pair, was.vertices, was.indices, was.vertices, was.indices);
  EXPECT_TRUE(past.whole());
}

TEST(FrameDamageTest, OutsideTheFrameNothingIsDamaged) {
  Frame was, now;
  // Both positions lie left of and above the frame, so the move changes no visible pixel.
  was.Quad(-80, -60, -40, -20);
  now.Quad(-70, -60, -30, -20);
  EXPECT_EQ(Compare(was, now).Area(), 0);
  Frame edge_was, edge_now;
  // These quads cross the right and bottom edges, and their rectangles must be cut to the frame.
  edge_was.Quad(190, 90, 230, 130);
  edge_now.Quad(192, 90, 232, 130);
  for (const Rect& r : Compare(edge_was, edge_now).Rects()) {
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, kWidth);
    EXPECT_LE(r.bottom, kHeight);
  }
}

TEST(FrameDamageTest, ManyChangesJoinIntoAFewRectanglesThatDoNotOverlap) {
  Frame was, now;
  for (int i = 0; i < 12; ++i) {
    // The quads stand in three rows, at y 5, 35 and 65, and 16 pixels apart in x. Each moves one
    // pixel to the right, so its old and new place together are 7 wide and 6 high.
    const float x = 5.0f + 16.0f * i, y = (i % 3) * 30.0f + 5.0f;
    was.Quad(x, y, x + 6, y + 6);
    now.Quad(x + 1, y, x + 7, y + 6);
  }
  const FrameDamage damage = Compare(was, now);
  ASSERT_FALSE(damage.whole());
  const std::vector<Rect> rects = damage.Rects();
  // The number of rectangles is limited, so separate changes may share one that also covers
  // unchanged pixels between them.
  EXPECT_LE(rects.size(), FrameDamage::kMaxRects);
  for (int i = 0; i < 12; ++i) {
    const int x = 5 + 16 * i, y = (i % 3) * 30 + 5;
    EXPECT_TRUE(CoversBox(rects, x, y, x + 7, y + 6)) << "quad " << i;
  }
  int64_t area = 0;
  for (size_t a = 0; a < rects.size(); ++a) {
    area += int64_t{rects[a].Width()} * rects[a].Height();
    for (size_t b = a + 1; b < rects.size(); ++b)
      EXPECT_FALSE(rects[a].left < rects[b].right && rects[b].left < rects[a].right &&
                   rects[a].top < rects[b].bottom && rects[b].top < rects[a].bottom)
          << a << " and " << b << " overlap";
  }
  // Without overlaps the plain sum counts no pixel twice and must equal Area().
  EXPECT_EQ(damage.Area(), area);
  EXPECT_LT(damage.Area(), int64_t{kWidth} * kHeight);
}

}  // namespace
}  // namespace vaelmoor
