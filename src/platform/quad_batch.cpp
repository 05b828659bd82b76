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

// A channel byte over 255, once for each byte value.
const std::array<float, 256>& UnitOfByte() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(i) / 255.0f;
    return t;
  }();
  return table;
}

FactorColour FactorOf(uint32_t argb) {
  const std::array<float, 256>& unit = UnitOfByte();
  return {unit[(argb >> 16) & 0xFF], unit[(argb >> 8) & 0xFF], unit[argb & 0xFF],
          unit[(argb >> 24) & 0xFF]};
}

// One float per corner of a quad. Each lane does the scalar arithmetic in the scalar order, so
// the corners come out the same to the bit, four at a time.
typedef float CornerLanes __attribute__((vector_size(16)));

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
  return std::fabs(value - std::nearbyint(value)) <= kTexelSlack;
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

}  // namespace

BatchKey BatchKey::From(const PipelineState& s, TextureHandle texture) {
  BatchKey key;
  key.texture = texture;
  // Without a texture the sampler does nothing.
  if (texture != 0) key.sampler = s.sampler;
  key.blend_enabled = s.blend_enabled;
  if (s.blend_enabled) {
    key.src_blend = s.src_blend;
    key.dest_blend = s.dest_blend;
  }
  key.alpha_test = s.alpha_test;
  if (s.alpha_test) {
    key.alpha_func = s.alpha_func;
    key.alpha_ref = s.alpha_ref;
  }
  key.color_op = s.color_op;
  key.alpha_op = s.alpha_op;
  key.depth_test = s.depth_test;
  if (s.depth_test) key.depth_func = s.depth_func;
  key.depth_write = s.depth_write;
  return key;
}

bool QuadBatch::NeedsFlushFor(const BatchKey& key, int count) const {
  if (empty()) return false;
  return !(key == key_) || !HasRoomFor(count);
}

void QuadBatch::AddQuadFan(const BatchKey& key, const float* xyz, const float* c, uint32_t factor,
                           const BatchTarget& target) {
  BatchVertex* fan = AddFan(key, 4, factor);
  if (fan == nullptr) return;
  CornerLanes ax, ay, az;
  for (int i = 0; i < 4; ++i) {
    ax[i] = xyz[i * 3 + 0];
    ay[i] = xyz[i * 3 + 1];
    az[i] = xyz[i * 3 + 2];
  }
  // The quad program: scale by c0.zw, rotate by c4/c5, move by c0.xy, project by c8..c11;
  // texture coordinates scale by c1.zw and move by c1.xy. r0 and r1 are (x, y, c0.z... as
  // below, c2.zw), each dot product summed left to right.
  const CornerLanes r0x = ax * c[2];
  const CornerLanes r0y = ay * c[3];
  const float r0z = c[10], r0w = c[11];
  const CornerLanes r1x = r0x * c[16] + r0y * c[17] + r0z * c[18] + r0w * c[19] + c[0];
  const CornerLanes r1y = r0x * c[20] + r0y * c[21] + r0z * c[22] + r0w * c[23] + c[1];
  const CornerLanes x = r1x * c[32] + r1y * c[33] + r0z * c[34] + r0w * c[35];
  CornerLanes y = r1x * c[36] + r1y * c[37] + r0z * c[38] + r0w * c[39];
  const CornerLanes w = r1x * c[44] + r1y * c[45] + r0z * c[46] + r0w * c[47];
  const CornerLanes u = ax * c[6] + c[4];
  const CornerLanes v = ay * c[7] + c[5];
  // As ToGlClip, for the four corners.
  const CornerLanes gl_x = x + w / target.width;
  y -= w / target.height;
  const CornerLanes gl_y = y * target.flip;
  const CornerLanes gl_z = az * 2.0f - w;
  const FactorColour colour = FactorOf(factor);
  for (int i = 0; i < 4; ++i)
    fan[i] = {gl_x[i], gl_y[i], gl_z[i], w[i], u[i], v[i], colour.r, colour.g, colour.b, colour.a};
}

void QuadBatch::AddScreenFan(const BatchKey& key, const ScreenVertex* in, int count,
                             uint32_t factor, const BatchTarget& target) {
  BatchVertex* fan = AddFan(key, count, factor);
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
}

BatchVertex* QuadBatch::AddFan(const BatchKey& key, int count, uint32_t factor) {
  if (count < 3 || static_cast<size_t>(count) > kMaxVertices) return nullptr;
  if (empty()) {
    key_ = key;
    white_ = true;
  }
  white_ = white_ && factor == 0xFFFFFFFFu;
  const size_t first_index = vertex_count_;
  const auto first = static_cast<uint16_t>(first_index);
  const size_t first_listed = index_count_;
  vertex_count_ += static_cast<size_t>(count);
  index_count_ += 3 * static_cast<size_t>(count - 2);
  // The storage only grows (filled once); the counts say how much of it is queued.
  if (vertices_.size() < vertex_count_)
    vertices_.resize(std::max(vertex_count_, 2 * vertices_.size()));
  if (indices_.size() < index_count_) indices_.resize(std::max(index_count_, 2 * indices_.size()));
  uint16_t* listed = indices_.data() + first_listed;
  for (int i = 1; i + 1 < count; ++i) {
    *listed++ = first;
    *listed++ = static_cast<uint16_t>(first + i);
    *listed++ = static_cast<uint16_t>(first + i + 1);
  }
  return vertices_.data() + first_index;
}

bool QuadBatch::MapsTexelsOneToOne(int texture_width, int texture_height,
                                   const BatchTarget& target) const {
  if (empty() || texture_width <= 0 || texture_height <= 0) return false;
  const auto tw = static_cast<float>(texture_width);
  const auto th = static_cast<float>(texture_height);
  for (size_t i = 0; i + 2 < index_count_; i += 3) {
    float px[3], py[3], tu[3], tv[3];
    const float w = vertices_[indices_[i]].w;
    for (size_t k = 0; k < 3; ++k) {
      const BatchVertex& v = vertices_[indices_[i + k]];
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
}

void QuadBatch::AppendFan(const QuadBatch& fan) {
  if (fan.empty()) return;
  BatchVertex* out =
      AddFan(fan.key_, static_cast<int>(fan.vertex_count_), fan.white_ ? 0xFFFFFFFFu : 0u);
  if (out == nullptr) return;
  std::copy(fan.vertices_.begin(),
            fan.vertices_.begin() + static_cast<ptrdiff_t>(fan.vertex_count_), out);
}

void QuadBatch::Clear() {
  vertex_count_ = 0;
  index_count_ = 0;
}

}  // namespace vaelmoor
