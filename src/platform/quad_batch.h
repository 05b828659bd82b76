#pragma once

// Queued draws of the GL device: consecutive fans that share their texture and render states
// go out as one indexed triangle list, in the order they were drawn. The vertices leave here in
// clip space with their factor colour, so a batch needs no per-draw constants.

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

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

// Inline: the device makes the key again after most state changes, and a key returned from
// another unit is written field by field and read back whole.
inline BatchKey BatchKey::From(const PipelineState& s, TextureHandle texture) {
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

struct BatchVertex {
  float x, y, z, w;  // clip space, GL conventions
  float u, v;
  float r, g, b, a;  // the texture factor
};
static_assert(sizeof(BatchVertex) == 40, "batched vertices are 40 bytes");

// Vertices that several batches write into as their fans come, the indices of each pointing
// into them: one upload round's, so that closing a batch copies its indices alone.
struct SharedVertices {
  std::vector<BatchVertex> vertices;  // only grows; the first `count` are used
  size_t count = 0;

  // Room for `n` vertices at the end.
  BatchVertex* Take(size_t n) {
    const size_t first = count;
    count += n;
    if (vertices.size() < count) vertices.resize(std::max(count, 2 * vertices.size()));
    return vertices.data() + first;
  }
};

// The size and orientation of the target the draws go to.
struct BatchTarget {
  float width = 1;
  float height = 1;
  float flip = 1;  // -1 for off-screen targets, kept top row first
};

// One float per corner of a quad. Each lane does the scalar arithmetic in the scalar order, so
// the corners come out the same to the bit, four at a time.
typedef float CornerLanes __attribute__((vector_size(16)));
// A comparison of corner lanes: all bits set in a lane where it holds.
typedef int CornerMask __attribute__((vector_size(16)));
// A bit a lane of a comparison, lane 0's lowest: one instruction, where taking the lanes out one
// by one is several each.
inline unsigned LaneBits(const CornerMask& m) {
#if defined(__SSE__)
  return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(m)));
#else
  return (m[0] != 0 ? 1u : 0u) | (m[1] != 0 ? 2u : 0u) | (m[2] != 0 ? 4u : 0u) |
         (m[3] != 0 ? 8u : 0u);
#endif
}
inline bool AllLanes(const CornerMask& m) {
  return LaneBits(m) == 0xFu;
}

// `value` rounded to the nearest whole number, ties to even: what nearbyint gives in the default
// rounding mode, without its call.
float NearestWhole(float value);

// A channel byte over 255, for each byte value.
extern const std::array<float, 256> kUnitOfByte;

// A quad's four corners through the quad program, a lane a corner, held until the device has
// chosen the batch they are written into.
struct QuadCorners {
  CornerLanes x, y, z, w;  // clip space, GL conventions
  CornerLanes u, v;

