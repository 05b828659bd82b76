#include "platform/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vaelmoor {
namespace {

int64_t RectArea(const Rect& r) {
  return int64_t{r.Width()} * r.Height();
}

// The rectangles kept are never empty, so the plain union and overlap tests serve.
Rect Union(const Rect& a, const Rect& b) {
  Rect out;
  UnionRect(out, a, b);
  return out;
}

bool Overlap(const Rect& a, const Rect& b) {
  Rect unused;
  return IntersectRect(unused, a, b);
}

bool SameVertex(const BatchVertex& a, const BatchVertex& b) {
  return std::memcmp(&a, &b, sizeof(BatchVertex)) == 0;
}

}  // namespace

void FrameDamage::AddDraw(const DrawPair& pair, std::span<const BatchVertex> old_vertices,
                          std::span<const uint16_t> old_indices,
                          std::span<const BatchVertex> new_vertices,
                          std::span<const uint16_t> new_indices) {
  if (whole_) return;
  if (size_t{pair.old_first} + pair.old_count > old_indices.size() ||
      size_t{pair.new_first} + pair.new_count > new_indices.size()) {
    whole_ = true;
    return;
  }
  const std::span<const uint16_t> was = old_indices.subspan(pair.old_first, pair.old_count);
  const std::span<const uint16_t> now = new_indices.subspan(pair.new_first, pair.new_count);
  for (const uint16_t i : was)
    if (i >= old_vertices.size()) whole_ = true;
  for (const uint16_t i : now)
    if (i >= new_vertices.size()) whole_ = true;
  if (whole_) return;
  // Triangle by triangle where the draws differ only in vertices; otherwise every triangle of
  // both counts.
  const bool by_triangle = pair.same_states && pair.old_count == pair.new_count;
  for (size_t t = 0; t + 3 <= std::max(was.size(), now.size()); t += 3) {
    const bool in_was = t + 3 <= was.size(), in_now = t + 3 <= now.size();
    if (by_triangle && SameVertex(old_vertices[was[t]], new_vertices[now[t]]) &&
        SameVertex(old_vertices[was[t + 1]], new_vertices[now[t + 1]]) &&
        SameVertex(old_vertices[was[t + 2]], new_vertices[now[t + 2]]))
      continue;
    if (in_was &&
        !AddTriangle(old_vertices[was[t]], old_vertices[was[t + 1]], old_vertices[was[t + 2]]))
      return;
    if (in_now &&
        !AddTriangle(new_vertices[now[t]], new_vertices[now[t + 1]], new_vertices[now[t + 2]]))
      return;
  }
}

bool FrameDamage::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  const BatchVertex corners[3] = {a, b, c};
  const uint16_t indices[3] = {0, 1, 2};
  Rect r;
  if (!DrawBounds(corners, indices, width_, height_, r)) {
    whole_ = true;
    return false;
  }
  if (r.Width() > 0 && r.Height() > 0) AddRect(r);
  return true;
}

bool FrameDamage::DrawBounds(std::span<const BatchVertex> vertices,
                             std::span<const uint16_t> indices, int width, int height,
                             Rect& bounds) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = -x0, y1 = -x0;
  for (const uint16_t i : indices) {
    if (i >= vertices.size()) return false;
    const BatchVertex& v = vertices[i];
    // A corner behind the eye spans the whole screen once clipped.
    if (!(v.w > 0.0f) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.w))
      return false;
    const float x = v.x / v.w, y = v.y / v.w;
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  bounds = Rect{};
  if (indices.empty()) return true;
  // Clip space to frame pixels, top row first, a pixel more each way for the rasteriser's
  // rounding; outside the frame nothing is drawn.
  const auto px = [&](float ndc) { return (ndc + 1.0f) * 0.5f * static_cast<float>(width); };
  const auto py = [&](float ndc) { return (1.0f - ndc) * 0.5f * static_cast<float>(height); };
  const auto clamp = [](float value, int limit) {
    return static_cast<int32_t>(std::clamp(value, 0.0f, static_cast<float>(limit)));
  };
  bounds = Rect{clamp(std::floor(px(x0)) - 1.0f, width), clamp(std::floor(py(y1)) - 1.0f, height),
                clamp(std::ceil(px(x1)) + 1.0f, width), clamp(std::ceil(py(y0)) + 1.0f, height)};
  return true;
}

void FrameDamage::AddRect(Rect rect) {
  // Joined with every rectangle it meets, until it meets none; the rectangles never overlap.
  for (size_t i = 0; i < rects_.size();) {
    if (Overlap(rect, rects_[i])) {
      rect = Union(rect, rects_[i]);
      rects_[i] = rects_.back();
      rects_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  if (rects_.size() < kMaxRects) {
    rects_.push_back(rect);
    return;
  }
  // One too many: the pair (the new one among them) whose union adds the least area is joined.
  rects_.push_back(rect);
  size_t best_a = 0, best_b = 1;
  int64_t best_growth = std::numeric_limits<int64_t>::max();
  for (size_t a = 0; a < rects_.size(); ++a)
    for (size_t b = a + 1; b < rects_.size(); ++b) {
      const int64_t growth =
          RectArea(Union(rects_[a], rects_[b])) - RectArea(rects_[a]) - RectArea(rects_[b]);
      if (growth < best_growth) {
        best_growth = growth;
        best_a = a;
        best_b = b;
      }
    }
  const Rect joined = Union(rects_[best_a], rects_[best_b]);
  rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(best_b));
  rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(best_a));
  // The union may meet others now: added again, it joins them.
  AddRect(joined);
}

std::vector<Rect> FrameDamage::Rects() const {
  if (whole_) return {};
  return rects_;
}

int64_t FrameDamage::Area() const {
  if (whole_) return int64_t{width_} * height_;
  int64_t area = 0;
  for (const Rect& r : rects_) area += RectArea(r);
  return area;
}

}  // namespace vaelmoor
