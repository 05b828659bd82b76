#pragma once

// Queued draws of the GL device: consecutive fans that share their texture and render states
// go out as one indexed triangle list, in the order they were drawn. The vertices leave here in
// clip space with their factor colour, so a batch needs no per-draw constants.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gl_graphics.h"

namespace vaelmoor {

// What must be equal for two draws to share a batch (the texture factor travels per vertex).
struct BatchKey {
  TextureHandle texture = 0;
  SamplerState sampler;
  bool blend_enabled = false;
  BlendFactor src_blend = BlendFactor::kOne;
  BlendFactor dest_blend = BlendFactor::kZero;
  bool alpha_test = false;
  CompareFunc alpha_func = CompareFunc::kAlways;
  uint8_t alpha_ref = 0;
  TextureOp color_op = TextureOp::kModulate;
  TextureOp alpha_op = TextureOp::kModulate;
  bool depth_test = false;
  bool depth_write = false;
  CompareFunc depth_func = CompareFunc::kLessEqual;
  bool operator==(const BatchKey&) const = default;

  static BatchKey From(const PipelineState& state, TextureHandle texture);
};

struct BatchVertex {
  float x, y, z, w;  // clip space, GL conventions
  float u, v;
  float r, g, b, a;  // the texture factor
};
static_assert(sizeof(BatchVertex) == 40, "batched vertices are 40 bytes");

// The size and orientation of the target the draws go to.
struct BatchTarget {
  float width = 1;
  float height = 1;
  float flip = 1;  // -1 for off-screen targets, kept top row first
};

class QuadBatch {
 public:
  // Indices are 16 bits wide.
  static constexpr size_t kMaxVertices = 65535;

  bool empty() const { return index_count_ == 0; }
  const BatchKey& key() const { return key_; }
  std::span<const BatchVertex> vertices() const { return {vertices_.data(), vertex_count_}; }
  std::span<const uint16_t> indices() const { return {indices_.data(), index_count_}; }
  // True while every queued fan's factor is opaque white.
  bool white() const { return white_; }

  // True when a fan of `count` vertices drawn with `key` must wait for a flush first.
  bool NeedsFlushFor(const BatchKey& key, int count) const;
  // True when a fan of `count` more vertices fits in the queue.
  bool HasRoomFor(int count) const {
    return vertex_count_ + static_cast<size_t>(count) <= kMaxVertices;
  }
  // The quad program's four vertices (x, y, z each) through constants c0..c11.
  void AddQuadFan(const BatchKey& key, const float* xyz, const float* constants, uint32_t factor,
                  const BatchTarget& target);
  // A pre-transformed fan in screen pixels.
  void AddScreenFan(const BatchKey& key, const ScreenVertex* vertices, int count, uint32_t factor,
                    const BatchTarget& target);
  // Gives the queued fans `key` (another texture holding the same texels elsewhere) and moves
  // every texture coordinate there: u to u * u_scale + u_offset, v likewise.
  void Retexture(const BatchKey& key, float u_scale, float u_offset, float v_scale, float v_offset);
  // Queues the one fan `fan` holds (made by AddQuadFan or AddScreenFan on an empty batch).
  void AppendFan(const QuadBatch& fan);
  void Clear();
  // True when every queued triangle maps the texels of a texture this size onto the target's
  // pixels one to one, each axis moved by whole pixels (mirrored or not): every pixel centre
  // then falls on a texel centre, where linear filtering returns that texel alone.
  bool MapsTexelsOneToOne(int texture_width, int texture_height, const BatchTarget& target) const;

 private:
  // Room for a fan of `count` vertices at the end of the queue, its triangles listed; null for
  // a count no fan may have.
  BatchVertex* AddFan(const BatchKey& key, int count, uint32_t factor);

  BatchKey key_;
  bool white_ = true;
  std::vector<BatchVertex> vertices_;
  std::vector<uint16_t> indices_;
  size_t vertex_count_ = 0;
  size_t index_count_ = 0;
};

}  // namespace vaelmoor