  // The quad program's four vertices (x, y, z each) through constants c0..c11.
  static QuadCorners Of(const float* xyz, const float* c, const BatchTarget& target);
  // Whether constants c2..c11 leave the program unrotated and flat, as the 2D projection sets
  // them: c4 and c5 rows of the identity, x and y each read only from itself by c8 and c9, w
  // from nothing but c2.w, and the parts added from c2.w not 0.
  static bool FlatProgram(const float* c);
  // Of's corners for constants FlatProgram accepts, worked out without the terms that add only
  // zeros there: false (with `q` untouched) where a corner is not finite, as those terms would
  // then not be zeros.
  static bool OfFlat(const float* xyz, const float* c, const BatchTarget& target, QuadCorners& q);
  // A pre-transformed four-vertex fan in screen pixels, as QuadBatch::AddScreenFan maps it.
  static QuadCorners OfScreen(const ScreenVertex* fan, const BatchTarget& target);
  // OfScreen of the rectangle's corners (ScreenQuadCorners), to the bit, made from the rectangle.
  static QuadCorners OfRect(const ScreenQuad& rect, const BatchTarget& target);
  // OfScreen of corners given as lanes.
  static QuadCorners OfScreenLanes(const CornerLanes& sx, const CornerLanes& sy,
                                   const CornerLanes& sz, const CornerLanes& rhw,
                                   const CornerLanes& u, const CornerLanes& v,
                                   const BatchTarget& target);
  // What QuadBatch::MapsTexelsOneToOne finds for a batch of this quad alone (its two triangles).
  bool MapsTexelsOneToOne(int texture_width, int texture_height, const BatchTarget& target) const;
  // Whether constants that FlatProgram accepts take the program's units to the target's pixels
  // one for one on each axis (either way round), whole pixels apart: the 2D projection of the
  // target's own size.
  static bool PixelProgram(const float* c, const BatchTarget& target);
  // For constants PixelProgram accepts and a quad of the unit square's corners (x and y +-0.5):
  // whether c0 and c1 draw the whole texture of that size at its own size (mirrored or not),
  // its edges on whole pixels within kPlainQuadReach. MapsTexelsOneToOne of its corners then
  // holds without being worked out: a handful of comparisons instead of the corners' test.
  static bool PlainQuadOneToOne(const float* xyz, const float* c, int texture_width,
                                int texture_height);
  // How far from the origin a plain quad's edges may lie: within it the corners' float
  // arithmetic strays from whole texels by far less than the test's slack.
  static constexpr float kPlainQuadReach = 4096.0f;
  // For a screen rectangle of a texture of that size (OfRect's corners): whether it draws its
  // texels at their own size, unmirrored, with its edges and its texture's edges on whole pixels
  // and texels within kPlainQuadReach, onto a target of whole sides within that reach.
  // MapsTexelsOneToOne of OfRect's corners then holds without being worked out (a text line
  // drawn at its own size at a whole pixel).
  static bool PlainRectOneToOne(const ScreenQuad& rect, int texture_width, int texture_height,
                                const BatchTarget& target);
  // True when every texture coordinate lies within [0, 1]; each axis alone.
  bool TexturesInside() const { return Inside(u) && Inside(v); }
  static bool Inside(const CornerLanes& t) { return AllLanes((t >= 0.0f) & (t <= 1.0f)); }
  // The corners' clip-space rectangle (x / w, y / w); false when a corner lies behind the eye.
  bool Bounds(float& x0, float& y0, float& x1, float& y1) const;
  void Retexture(float u_scale, float u_offset, float v_scale, float v_offset) {
    u = u * u_scale + u_offset;
    v = v * v_scale + v_offset;
  }
};

// Inline: the device works out every quad it draws with these two, its lanes kept in registers.
inline QuadCorners QuadCorners::Of(const float* xyz, const float* c, const BatchTarget& target) {
  // Lanes made whole from the corners: filled lane by lane they pass through memory, and the
  // processor cannot hand four narrow stores on to the wide load that reads them back.
  const CornerLanes ax = {xyz[0], xyz[3], xyz[6], xyz[9]};
  const CornerLanes ay = {xyz[1], xyz[4], xyz[7], xyz[10]};
  const CornerLanes az = {xyz[2], xyz[5], xyz[8], xyz[11]};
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
  QuadCorners q;
  q.u = ax * c[6] + c[4];
  q.v = ay * c[7] + c[5];
  // As ToGlClip, for the four corners.
  q.x = x + w / target.width;
  y -= w / target.height;
  q.y = y * target.flip;
  q.z = az * 2.0f - w;
  q.w = w;
  return q;
}

