#include "platform/quad_batch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vaelmoor {
namespace {

// Direct3D 9 puts pixel centres on integer coordinates and clip depth at 0..w; GL puts the
// centres half a pixel further on and depth at -w..w. Off-screen targets keep their top row
// first, so that drawing them back is upright.
void ToGlClip(BatchVertex& v, const BatchTarget& target) {
  v.x += v.w / target.width;
  v.y -= v.w / target.height;
  v.y *= target.flip;
  v.z = v.z * 2.0f - v.w;
}

struct FactorColour {
  float r, g, b, a;
};

FactorColour FactorOf(uint32_t argb) {
  const float* unit = kUnitOfByte.data();
  return {unit[(argb >> 16) & 0xFF], unit[(argb >> 8) & 0xFF], unit[argb & 0xFF],
          unit[(argb >> 24) & 0xFF]};
}

void SetFactor(BatchVertex& v, const FactorColour& f) {
  v.r = f.r;
  v.g = f.g;
  v.b = f.b;
  v.a = f.a;
}

// How far (in texels or pixels) a mapping may stray from the exact one and still read as it: far
// below what one 8-bit step of a filtered colour needs.
constexpr float kTexelSlack = 1.0f / 512.0f;

bool NearWhole(float value) {
  return std::fabs(value - NearestWhole(value)) <= kTexelSlack;
}

// Whether texel coordinate t of three corners is +-p (pixels along the same axis) moved by the same
// whole number: then the triangle's plane of t is exactly that, whatever the other axis.
bool AxisOneToOne(const float* p, const float* t) {
  for (const float sign : {1.0f, -1.0f}) {
    const float offset = t[0] - sign * p[0];
    if (!NearWhole(offset)) continue;
    if (std::fabs(t[1] - sign * p[1] - offset) <= kTexelSlack &&
        std::fabs(t[2] - sign * p[2] - offset) <= kTexelSlack)
      return true;
  }
  return false;
}

// AxisOneToOne for both triangles of a quad (corners 0, 1, 2 and 0, 2, 3), a lane a corner.
inline bool QuadAxisOneToOne(const CornerLanes& p, const CornerLanes& t) {
  bool first = false, second = false;
  for (const float sign : {1.0f, -1.0f}) {
    const float offset = t[0] - sign * p[0];
    if (!NearWhole(offset)) continue;
    const CornerLanes d = t - sign * p - offset;
    // |d| <= kTexelSlack, a lane a corner (false for NaN alike).
    const unsigned near = LaneBits((d >= -kTexelSlack) & (d <= kTexelSlack));
    first = first || (near & 6u) == 6u;
    second = second || (near & 12u) == 12u;
    if (first && second) return true;
  }
  return false;
}

constexpr std::array<float, 256> UnitOfByteTable() {
  std::array<float, 256> t{};
  for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(i) / 255.0f;
  return t;
}

}  // namespace

float NearestWhole(float value) {
  // Below 2^23 adding 2^23 leaves no fraction to keep; from there on every float is whole.
  constexpr float kNoFraction = 8388608.0f;
  const float magnitude = std::fabs(value);
  if (!(magnitude < kNoFraction)) return value;
  return std::copysign((magnitude + kNoFraction) - kNoFraction, value);
}

constinit const std::array<float, 256> kUnitOfByte = UnitOfByteTable();

bool QuadCorners::MapsTexelsOneToOne(int texture_width, int texture_height,
                                     const BatchTarget& target) const {
  if (texture_width <= 0 || texture_height <= 0) return false;
  // Both triangles' corners at the first corner's depth, in front of the eye.
  const float w0 = w[0];
  if (!(w0 > 0.0f) || !AllLanes(w == w0)) return false;
  const CornerLanes px = (x / w0 + 1.0f) * 0.5f * target.width;
  const CornerLanes py = (y / w0 + 1.0f) * 0.5f * target.height;
  return QuadAxisOneToOne(px, u * static_cast<float>(texture_width)) &&
         QuadAxisOneToOne(py, v * static_cast<float>(texture_height));
}

bool QuadCorners::PixelProgram(const float* c, const BatchTarget& target) {
  if (!FlatProgram(c)) return false;
  // OfFlat's w, x and y of a unit's place X: w = c2.w * c11.w; x = X * c8.x + c2.w * c8.w,
  // moved by w / width; y likewise by c9, moved against w / height and flipped. A pixel is
  // (clip / w + 1) / 2 of the target's side: so the scale and the place of 0 in pixels follow.
  const float w = c[11] * c[47];
  if (!(w > 0.0f) || !std::isfinite(w)) return false;
  const double dw = w, width = target.width, height = target.height;
  const double scale_x = c[32] * width / (2.0 * dw);
  const double scale_y = c[37] * static_cast<double>(target.flip) * height / (2.0 * dw);
  const double zero_x = ((c[11] * static_cast<double>(c[35]) + dw / width) / dw + 1.0) * width / 2;
  const double zero_y =
      (((c[11] * static_cast<double>(c[39]) - dw / height) * target.flip) / dw + 1.0) * height / 2;
  // Within a float's step of one pixel a unit, the place of 0 within a tiny part of a pixel of
  // a whole one: across kPlainQuadReach the corners then stray by a few steps at most.
  constexpr double kScaleSlack = 1.0 / 8388608.0, kPlaceSlack = 1.0 / 16384.0;
  const auto unit = [](double s) { return std::fabs(std::fabs(s) - 1.0) <= kScaleSlack; };
  const auto whole = [](double p) {
    return std::isfinite(p) && std::fabs(p - std::nearbyint(p)) <= kPlaceSlack;
  };
  return unit(scale_x) && unit(scale_y) && whole(zero_x) && whole(zero_y);
}

