#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/quad_batch.h"
#include "platform/rect.h"

namespace vaelmoor {

// Where a frame's pixels can differ from those of the frame drawn before it, from the two
// frames' draws alone. Both frames begin with the same clears and hold the same number of draws;
// a pixel that no differing triangle of either frame covers receives the same fragments in the
// same order in both, so it keeps its value. A draw whose states differ counts whole; a draw
// of the same states and as many indices counts by the triangles that differ.
class FrameDamage {
 public:
  // Up to this many rectangles; more are joined where joining grows their area least.
  static constexpr size_t kMaxRects = 6;

  // One draw of each frame: its indices and whether everything but its vertices is the same.
  struct DrawPair {
    uint32_t old_first = 0;
    uint32_t old_count = 0;
    uint32_t new_first = 0;
    uint32_t new_count = 0;
    bool same_states = false;
  };

  FrameDamage(int width, int height) : width_(width), height_(height) {}

  // Adds the pixels the pair's differing triangles cover in either frame. Indices outside the
  // vertices, or a vertex behind the eye or not finite, make the damage the whole frame.
  void AddDraw(const DrawPair& pair, std::span<const BatchVertex> old_vertices,
               std::span<const uint16_t> old_indices, std::span<const BatchVertex> new_vertices,
               std::span<const uint16_t> new_indices);
  void AddWholeFrame() { whole_ = true; }

  // The whole frame, when it came to that.
  bool whole() const { return whole_; }
  // Non-overlapping rectangles in frame pixels, top row 0, inside the frame; empty when no pixel
  // differs or the damage is the whole frame.
  std::vector<Rect> Rects() const;
  // Pixels the rectangles hold (the frame's when whole).
  int64_t Area() const;

  // The frame pixels a draw's triangles may touch (with the rectangles' margin for the
  // rasteriser's rounding), in a frame of width x height; false where that cannot be told (an
  // index outside the vertices, a corner behind the eye or not finite). Empty when none is
  // inside the frame.
  static bool DrawBounds(std::span<const BatchVertex> vertices, std::span<const uint16_t> indices,
                         int width, int height, Rect& bounds);

 private:
  // Adds the bounds of a triangle's corners in clip space; false when one is behind the eye.
  bool AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  void AddRect(Rect rect);

  int width_;
  int height_;
  bool whole_ = false;
  std::vector<Rect> rects_;
};

}  // namespace vaelmoor