// Inline, in lanes: the device asks it of nearly every image it draws, in place of the corners'
// test.
[[gnu::always_inline]] inline bool QuadCorners::PlainQuadOneToOne(const float* xyz, const float* c,
                                                                  int texture_width,
                                                                  int texture_height) {
  constexpr auto kReach = static_cast<unsigned>(kPlainQuadReach);
  if (static_cast<unsigned>(texture_width) - 1u >= kReach ||
      static_cast<unsigned>(texture_height) - 1u >= kReach)
    return false;
  const CornerLanes place = {c[0], c[1], c[2], c[3]};
  const CornerLanes texel = {c[4], c[5], c[6], c[7]};
  // The whole texture (u and v from 0 to 1) at its own size.
  if (!AllLanes(texel == CornerLanes{0.5f, 0.5f, 1.0f, 1.0f})) return false;
  const CornerLanes size = __builtin_shufflevector(place, place, 2, 3, 2, 3);
  const CornerMask sign = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
  const CornerLanes texels = {static_cast<float>(texture_width), static_cast<float>(texture_height),
                              0.0f, 0.0f};
  if ((LaneBits(std::bit_cast<CornerLanes>(std::bit_cast<CornerMask>(size) & ~sign) == texels) &
       3u) != 3u)
    return false;
  // The left, right, top and bottom edges as OfFlat places them: whole and within reach (adding
  // 2^23 leaves no fraction below it, so a magnitude that comes back the same is whole).
  const CornerLanes edges =
      __builtin_shufflevector(place, place, 2, 2, 3, 3) * CornerLanes{-0.5f, 0.5f, -0.5f, 0.5f} +
      __builtin_shufflevector(place, place, 0, 0, 1, 1);
  const CornerLanes magnitude =
      std::bit_cast<CornerLanes>(std::bit_cast<CornerMask>(edges) & ~sign);
  if (!AllLanes((magnitude <= kPlainQuadReach) &
                ((magnitude + 8388608.0f) - 8388608.0f == magnitude)))
    return false;
  // The unit square's corners.
  const CornerLanes ax = {xyz[0], xyz[3], xyz[6], xyz[9]};
  const CornerLanes ay = {xyz[1], xyz[4], xyz[7], xyz[10]};
  return AllLanes((ax == CornerLanes{-0.5f, 0.5f, 0.5f, -0.5f}) &
                  (ay == CornerLanes{-0.5f, -0.5f, 0.5f, 0.5f}));
}

