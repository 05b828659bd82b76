#include "platform/quad_batch.h"

#include <algorithm>

namespace vaelmoor {
namespace {

float Dot4(const float* a, const float* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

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
  return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((argb >> 8) & 0xFF) / 255.0f, static_cast<float>(argb & 0xFF) / 255.0f,
          static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
}

void SetFactor(BatchVertex& v, const FactorColour& f) {
  v.r = f.r;
  v.g = f.g;
  v.b = f.b;
  v.a = f.a;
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
  return !(key == key_) || vertex_count_ + static_cast<size_t>(count) > kMaxVertices;
}

void QuadBatch::AddQuadFan(const BatchKey& key, const float* xyz, const float* c, uint32_t factor,
                           const BatchTarget& target) {
  BatchVertex* fan = AddFan(key, 4, factor);
  if (fan == nullptr) return;
  // Built here and copied once: written straight to the queue, whose floats the constants might
  // share, every constant would be read again for each vertex.
  BatchVertex quad[4];
  const FactorColour colour = FactorOf(factor);
  for (int i = 0; i < 4; ++i) {
    const float ax = xyz[i * 3 + 0];
    const float ay = xyz[i * 3 + 1];
    // The quad program: scale by c0.zw, rotate by c4/c5, move by c0.xy, project by c8..c11;
    // texture coordinates scale by c1.zw and move by c1.xy.
    const float r0[4] = {ax * c[2], ay * c[3], c[10], c[11]};
    const float r1[4] = {Dot4(r0, c + 16) + c[0], Dot4(r0, c + 20) + c[1], c[10], c[11]};
    BatchVertex& v = quad[i];
    v.x = Dot4(r1, c + 32);
    v.y = Dot4(r1, c + 36);
    v.w = Dot4(r1, c + 44);
    v.z = xyz[i * 3 + 2];
    v.u = ax * c[6] + c[4];
    v.v = ay * c[7] + c[5];
    ToGlClip(v, target);
    SetFactor(v, colour);
  }
  std::copy(quad, quad + 4, fan);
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

void QuadBatch::Clear() {
  vertex_count_ = 0;
  index_count_ = 0;
}

}  // namespace vaelmoor