bool QuadCorners::FlatProgram(const float* c) {
  const auto finite = [](float f) { return std::isfinite(f); };
  const auto added = [&](float f) { return finite(f) && f != 0.0f; };
  // Of's terms that OfFlat leaves out must be zeros for every finite corner.
  for (const int zero : {17, 18, 19, 20, 22, 23, 33, 34, 36, 38, 44, 45, 46})
    if (c[zero] != 0.0f) return false;
  return c[16] == 1.0f && c[21] == 1.0f && finite(c[10]) && finite(c[11]) && added(c[11] * c[35]) &&
         added(c[11] * c[39]) && added(c[11] * c[47]);
}

bool QuadBatch::NeedsFlushFor(const BatchKey& key, int count) const {
  if (empty()) return false;
  return !(key == key_) || !HasRoomFor(count);
}

void QuadBatch::AddQuadFan(const BatchKey& key, const float* xyz, const float* c, uint32_t factor,
                           const BatchTarget& target) {
  AddQuad(key, QuadCorners::Of(xyz, c, target), factor, false);
}

void QuadBatch::AddScreenFan(const BatchKey& key, const ScreenVertex* in, int count,
                             uint32_t factor, const BatchTarget& target) {
  BatchVertex* fan = AddFan(key, count, factor, false);
  if (fan == nullptr) return;
  const FactorColour colour = FactorOf(factor);
  for (int i = 0; i < count; ++i) {
    const ScreenVertex& s = in[i];
    const float w = s.rhw != 0.0f ? 1.0f / s.rhw : 1.0f;
    BatchVertex& v = fan[i];
    v.x = (s.x / target.width * 2.0f - 1.0f) * w;
    v.y = (1.0f - s.y / target.height * 2.0f) * w;
    v.z = s.z * w;
    v.w = w;
    v.u = s.u;
    v.v = s.v;
    ToGlClip(v, target);
    SetFactor(v, colour);
  }
  NoteInside(fan, fan + count);
}

void QuadBatch::NoteInside(const BatchVertex* first, const BatchVertex* end) {
  if (!mirror_clamps_u_ && !mirror_clamps_v_) return;
  for (const BatchVertex* at = first; at != end; ++at) {
    const BatchVertex& v = *at;
    mirror_clamps_u_ = mirror_clamps_u_ && v.u >= 0.0f && v.u <= 1.0f;
    mirror_clamps_v_ = mirror_clamps_v_ && v.v >= 0.0f && v.v <= 1.0f;
  }
}

BatchVertex* QuadBatch::AddFan(const BatchKey& key, int count, uint32_t factor, bool one_to_one) {
  if (count < 3 || static_cast<size_t>(count) > kMaxVertices) return nullptr;
  if (count == 4) return AddQuadRoom(key, factor, one_to_one);
  TakeFan(key, factor, one_to_one);
  const size_t listed = index_count_;
  vertex_count_ += static_cast<size_t>(count);
  index_count_ += 3 * static_cast<size_t>(count - 2);
  if (shared_ != nullptr) {
    const size_t first = shared_->count;
    BatchVertex* out = shared_->Take(static_cast<size_t>(count));
    ListFan(first, listed, count);
    return out;
  }
  const size_t first = vertex_count_ - static_cast<size_t>(count);
  ListFan(first, listed, count);
  return vertices_.data() + first;
}

BatchVertex* QuadBatch::AddOwnQuadRoom() {
  const size_t first = vertex_count_;
  const size_t listed = index_count_;
  vertex_count_ += 4;
  index_count_ += 6;
  if (vertices_.size() < vertex_count_ || index_count_ > listed_quads_ || first * 3 != listed * 2)
    ListQuad(first, listed);
  return vertices_.data() + first;
}

void QuadBatch::GrowShared() {
  std::vector<BatchVertex>& shared = shared_->vertices;
  if (shared.size() < shared_->count) shared.resize(std::max(shared_->count, 2 * shared.size()));
  if (indices_.size() < index_count_) indices_.resize(std::max(index_count_, 2 * indices_.size()));
}

void QuadBatch::ListQuad(size_t first, size_t listed) {
  ListFan(first, listed, 4);
  // The quads' list grows by this one where it stands where the list would have it.
  if (listed == listed_quads_ && first * 3 == listed * 2) listed_quads_ = index_count_;
}