// Inline, in lanes: the device asks it of every text quad, in place of the corners' test.
[[gnu::always_inline]] inline bool QuadCorners::PlainRectOneToOne(const ScreenQuad& r,
                                                                  int texture_width,
                                                                  int texture_height,
                                                                  const BatchTarget& target) {
  constexpr auto kReach = static_cast<unsigned>(kPlainQuadReach);
  if (static_cast<unsigned>(texture_width) - 1u >= kReach ||
      static_cast<unsigned>(texture_height) - 1u >= kReach)
    return false;
  const CornerLanes extent = {static_cast<float>(texture_width), static_cast<float>(texture_height),
                              static_cast<float>(texture_width),
                              static_cast<float>(texture_height)};
  const CornerLanes place = {r.x, r.y, r.w, r.h};
  // The texture's place and span in texels; its span must be the rectangle's own size (texels
  // at their own size, neither mirrored nor empty).
  const CornerLanes texels = CornerLanes{r.u, r.v, r.du, r.dv} * extent;
  if ((LaneBits((texels == place) & (place > 0.0f)) & 12u) != 12u) return false;
  // The rectangle's place, size and far edges, its texels' place and the target's sides: each
  // whole and within reach (adding 2^23 leaves no fraction below it, so a magnitude that comes
  // back the same is whole; NaN fails the comparisons).
  const CornerLanes far = __builtin_shufflevector(place, texels, 0, 1, 4, 5) +
                          __builtin_shufflevector(place, CornerLanes{}, 2, 3, 4, 5);
  const CornerLanes sides = {target.width, target.height, target.width, target.height};
  const CornerMask sign = {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
  const auto whole_within = [&sign](const CornerLanes& lanes) {
    const CornerLanes magnitude =
        std::bit_cast<CornerLanes>(std::bit_cast<CornerMask>(lanes) & ~sign);
    return (magnitude <= kPlainQuadReach) & ((magnitude + 8388608.0f) - 8388608.0f == magnitude);
  };
  return AllLanes(whole_within(place) & whole_within(far) & whole_within(sides) & (sides >= 1.0f));
}

// Of sums each term left to right. Where a term is a zero of either sign and the last term is
// not 0, the sum is the sum without it, to the bit: so the zeros are left out.
[[gnu::always_inline]] inline bool QuadCorners::OfFlat(const float* xyz, const float* c,
                                                       const BatchTarget& target, QuadCorners& q) {
  const CornerLanes ax = {xyz[0], xyz[3], xyz[6], xyz[9]};
  const CornerLanes ay = {xyz[1], xyz[4], xyz[7], xyz[10]};
  // r1 as Of has it, but for the sign of a zero, which the sums below do not keep.
  const CornerLanes r1x = ax * c[2] + c[0];
  const CornerLanes r1y = ay * c[3] + c[1];
  // Only finite lanes give zeros where Of multiplies them by the zeros left out.
  if (!AllLanes((r1x - r1x == 0.0f) & (r1y - r1y == 0.0f))) return false;
  const CornerLanes az = {xyz[2], xyz[5], xyz[8], xyz[11]};
  const float r0w = c[11];
  const CornerLanes w = CornerLanes{} + r0w * c[47];
  q.u = ax * c[6] + c[4];
  q.v = ay * c[7] + c[5];
  const CornerLanes x = r1x * c[32] + r0w * c[35];
  CornerLanes y = r1y * c[37] + r0w * c[39];
  q.x = x + w / target.width;
  y -= w / target.height;
  q.y = y * target.flip;
  q.z = az * 2.0f - w;
  q.w = w;
  return true;
}

[[gnu::always_inline]] inline QuadCorners QuadCorners::OfScreenLanes(
    const CornerLanes& sx, const CornerLanes& sy, const CornerLanes& sz, const CornerLanes& rhw,
    const CornerLanes& u, const CornerLanes& v, const BatchTarget& target) {
  QuadCorners q;
  q.u = u;
  q.v = v;
  const CornerLanes w = rhw != 0.0f ? 1.0f / rhw : 1.0f;
  const CornerLanes x = (sx / target.width * 2.0f - 1.0f) * w;
  const CornerLanes y = (1.0f - sy / target.height * 2.0f) * w;
  const CornerLanes z = sz * w;
  // As ToGlClip, for the four corners.
  q.x = x + w / target.width;
  q.y = (y - w / target.height) * target.flip;
  q.z = z * 2.0f - w;
  q.w = w;
  return q;
}

inline QuadCorners QuadCorners::OfScreen(const ScreenVertex* fan, const BatchTarget& target) {
  // Lanes made whole, as in Of.
  const auto lanes = [fan](float ScreenVertex::*field) {
    return CornerLanes{fan[0].*field, fan[1].*field, fan[2].*field, fan[3].*field};
  };
  return OfScreenLanes(lanes(&ScreenVertex::x), lanes(&ScreenVertex::y), lanes(&ScreenVertex::z),
                       lanes(&ScreenVertex::rhw), lanes(&ScreenVertex::u), lanes(&ScreenVertex::v),
                       target);
}

inline QuadCorners QuadCorners::OfRect(const ScreenQuad& r, const BatchTarget& target) {
  // Each lane as ScreenQuadCorners works out its corner: the same operations in the same order.
  const float right = r.x + r.w, bottom = r.y + r.h;
  const float u1 = r.u + r.du, v1 = r.v + r.dv;
  return OfScreenLanes(CornerLanes{r.x, right, right, r.x} - 0.5f,
                       CornerLanes{r.y, r.y, bottom, bottom} - 0.5f, CornerLanes{} + r.z,
                       CornerLanes{} + 1.0f, CornerLanes{r.u, u1, u1, r.u},
                       CornerLanes{r.v, r.v, v1, v1}, target);
}

inline bool QuadCorners::Bounds(float& x0, float& y0, float& x1, float& y1) const {
  if (!AllLanes(w > 0.0f)) return false;
  const CornerLanes cx = x / w, cy = y / w;
  // Each corner as (x, y, -x, -y), their least taken corner by corner as std::min takes it: x0
  // and y0, then x1 and y1 negated (std::max of the corners is the negated std::min of their
  // negations, NaN and signed zeros alike).
  const CornerLanes c01 = __builtin_shufflevector(cx, cy, 0, 4, 1, 5);
  const CornerLanes c23 = __builtin_shufflevector(cx, cy, 2, 6, 3, 7);
  const CornerLanes n01 = -c01, n23 = -c23;
  CornerLanes least = __builtin_shufflevector(c01, n01, 0, 1, 4, 5);
  const auto take = [&least](const CornerLanes& corner) {
    least = corner < least ? corner : least;
  };
  take(__builtin_shufflevector(c01, n01, 2, 3, 6, 7));
  take(__builtin_shufflevector(c23, n23, 0, 1, 4, 5));
  take(__builtin_shufflevector(c23, n23, 2, 3, 6, 7));
  x0 = least[0];
  y0 = least[1];
  x1 = -least[2];
  y1 = -least[3];
  return true;
}

class QuadBatch {
 public:
  // Indices are 16 bits wide.
  static constexpr size_t kMaxVertices = 65535;

  bool empty() const { return index_count_ == 0; }
  const BatchKey& key() const { return key_; }
  // The vertices the indices point into: the batch's own, or all of the shared ones.
  std::span<const BatchVertex> vertices() const {
    if (shared_ != nullptr) return {shared_->vertices.data(), shared_->count};
    return {vertices_.data(), vertex_count_};
  }
  // How many vertices the batch's fans have.
  size_t vertex_count() const { return vertex_count_; }
  std::span<const uint16_t> indices() const { return {indices_.data(), index_count_}; }
  // True while every queued fan's factor is opaque white.
  bool white() const { return white_; }
  // True while every fan was queued as mapping its texels one to one (as MapsTexelsOneToOne
  // finds, for the batch's texture and target), so that the batch need not be tested again.
  bool queued_one_to_one() const { return one_to_one_; }
  // True while the batch holds quads alone: quad n is vertices 4n to 4n + 3 and its triangles
  // indices 6n to 6n + 5, the same whatever the quads are.
  bool lists_quads() const { return index_count_ <= listed_quads_; }
  // True while the batch's sampler mirrors u (v) and every queued u (v) lies within [0, 1],
  // where mirroring reads the texels clamping does.
  bool mirror_clamps_u() const { return mirror_clamps_u_; }
  bool mirror_clamps_v() const { return mirror_clamps_v_; }

  // Writes the fans' vertices at the end of `shared` from now on, or into the batch's own
  // storage for null; for an empty batch. The caller keeps `shared` within what 16-bit indices
  // reach.
  void ShareVertices(SharedVertices* shared) {
    shared_ = shared;
    listed_quads_ = 0;
  }

  // True when a fan of `count` vertices drawn with `key` must wait for a flush first.
  bool NeedsFlushFor(const BatchKey& key, int count) const;
  // True when a fan of `count` more vertices fits in the queue.
  bool HasRoomFor(int count) const {
    return vertex_count_ + static_cast<size_t>(count) <= kMaxVertices;
  }
  // The quad program's four vertices (x, y, z each) through constants c0..c11.
  void AddQuadFan(const BatchKey& key, const float* xyz, const float* constants, uint32_t factor,
                  const BatchTarget& target);
  // The quad's corners with the factor colour; `one_to_one` says whether it maps its texels one
  // to one. Always inlined: the device's corners stay in registers on their way in.
  [[gnu::always_inline]] void AddQuad(const BatchKey& key, const QuadCorners& q, uint32_t factor,
                                      bool one_to_one) {
    WriteQuad(AddQuadRoom(key, factor, one_to_one), q, factor);
    if (mirror_clamps_u_ || mirror_clamps_v_) {
      mirror_clamps_u_ = mirror_clamps_u_ && QuadCorners::Inside(q.u);
      mirror_clamps_v_ = mirror_clamps_v_ && QuadCorners::Inside(q.v);
    }
  }
  // The quad's four vertices with the factor colour, as AddQuad queues them: the lanes are
  // turned into vertices whole rather than a float at a time.
  static void WriteQuad(BatchVertex* out, const QuadCorners& q, uint32_t factor) {
    const float* unit = kUnitOfByte.data();
    const CornerLanes rgba = {unit[(factor >> 16) & 0xFF], unit[(factor >> 8) & 0xFF],
                              unit[factor & 0xFF], unit[(factor >> 24) & 0xFF]};
    const CornerLanes xy01 = __builtin_shufflevector(q.x, q.y, 0, 4, 1, 5);
    const CornerLanes xy23 = __builtin_shufflevector(q.x, q.y, 2, 6, 3, 7);
    const CornerLanes zw01 = __builtin_shufflevector(q.z, q.w, 0, 4, 1, 5);
    const CornerLanes zw23 = __builtin_shufflevector(q.z, q.w, 2, 6, 3, 7);
    const CornerLanes uv01 = __builtin_shufflevector(q.u, q.v, 0, 4, 1, 5);
    const CornerLanes uv23 = __builtin_shufflevector(q.u, q.v, 2, 6, 3, 7);
    const float ba[2] = {rgba[2], rgba[3]};
    Put(out[0], __builtin_shufflevector(xy01, zw01, 0, 1, 4, 5),
        __builtin_shufflevector(uv01, rgba, 0, 1, 4, 5), ba);
    Put(out[1], __builtin_shufflevector(xy01, zw01, 2, 3, 6, 7),
        __builtin_shufflevector(uv01, rgba, 2, 3, 4, 5), ba);
    Put(out[2], __builtin_shufflevector(xy23, zw23, 0, 1, 4, 5),
        __builtin_shufflevector(uv23, rgba, 0, 1, 4, 5), ba);
    Put(out[3], __builtin_shufflevector(xy23, zw23, 2, 3, 6, 7),
        __builtin_shufflevector(uv23, rgba, 2, 3, 4, 5), ba);
  }
  // `count` quads whose vertices WriteQuad wrote with `factor`, four each, queued as AddQuad
  // queues them one after another; `one_to_one` holds for all of them, and `u_inside` and
  // `v_inside` say whether all their u and v lie within [0, 1].
  void AddQuads(const BatchKey& key, const BatchVertex* quads, size_t count, uint32_t factor,
                bool one_to_one, bool u_inside, bool v_inside);
  // AddQuads for a batch sharing vertices whose next 4 * count shared vertices hold those quads
  // already (an earlier round wrote them there and nothing wrote over them since): the quads
  // are counted and their triangles listed, and the vertices are not copied again.
  void AddStandingQuads(const BatchKey& key, size_t count, uint32_t factor, bool one_to_one,
                        bool u_inside, bool v_inside);
  // A pre-transformed fan in screen pixels.
  void AddScreenFan(const BatchKey& key, const ScreenVertex* vertices, int count, uint32_t factor,
                    const BatchTarget& target);
  // Gives the queued fans `key` (another texture holding the same texels elsewhere) and moves
  // every texture coordinate there: u to u * u_scale + u_offset, v likewise. For a batch of its
  // own vertices.
  void Retexture(const BatchKey& key, float u_scale, float u_offset, float v_scale, float v_offset);
  // Queues the one fan `fan` holds (made by AddQuadFan or AddScreenFan on an empty batch of its
  // own vertices);
  // `one_to_one` as for AddQuad.
  void AppendFan(const QuadBatch& fan, bool one_to_one);
  void Clear();
  // True when every queued triangle maps the texels of a texture this size onto the target's
  // pixels one to one, each axis moved by whole pixels (mirrored or not): every pixel centre
  // then falls on a texel centre, where linear filtering returns that texel alone.
  bool MapsTexelsOneToOne(int texture_width, int texture_height, const BatchTarget& target) const;

 private:
  // A vertex from its x, y, z, w, then u, v, r, g, then b, a.
  static void Put(BatchVertex& out, const CornerLanes& position, const CornerLanes& texel,
                  const float (&ba)[2]) {
    auto* bytes = reinterpret_cast<unsigned char*>(&out);
    std::memcpy(bytes + offsetof(BatchVertex, x), &position, sizeof position);
    std::memcpy(bytes + offsetof(BatchVertex, u), &texel, sizeof texel);
    std::memcpy(bytes + offsetof(BatchVertex, b), ba, sizeof ba);
  }
  // Room for a fan of `count` vertices at the end of the queue, its triangles listed; null for
  // a count no fan may have.
  BatchVertex* AddFan(const BatchKey& key, int count, uint32_t factor, bool one_to_one);
  // Room for a quad at the end of the queue. A batch of quads alone lists the same triangles at
  // the same places whatever the quads are, so the list is written once for the largest such
  // batch and kept while no other fan overwrites it.
  BatchVertex* AddQuadRoom(const BatchKey& key, uint32_t factor, bool one_to_one) {
    TakeFan(key, factor, one_to_one);
    return shared_ != nullptr ? AddSharedQuads(1) : AddOwnQuadRoom();
  }
  // AddQuadRoom's room in the batch's own storage, after TakeFan.
  BatchVertex* AddOwnQuadRoom();
  // The batch's key from its first fan; whether every fan so far is white and one-to-one.
  void TakeFan(const BatchKey& key, uint32_t factor, bool one_to_one) {
    if (empty()) {
      key_ = key;
      white_ = true;
      one_to_one_ = true;
      mirror_clamps_u_ = key.sampler.address_u == TextureAddress::kMirror;
      mirror_clamps_v_ = key.sampler.address_v == TextureAddress::kMirror;
    }
    white_ = white_ && factor == 0xFFFFFFFFu;
    one_to_one_ = one_to_one_ && one_to_one;
  }
  // Room for `count` quads at the end of the shared vertices, their triangles listed.
  BatchVertex* AddSharedQuads(size_t count) {
    const size_t first = shared_->count;
    const size_t listed = index_count_;
    shared_->count += 4 * count;
    vertex_count_ += 4 * count;
    index_count_ += 6 * count;
    if (shared_->vertices.size() < shared_->count || indices_.size() < index_count_) GrowShared();
    BatchVertex* out = shared_->vertices.data() + first;
    uint16_t* at = indices_.data() + listed;
    // Each quad's b, b + 1, b + 2, b, b + 2, b + 3 in two stores, every index a 16-bit lane
    // (b + 3 stays within 16 bits, so no lane carries into the next).
    static_assert(std::endian::native == std::endian::little, "index lanes low first");
    for (size_t i = 0; i < count; ++i, at += 6) {
      const auto b = static_cast<uint64_t>(first + 4 * i);
      const uint64_t head = b * 0x0001000100010001u + 0x0000000200010000u;
      const auto tail = static_cast<uint32_t>(b * 0x00010001u + 0x00030002u);
      std::memcpy(at, &head, sizeof head);
      std::memcpy(at + 4, &tail, sizeof tail);
    }
    return out;
  }
  // Grows the shared vertices and the index list to the counts.
  void GrowShared();
  // Grows the storage for the quad at vertex `first` and lists its triangles at `listed`.
  void ListQuad(size_t first, size_t listed);
  // Makes room for the counts and lists a fan of `count` vertices from vertex `first` at index
  // `listed`.
  void ListFan(size_t first, size_t listed, int count);
  // Takes the texture coordinates of vertices [first, end) into mirror_clamps_u/v.
  void NoteInside(const BatchVertex* first, const BatchVertex* end);

  BatchKey key_;
  bool white_ = true;
  bool one_to_one_ = true;
  bool mirror_clamps_u_ = false;
  bool mirror_clamps_v_ = false;
  // The index list holds the quads' triangles up to here (quad n's at 6n, from vertex 4n).
  size_t listed_quads_ = 0;
  SharedVertices* shared_ = nullptr;
  std::vector<BatchVertex> vertices_;
  std::vector<uint16_t> indices_;
  size_t vertex_count_ = 0;
  size_t index_count_ = 0;
};

}  // namespace vaelmoor