void QuadBatch::ListFan(size_t first_index, size_t first_listed, int count) {
  // The storage only grows (filled once); the counts say how much of it is queued.
  if (shared_ == nullptr && vertices_.size() < vertex_count_)
    vertices_.resize(std::max(vertex_count_, 2 * vertices_.size()));
  if (indices_.size() < index_count_) indices_.resize(std::max(index_count_, 2 * indices_.size()));
  // Another fan's triangles written over the quads' list end it there.
  if (first_listed < listed_quads_) listed_quads_ = first_listed;
  const auto first = static_cast<uint16_t>(first_index);
  uint16_t* listed = indices_.data() + first_listed;
  for (int i = 1; i + 1 < count; ++i) {
    *listed++ = first;
    *listed++ = static_cast<uint16_t>(first + i);
    *listed++ = static_cast<uint16_t>(first + i + 1);
  }
}

bool QuadBatch::MapsTexelsOneToOne(int texture_width, int texture_height,
                                   const BatchTarget& target) const {
  if (empty() || texture_width <= 0 || texture_height <= 0) return false;
  const auto tw = static_cast<float>(texture_width);
  const auto th = static_cast<float>(texture_height);
  const BatchVertex* all = vertices().data();
  for (size_t i = 0; i + 2 < index_count_; i += 3) {
    float px[3], py[3], tu[3], tv[3];
    const float w = all[indices_[i]].w;
    for (size_t k = 0; k < 3; ++k) {
      const BatchVertex& v = all[indices_[i + k]];
      // Corners at differing depths are interpolated in perspective, no longer one to one.
      if (!(v.w > 0.0f) || v.w != w) return false;
      px[k] = (v.x / w + 1.0f) * 0.5f * target.width;
      py[k] = (v.y / w + 1.0f) * 0.5f * target.height;
      tu[k] = v.u * tw;
      tv[k] = v.v * th;
    }
    if (!AxisOneToOne(px, tu) || !AxisOneToOne(py, tv)) return false;
  }
  return true;
}

void QuadBatch::Retexture(const BatchKey& key, float u_scale, float u_offset, float v_scale,
                          float v_offset) {
  key_ = key;
  for (size_t i = 0; i < vertex_count_; ++i) {
    BatchVertex& v = vertices_[i];
    v.u = v.u * u_scale + u_offset;
    v.v = v.v * v_scale + v_offset;
  }
  mirror_clamps_u_ = key.sampler.address_u == TextureAddress::kMirror;
  mirror_clamps_v_ = key.sampler.address_v == TextureAddress::kMirror;
  NoteInside(vertices_.data(), vertices_.data() + vertex_count_);
}

void QuadBatch::AppendFan(const QuadBatch& fan, bool one_to_one) {
  if (fan.empty()) return;
  BatchVertex* out = AddFan(fan.key_, static_cast<int>(fan.vertex_count_),
                            fan.white_ ? 0xFFFFFFFFu : 0u, one_to_one);
  if (out == nullptr) return;
  const std::span<const BatchVertex> fan_vertices = fan.vertices();
  std::copy(fan_vertices.begin(), fan_vertices.end(), out);
  NoteInside(out, out + fan_vertices.size());
}

void QuadBatch::AddQuads(const BatchKey& key, const BatchVertex* quads, size_t count,
                         uint32_t factor, bool one_to_one, bool u_inside, bool v_inside) {
  if (count == 0) return;
  TakeFan(key, factor, one_to_one);
  mirror_clamps_u_ = mirror_clamps_u_ && u_inside;
  mirror_clamps_v_ = mirror_clamps_v_ && v_inside;
  if (shared_ != nullptr) {
    std::copy(quads, quads + 4 * count, AddSharedQuads(count));
    return;
  }
  const size_t first = vertex_count_;
  const size_t vertices = vertex_count_ + 4 * count, indices = index_count_ + 6 * count;
  if (vertices_.size() < vertices) vertices_.resize(std::max(vertices, 2 * vertices_.size()));
  if (indices_.size() < indices) indices_.resize(std::max(indices, 2 * indices_.size()));
  std::copy(quads, quads + 4 * count, vertices_.data() + first);
  // Quads where quads stand, within the list: their triangles are listed already.
  if (first * 3 == index_count_ * 2 && indices <= listed_quads_) {
    vertex_count_ = vertices;
    index_count_ = indices;
    return;
  }
  // Each quad's triangles as AddQuadRoom lists them; the storage is grown already.
  for (size_t i = 0; i < count; ++i) {
    const size_t at = vertex_count_, listed = index_count_;
    vertex_count_ += 4;
    index_count_ += 6;
    if (index_count_ > listed_quads_ || at * 3 != listed * 2) ListQuad(at, listed);
  }
}

void QuadBatch::AddStandingQuads(const BatchKey& key, size_t count, uint32_t factor,
                                 bool one_to_one, bool u_inside, bool v_inside) {
  if (count == 0 || shared_ == nullptr) return;
  TakeFan(key, factor, one_to_one);
  mirror_clamps_u_ = mirror_clamps_u_ && u_inside;
  mirror_clamps_v_ = mirror_clamps_v_ && v_inside;
  AddSharedQuads(count);
}

void QuadBatch::Clear() {
  vertex_count_ = 0;
  index_count_ = 0;
}

}  // namespace vaelmoor
