#include "platform/quad_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "support/flat_projection.h"

namespace vaelmoor {
namespace {

// Which state changes end a batch: those the driver needs, not those that travel per vertex or
// that the current states leave without effect.
TEST(QuadBatchTest, OnlyStatesThatChangePixelsEndABatch) {
  PipelineState base;
  base.blend_enabled = true;
  base.src_blend = BlendFactor::kSrcAlpha;
  base.dest_blend = BlendFactor::kInvSrcAlpha;
  const BatchKey key = BatchKey::From(base, 7);
  struct Case {
    const char* name;
    void (*change)(PipelineState&);
    bool ends;
  } cases[] = {
      {"factor colour", [](PipelineState& s) { s.texture_factor = 0x80FF0000; }, false},
      {"blend func", [](PipelineState& s) { s.dest_blend = BlendFactor::kOne; }, true},
      {"blend off", [](PipelineState& s) { s.blend_enabled = false; }, true},
      {"alpha ref while the test is off", [](PipelineState& s) { s.alpha_ref = 9; }, false},
      {"alpha test on",
       [](PipelineState& s) {
         s.alpha_test = true;
         s.alpha_func = CompareFunc::kGreater;
       },
       true},
      {"sampler", [](PipelineState& s) { s.sampler.mag = TextureFilter::kPoint; }, true},
      {"colour op", [](PipelineState& s) { s.color_op = TextureOp::kAdd; }, true},
      {"depth func while the test is off",
       [](PipelineState& s) { s.depth_func = CompareFunc::kLess; }, false},
      {"depth write", [](PipelineState& s) { s.depth_write = true; }, true},
  };
  for (const Case& c : cases) {
    PipelineState changed = base;
    c.change(changed);
    EXPECT_EQ(!(BatchKey::From(changed, 7) == key), c.ends) << c.name;
  }
  EXPECT_FALSE(BatchKey::From(base, 8) == key) << "another texture";
  // Without a texture the sampler does nothing.
  PipelineState point = base;
  point.sampler.min = TextureFilter::kPoint;
  EXPECT_TRUE(BatchKey::From(point, 0) == BatchKey::From(base, 0));
}

// A fan of n vertices becomes n - 2 triangles around its first vertex; the queue refuses to grow
// past what 16-bit indices reach.
TEST(QuadBatchTest, FansBecomeTrianglesUpToTheIndexLimit) {
  QuadBatch batch;
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  const BatchTarget target{64, 64, 1};
  ScreenVertex fan[5] = {};
  for (int i = 0; i < 5; ++i) fan[i] = {static_cast<float>(i), 0, 0, 1, 0, 0};
  batch.AddScreenFan(key, fan, 4, 0xFFFFFFFF, target);
  batch.AddScreenFan(key, fan, 5, 0xFFFFFFFF, target);
  EXPECT_EQ(batch.vertices().size(), 9u);
  EXPECT_EQ(std::vector<uint16_t>(batch.indices().begin(), batch.indices().end()),
            (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 4, 7, 8}));
  EXPECT_FALSE(batch.NeedsFlushFor(key, 4));
  EXPECT_TRUE(batch.NeedsFlushFor(BatchKey::From(PipelineState{}, 2), 4));

  QuadBatch full;
  std::vector<ScreenVertex> big(QuadBatch::kMaxVertices - 2, ScreenVertex{});
  full.AddScreenFan(key, big.data(), static_cast<int>(big.size()), 0xFFFFFFFF, target);
  EXPECT_FALSE(full.NeedsFlushFor(key, 2));
  EXPECT_TRUE(full.NeedsFlushFor(key, 3));
  full.Clear();
  EXPECT_TRUE(full.empty());
  EXPECT_FALSE(full.NeedsFlushFor(BatchKey::From(PipelineState{}, 5), 3));
  // A cleared queue starts again from its first vertex, over the storage it keeps.
  full.AddScreenFan(key, fan, 4, 0xFFFFFFFF, target);
  ASSERT_EQ(full.vertices().size(), 4u);
  EXPECT_FLOAT_EQ(full.vertices()[3].x, batch.vertices()[3].x);
  EXPECT_EQ(std::vector<uint16_t>(full.indices().begin(), full.indices().end()),
            (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

// Screen pixels map to clip space with the device's half-pixel move and the factor per vertex;
// off-screen targets are flipped.
TEST(QuadBatchTest, ScreenVerticesMapToClipSpaceWithTheirFactor) {
  QuadBatch batch;
  const BatchKey key = BatchKey::From(PipelineState{}, 0);
  const ScreenVertex fan[3] = {
      {0, 0, 0.5f, 1, 0.25f, 0.75f}, {64, 0, 0, 1, 1, 0}, {0, 32, 0, 1, 0, 1}};
  batch.AddScreenFan(key, fan, 3, 0x80FF4000, BatchTarget{64, 32, 1});
  const BatchVertex& v = batch.vertices()[0];
  EXPECT_FLOAT_EQ(v.x, -1.0f + 1.0f / 64.0f);
  EXPECT_FLOAT_EQ(v.y, 1.0f - 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f) << "depth 0.5 is the middle of GL's range";
  EXPECT_FLOAT_EQ(v.u, 0.25f);
  EXPECT_FLOAT_EQ(v.v, 0.75f);
  EXPECT_FLOAT_EQ(v.r, 1.0f);
  EXPECT_FLOAT_EQ(v.g, 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(v.b, 0.0f);
  EXPECT_FLOAT_EQ(v.a, 128.0f / 255.0f);
  QuadBatch flipped;
  flipped.AddScreenFan(key, fan, 3, 0xFFFFFFFF, BatchTarget{64, 32, -1});
  EXPECT_FLOAT_EQ(flipped.vertices()[0].y, -(1.0f - 1.0f / 32.0f));
}

// The quad program's registers applied to each corner one at a time, in the order the program
// names them, for the queue's corners to match to the bit.
BatchVertex QuadProgramCorner(const float* p, const float* c, const BatchTarget& t, uint32_t argb) {
  auto dot4 = [](const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  };
  const float r0[4] = {p[0] * c[2], p[1] * c[3], c[10], c[11]};
  const float r1[4] = {dot4(r0, c + 16) + c[0], dot4(r0, c + 20) + c[1], c[10], c[11]};
  BatchVertex v{};
  v.x = dot4(r1, c + 32);
  v.y = dot4(r1, c + 36);
  v.w = dot4(r1, c + 44);
  v.z = p[2];
  v.u = p[0] * c[6] + c[4];
  v.v = p[1] * c[7] + c[5];
  v.x += v.w / t.width;
  v.y -= v.w / t.height;
  v.y *= t.flip;
  v.z = v.z * 2.0f - v.w;
  v.r = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
  v.g = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
  v.b = static_cast<float>(argb & 0xFF) / 255.0f;
  v.a = static_cast<float>(argb >> 24) / 255.0f;
  return v;
}

TEST(QuadBatchTest, QuadCornersAreTheQuadProgramsToTheBit) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> value(-700.0f, 700.0f);
  const float unit[12] = {-0.5f, -0.5f, 0.0f, 0.5f, -0.5f, 0.25f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 1};
  for (int round = 0; round < 50; ++round) {
    float c[48];
    for (float& f : c) f = value(random) / 97.0f;
    const BatchTarget target{1024, 768, round % 2 == 0 ? 1.0f : -1.0f};
    const uint32_t argb = static_cast<uint32_t>(random());
    QuadBatch batch;
    batch.AddQuadFan(BatchKey::From(PipelineState{}, 1), unit, c, argb, target);
    ASSERT_EQ(batch.vertices().size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const BatchVertex want = QuadProgramCorner(unit + i * 3, c, target, argb);
      const BatchVertex& got = batch.vertices()[static_cast<size_t>(i)];
      EXPECT_EQ(std::memcmp(&got, &want, sizeof(BatchVertex)), 0)
          << "round " << round << " corner " << i;
    }
  }
}

// The constants the device's 2D projection of a width x height target sets, with quad
// constants c0 and c1 zero.
void FlatConstants(float (&c)[48], float width, float height) {
  std::fill(std::begin(c), std::begin(c) + 8, 0.0f);
  const std::array<float, 40> flat = test::FlatProjection(width, height);
  std::copy(flat.begin(), flat.end(), std::begin(c) + 8);
}

// Whichever constants the 2D projection leaves unrotated and flat, the shortened corners are
// Of's to the bit: zeros of either sign, edges on the target's centre, empty, mirrored and huge
// quads, on targets either way up. Corners that are not finite are left to Of.
TEST(QuadBatchTest, FlatCornersAreOfsToTheBit) {
  const float unit[12] = {-0.5f, -0.5f, 0.0f, 0.5f, -0.5f, 0.25f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 1};
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float c0_c1[8];
    bool finite;
  } cases[] = {
      {"sprite", {120.5f, 40, 33, 17, 0.5f, 0.5f, 1, 1}, true},
      {"mirrored", {120, 40.5f, -33, 17, 0.5f, 0.5f, 1, 1}, true},
      {"positive zeros", {0, 0, 0, 0, 0, 0, 0, 0}, true},
      {"negative zeros", {-0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f}, true},
      {"centred on the origin", {0, -0.0f, 2, -2, 0.25f, 0.75f, -0.5f, 0.5f}, true},
      {"an edge on the origin", {1, -1, 2, 2, 0.5f, 0.5f, 1, 1}, true},
      {"on the target's centre", {511.5f, 383.5f, 1, 1, 0.5f, 0.5f, 1, 1}, true},
      {"tiny", {1e-30f, -1e-30f, 1e-38f, 1e-40f, 0.5f, 0.5f, 1, 1}, true},
      {"huge", {2e38f, -2e38f, 1e38f, 1e38f, 0.5f, 0.5f, 1, 1}, true},
      {"overflowing", {3e38f, 0, 3e38f, 3e38f, 0.5f, 0.5f, 1, 1}, false},
      {"infinite size", {10, 10, inf, 4, 0.5f, 0.5f, 1, 1}, false},
      {"infinite place", {10, -inf, 4, 4, 0.5f, 0.5f, 1, 1}, false},
      {"not a number", {nan, 10, 4, 4, 0.5f, 0.5f, 1, 1}, false},
  };
  for (const float flip : {1.0f, -1.0f}) {
    for (const BatchTarget& target : {BatchTarget{1024, 768, flip}, BatchTarget{3, 1, flip}}) {
      float c[48];
      FlatConstants(c, target.width, target.height);
      ASSERT_TRUE(QuadCorners::FlatProgram(c));
      for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.what << " on " << target.width << " x "
                                          << target.height << " flip " << flip);
        std::copy(std::begin(k.c0_c1), std::end(k.c0_c1), c);
        QuadCorners got;
        ASSERT_EQ(QuadCorners::OfFlat(unit, c, target, got), k.finite);
        if (!k.finite) continue;
        const QuadCorners want = QuadCorners::Of(unit, c, target);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
      }
    }
  }
}

// A plain quad (the whole texture at its own size, mirrored or not, its edges on whole pixels)
// under the 2D projection of the target's own size maps its texels one to one: what the
// corners' test finds for every such quad across the reach, on targets of several sizes either
// way up, is what the plain test takes for granted.
TEST(QuadBatchTest, PlainQuadsUnderThePixelProgramMapTheirTexelsOneToOne) {
  std::mt19937 random(11);
  const float unit[12] = {-0.5f, -0.5f, 0.25f, 0.5f,  -0.5f, 0.25f,
                          0.5f,  0.5f,  0.25f, -0.5f, 0.5f,  0.25f};
  const BatchTarget targets[] = {{1024, 768, 1}, {800, 600, 1},  {1280, 1024, 1},
                                 {1366, 768, 1}, {256, 256, -1}, {3, 1, -1}};
  const auto reach = static_cast<int>(QuadCorners::kPlainQuadReach);
  for (const BatchTarget& target : targets) {
    SCOPED_TRACE(::testing::Message() << target.width << " x " << target.height);
    float c[48];
    FlatConstants(c, target.width, target.height);
    ASSERT_TRUE(QuadCorners::PixelProgram(c, target));
    for (int i = 0; i < 5000; ++i) {
      // Mostly sprite sizes, now and then the largest a plain quad may be.
      const int tw = random() % 50 == 0 ? reach : 1 + static_cast<int>(random() % 600);
      const int th = random() % 50 == 0 ? reach : 1 + static_cast<int>(random() % 600);
      // Left and top edges anywhere the quad stays within reach, the far edges at the reach now
      // and then.
      int left = static_cast<int>(random() % (2 * reach - tw + 1)) - reach;
      int top = static_cast<int>(random() % (2 * reach - th + 1)) - reach;
      if (random() % 20 == 0) left = reach - tw;
      if (random() % 20 == 0) top = -reach;
      const bool mirrored = random() % 3 == 0;
      // As an image draw sets them: a mirrored box has its left edge at the right and a
      // negative width.
      const int x = mirrored ? left + tw : left;
      const int w = mirrored ? -tw : tw;
      const float quad[8] = {static_cast<float>(x) + static_cast<float>(w) / 2.0f,
                             static_cast<float>(top) + static_cast<float>(th) / 2.0f,
                             static_cast<float>(w),
                             static_cast<float>(th),
                             0.5f,
                             0.5f,
                             1.0f,
                             1.0f};
      std::copy(quad, quad + 8, c);
      SCOPED_TRACE(::testing::Message()
                   << "quad " << i << " at " << x << ", " << top << " of " << w << " x " << th);
      ASSERT_TRUE(QuadCorners::PlainQuadOneToOne(unit, c, tw, th));
      QuadCorners q;
      ASSERT_TRUE(QuadCorners::OfFlat(unit, c, target, q));
      ASSERT_TRUE(q.MapsTexelsOneToOne(tw, th, target));
      ASSERT_TRUE(QuadCorners::Of(unit, c, target).MapsTexelsOneToOne(tw, th, target));
    }
  }
}

// What is not a plain quad, or not under the pixel program, is left to the corners' test.
TEST(QuadBatchTest, OnlyPlainQuadsUnderThePixelProgramSkipTheCornersTest) {
  const float unit[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  const float far = QuadCorners::kPlainQuadReach;
  const struct {
    const char* what;
    float c0_c1[8];
    int tw, th;
    bool plain;
  } quads[] = {
      {"a sprite", {120, 40.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, true},
      {"mirrored", {120, 40.5f, -32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, true},
      {"upside down", {120, 40.5f, 32, -17, 0.5f, 0.5f, 1, 1}, 32, 17, true},
      {"half a pixel across", {120.5f, 40.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, false},
      {"half a pixel down", {120, 40, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, false},
      {"scaled", {120, 40.5f, 64, 17, 0.5f, 0.5f, 1, 1}, 32, 17, false},
      {"one texel short", {120, 40.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 33, 17, false},
      {"part of the texture", {120, 40.5f, 32, 17, 0.25f, 0.5f, 0.5f, 1}, 32, 17, false},
      {"the texture turned", {120, 40.5f, 32, 17, 0.5f, 0.5f, -1, 1}, 32, 17, false},
      {"at the reach", {far - 16, 0.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, true},
      {"inside the reach", {far - 16, -far + 8.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, true},
      {"past the reach", {far + 100, 0.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, false},
      {"no texture size", {120, 40.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 0, 17, false},
      {"not a number", {std::nanf(""), 40.5f, 32, 17, 0.5f, 0.5f, 1, 1}, 32, 17, false},
  };
  const BatchTarget target{1024, 768, 1};
  float c[48];
  FlatConstants(c, target.width, target.height);
  for (const auto& k : quads) {
    SCOPED_TRACE(k.what);
    std::copy(std::begin(k.c0_c1), std::end(k.c0_c1), c);
    EXPECT_EQ(QuadCorners::PlainQuadOneToOne(unit, c, k.tw, k.th), k.plain);
  }
  // Corners other than the unit square's.
  std::copy(std::begin(quads[0].c0_c1), std::end(quads[0].c0_c1), c);
  float wide[12];
  std::copy(std::begin(unit), std::end(unit), wide);
  wide[3] = wide[6] = 1.0f;
  EXPECT_FALSE(QuadCorners::PlainQuadOneToOne(wide, c, 32, 17));

  // Projections: of the target's own size, of another size (a zoom), without the half-pixel
  // move, turned, and onto a target of another size.
  const struct {
    const char* what;
    float width, height;  // the projection's
    float move;           // added to c8.w
    bool turned;
    BatchTarget target;
    bool pixel;
  } programs[] = {
      {"the target's own", 1024, 768, 0, false, {1024, 768, 1}, true},
      {"an off-screen target's own", 256, 128, 0, false, {256, 128, -1}, true},
      {"another size", 800, 600, 0, false, {1024, 768, 1}, false},
      {"half a pixel off", 1024, 768, 1.0f / 1024, false, {1024, 768, 1}, false},
      {"turned", 1024, 768, 0, true, {1024, 768, 1}, false},
  };
  for (const auto& p : programs) {
    SCOPED_TRACE(p.what);
    FlatConstants(c, p.width, p.height);
    c[35] += p.move;
    if (p.turned) c[17] = 0.5f;
    EXPECT_EQ(QuadCorners::PixelProgram(c, p.target), p.pixel);
  }
}

// A screen rectangle drawn at its texels' own size (a text line at a whole pixel: its texture
// place made by dividing whole texels by the page's side) maps its texels one to one: on
// targets of several sizes either way up, across the reach, the corners' test finds it so
// wherever the plain test takes it for granted, and the plain test takes it so for every such
// rectangle of a texture whose sides are powers of two.
TEST(QuadBatchTest, PlainRectsMapTheirTexelsOneToOne) {
  std::mt19937 random(17);
  const BatchTarget targets[] = {{1024, 768, 1}, {800, 600, 1},   {1366, 768, 1},  {3, 1, 1},
                                 {256, 256, -1}, {4096, 4096, 1}, {4096, 4096, -1}};
  const auto reach = static_cast<int>(QuadCorners::kPlainQuadReach);
  for (const BatchTarget& target : targets) {
    SCOPED_TRACE(::testing::Message()
                 << target.width << " x " << target.height << " flip " << target.flip);
    int plain = 0;
    for (int i = 0; i < 6000; ++i) {
      // The text pages' sides, sprite sizes, now and then the largest a plain rectangle may be.
      const int sides[] = {512, 1024, 256, 1 + static_cast<int>(random() % 600), reach};
      const int tw = sides[random() % (random() % 40 == 0 ? 5 : 4)];
      const int th = sides[random() % (random() % 40 == 0 ? 5 : 4)];
      const int w = 1 + static_cast<int>(random() % static_cast<unsigned>(tw));
      const int h = 1 + static_cast<int>(random() % static_cast<unsigned>(th));
      const int sx = static_cast<int>(random() % static_cast<unsigned>(tw - w + 1));
      const int sy = static_cast<int>(random() % static_cast<unsigned>(th - h + 1));
      int x = static_cast<int>(random() % static_cast<unsigned>(2 * reach - w + 1)) - reach;
      int y = static_cast<int>(random() % static_cast<unsigned>(2 * reach - h + 1)) - reach;
      if (random() % 20 == 0) x = reach - w;
      if (random() % 20 == 0) y = -reach;
      if (random() % 3 == 0) {
        // Mostly on the screen, as text is (its far edges still within reach).
        x = static_cast<int>(random() % static_cast<unsigned>(std::min(
                                            static_cast<int>(target.width), reach - w + 1)));
        y = static_cast<int>(random() % static_cast<unsigned>(std::min(
                                            static_cast<int>(target.height), reach - h + 1)));
      }
      const ScreenQuad rect{static_cast<float>(x),
                            static_cast<float>(y),
                            static_cast<float>(w),
                            static_cast<float>(h),
                            static_cast<float>(sx) / static_cast<float>(tw),
                            static_cast<float>(sy) / static_cast<float>(th),
                            static_cast<float>(w) / static_cast<float>(tw),
                            static_cast<float>(h) / static_cast<float>(th),
                            0.25f};
      SCOPED_TRACE(::testing::Message()
                   << "rect " << i << " at " << x << ", " << y << " of " << w << " x " << h
                   << " from " << sx << ", " << sy << " of " << tw << " x " << th);
      const bool took = QuadCorners::PlainRectOneToOne(rect, tw, th, target);
      if (std::has_single_bit(static_cast<unsigned>(tw)) &&
          std::has_single_bit(static_cast<unsigned>(th))) {
        ASSERT_TRUE(took);
      }
      if (!took) continue;
      ++plain;
      ASSERT_TRUE(QuadCorners::OfRect(rect, target).MapsTexelsOneToOne(tw, th, target));
    }
    EXPECT_GT(plain, 4000);
  }
}

// A rectangle drawn otherwise than texel for pixel at whole pixels, or out of reach, is left to
// the corners' test.
TEST(QuadBatchTest, OnlyPlainRectsSkipTheCornersTest) {
  const float far = QuadCorners::kPlainQuadReach;
  const float texel = 1.0f / 512.0f;
  const struct {
    const char* what;
    ScreenQuad rect;
    int tw, th;
    BatchTarget target;
    bool plain;
  } rects[] = {
      {"a text line",
       {120, 40, 96, 14, 32 * texel, 80 * texel, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       true},
      {"on an off-screen target",
       {0, 0, 96, 14, 0, 0, 96 * texel, 14 * texel, 0.5f},
       512,
       512,
       {256, 128, -1},
       true},
      {"half a pixel across",
       {120.5f, 40, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"half a pixel down",
       {120, 40.5f, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"scaled",
       {120, 40, 192, 28, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"half a texel in",
       {120, 40, 96, 14, 0.5f * texel, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"mirrored",
       {120, 40, 96, 14, 96 * texel, 0, -96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"upside down",
       {120, 40, 96, 14, 0, 14 * texel, 96 * texel, -14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"empty", {120, 40, 0, 14, 0, 0, 0, 14 * texel, 0}, 512, 512, {1024, 768, 1}, false},
      {"at the reach",
       {far - 96, -far, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       true},
      {"past the reach",
       {far - 95, 0, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
      {"a target past the reach",
       {0, 0, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {2 * far, 768, 1},
       false},
      {"a target of half a pixel",
       {0, 0, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024.5f, 768, 1},
       false},
      {"no texture size",
       {120, 40, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       0,
       512,
       {1024, 768, 1},
       false},
      {"a texture past the reach",
       {120, 40, 96, 14, 0, 0, 96 / (2 * far), 14 * texel, 0},
       2 * static_cast<int>(far),
       512,
       {1024, 768, 1},
       false},
      {"not a number",
       {std::nanf(""), 40, 96, 14, 0, 0, 96 * texel, 14 * texel, 0},
       512,
       512,
       {1024, 768, 1},
       false},
  };
  for (const auto& k : rects) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(QuadCorners::PlainRectOneToOne(k.rect, k.tw, k.th, k.target), k.plain);
    // Where the plain test holds, so does the corners' test.
    if (k.plain) {
      EXPECT_TRUE(QuadCorners::OfRect(k.rect, k.target).MapsTexelsOneToOne(k.tw, k.th, k.target));
    }
  }
}

// Constants that rotate, read one axis into the other, project in perspective or add nothing
// from c2.w are not flat; each cell that the flat corners leave out counts.
TEST(QuadBatchTest, OnlyUnrotatedFlatConstantsAreFlat) {
  struct Case {
    const char* what;
    int cell;
    float value;
  } cases[] = {
      {"turned", 17, 0.5f},
      {"turned the other way", 20, -0.5f},
      {"scaled in c4", 16, 2.0f},
      {"scaled in c5", 21, 0.5f},
      {"moved by c4.z", 18, 1.0f},
      {"moved by c4.w", 19, 1.0f},
      {"moved by c5.z", 22, 1.0f},
      {"moved by c5.w", 23, 1.0f},
      {"y into x", 33, 0.01f},
      {"z into x", 34, 0.1f},
      {"x into y", 36, 0.01f},
      {"z into y", 38, 0.1f},
      {"perspective in x", 44, 0.001f},
      {"perspective in y", 45, 0.001f},
      {"perspective in z", 46, 0.5f},
      {"no x offset", 35, 0.0f},
      {"no y offset", 39, 0.0f},
      {"no w", 47, 0.0f},
      {"infinite w", 47, std::numeric_limits<float>::infinity()},
      {"infinite c2.z", 10, std::numeric_limits<float>::infinity()},
      {"no c2.w", 11, 0.0f},
      {"c2.w not a number", 11, std::nanf("")},
  };
  for (const Case& k : cases) {
    float c[48];
    FlatConstants(c, 1024, 768);
    c[k.cell] = k.value;
    EXPECT_FALSE(QuadCorners::FlatProgram(c)) << k.what;
  }
  // Cells the flat corners read as Of does may be anything.
  float c[48];
  FlatConstants(c, 1024, 768);
  for (const int cell : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15,
                         24, 25, 26, 27, 28, 29, 30, 31, 32, 37, 40, 41, 42, 43})
    c[cell] = 3.0f;
  EXPECT_TRUE(QuadCorners::FlatProgram(c));
}

// A quad from (x, y) of w by h screen pixels (centres on integers, so edges at -0.5) showing
// texture coordinates u0..u1 and v0..v1.
struct QuadCase {
  const char* what;
  float x, y, w, h;
  float u0, v0, u1, v1;
  float rhw_last;  // the last corner's, 1 for a flat quad
  float flip;
  bool one_to_one;
};

// Which batches draw a 64 by 32 texture texel for pixel, the filter then being free to choose.
TEST(QuadBatchTest, TexelForPixelOnlyAtWholePixelOffsetsAndUnitScale) {
  const QuadCase cases[] = {
      {"texel for pixel", 9.5f, 4.5f, 64, 32, 0, 0, 1, 1, 1, 1, true},
      {"at the origin", -0.5f, -0.5f, 64, 32, 0, 0, 1, 1, 1, 1, true},
      {"mirrored left to right", 9.5f, 4.5f, 64, 32, 1, 0, 0, 1, 1, 1, true},
      {"mirrored top to bottom", 9.5f, 4.5f, 64, 32, 0, 1, 1, 0, 1, 1, true},
      {"part of the texture", 99.5f, 19.5f, 16, 8, 0.25f, 0.5f, 0.5f, 0.75f, 1, 1, true},
      {"an off-screen target", 9.5f, 4.5f, 64, 32, 0, 0, 1, 1, 1, -1, true},
      {"half a pixel across", 10, 4.5f, 64, 32, 0, 0, 1, 1, 1, 1, false},
      {"half a pixel down", 9.5f, 5, 64, 32, 0, 0, 1, 1, 1, 1, false},
      {"a fifth of a pixel across", 9.7f, 4.5f, 64, 32, 0, 0, 1, 1, 1, 1, false},
      {"scaled twice across", 9.5f, 4.5f, 128, 32, 0, 0, 1, 1, 1, 1, false},
      {"scaled down", 9.5f, 4.5f, 32, 16, 0, 0, 1, 1, 1, 1, false},
      {"half a texel in", 9.5f, 4.5f, 64, 32, 0.5f / 64, 0, 1 + 0.5f / 64, 1, 1, 1, false},
      {"in perspective", 9.5f, 4.5f, 64, 32, 0, 0, 1, 1, 0.5f, 1, false},
      {"a corner behind the eye", 9.5f, 4.5f, 64, 32, 0, 0, 1, 1, -1, 1, false},
  };
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenVertex fan[4] = {{c.x, c.y, 0, 1, c.u0, c.v0},
                                 {c.x + c.w, c.y, 0, 1, c.u1, c.v0},
                                 {c.x + c.w, c.y + c.h, 0, 1, c.u1, c.v1},
                                 {c.x, c.y + c.h, 0, c.rhw_last, c.u0, c.v1}};
    QuadBatch batch;
    const BatchTarget target{1024, 768, c.flip};
    batch.AddScreenFan(key, fan, 4, 0xFFFFFFFF, target);
    EXPECT_EQ(batch.MapsTexelsOneToOne(64, 32, target), c.one_to_one);
  }
}

// One stray fan, a turned quad, an unknown texture size or nothing queued keep the batch filtered.
TEST(QuadBatchTest, TexelForPixelHoldsForTheWholeBatchOnly) {
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  const BatchTarget target{800, 600, 1};
  const ScreenVertex exact[4] = {{-0.5f, -0.5f, 0, 1, 0, 0},
                                 {63.5f, -0.5f, 0, 1, 1, 0},
                                 {63.5f, 31.5f, 0, 1, 1, 1},
                                 {-0.5f, 31.5f, 0, 1, 0, 1}};
  const ScreenVertex moved[4] = {
      {0, 0, 0, 1, 0, 0}, {64, 0, 0, 1, 1, 0}, {64, 32, 0, 1, 1, 1}, {0, 32, 0, 1, 0, 1}};
  // A quarter turn: u runs down the screen, v across it, 32 by 64 pixels of a 64 by 32 texture.
  const ScreenVertex turned[4] = {{-0.5f, -0.5f, 0, 1, 0, 1},
                                  {31.5f, -0.5f, 0, 1, 0, 0},
                                  {31.5f, 63.5f, 0, 1, 1, 0},
                                  {-0.5f, 63.5f, 0, 1, 1, 1}};
  QuadBatch batch;
  EXPECT_FALSE(batch.MapsTexelsOneToOne(64, 32, target)) << "nothing queued";
  batch.AddScreenFan(key, exact, 4, 0xFFFFFFFF, target);
  batch.AddScreenFan(key, exact, 4, 0x80FFFFFF, target);
  EXPECT_TRUE(batch.MapsTexelsOneToOne(64, 32, target));
  EXPECT_FALSE(batch.MapsTexelsOneToOne(0, 0, target)) << "no texture";
  EXPECT_FALSE(batch.MapsTexelsOneToOne(128, 32, target)) << "another texture size";
  batch.AddScreenFan(key, moved, 4, 0xFFFFFFFF, target);
  EXPECT_FALSE(batch.MapsTexelsOneToOne(64, 32, target)) << "the last fan is half a pixel off";
  QuadBatch turn;
  turn.AddScreenFan(key, turned, 4, 0xFFFFFFFF, target);
  EXPECT_FALSE(turn.MapsTexelsOneToOne(64, 32, target)) << "a quarter turn";
}

TEST(QuadBatchTest, NearestWholeRoundsAsNearbyint) {
  std::vector<float> values = {0.0f,        -0.0f,   0.5f,       1.5f,        2.5f,
                               -0.5f,       -1.5f,   -2.5f,      0.49999997f, 0.50000006f,
                               1e-30f,      -1e-30f, 8388607.5f, -8388607.5f, 8388608.0f,
                               16777217.0f, 1e30f,   -1e30f,     4194303.5f,  4194304.5f};
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spread(-3000.0f, 3000.0f);
  for (int i = 0; i < 2000; ++i) values.push_back(spread(random));
  for (int i = 0; i < 2000; ++i) values.push_back(std::round(spread(random)) + 0.5f);
  for (const float value : values) {
    const float want = std::nearbyint(value), got = NearestWhole(value);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof(float)), 0) << value;
  }
  EXPECT_TRUE(std::isnan(NearestWhole(std::nanf(""))));
  EXPECT_EQ(NearestWhole(INFINITY), INFINITY);
  EXPECT_EQ(NearestWhole(-INFINITY), -INFINITY);
}

// Each lane of a comparison gives its own bit, lane 0 lowest, and all four hold only when each
// does: for every pattern of lanes, with NaN lanes failing every comparison.
TEST(QuadBatchTest, LaneBitsGiveEachLanesComparison) {
  for (unsigned pattern = 0; pattern < 16; ++pattern) {
    CornerLanes lanes;
    for (int i = 0; i < 4; ++i)
      lanes[i] = (pattern >> i) & 1u ? 1.0f + static_cast<float>(i) : -0.0f;
    EXPECT_EQ(LaneBits(lanes > 0.0f), pattern);
    EXPECT_EQ(LaneBits(lanes <= 0.0f), 15u - pattern);
    EXPECT_EQ(AllLanes(lanes > 0.0f), pattern == 15u) << pattern;
    lanes[pattern % 4] = std::nanf("");
    EXPECT_EQ(LaneBits(lanes > 0.0f), pattern & ~(1u << (pattern % 4)));
    EXPECT_EQ(LaneBits(lanes == lanes), 15u & ~(1u << (pattern % 4)));
  }
}

// A quad's bounds are what std::min and std::max give taking the corners in turn, to the bit:
// for signed zeros, infinities and NaN at every corner as well.
TEST(QuadBatchTest, BoundsTakeTheCornersInTurnToTheBit) {
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, INFINITY, -INFINITY, std::nanf("")};
  std::mt19937 random(5);
  for (int i = 0; i < 20000; ++i) {
    QuadCorners q{};
    for (int k = 0; k < 4; ++k) {
      q.x[k] = values[random() % 8];
      q.y[k] = values[random() % 8];
      q.w[k] = 1.0f;
    }
    float want[4] = {q.x[0], q.y[0], q.x[0], q.y[0]};
    for (int k = 1; k < 4; ++k) {
      want[0] = std::min(want[0], q.x[k]);
      want[1] = std::min(want[1], q.y[k]);
      want[2] = std::max(want[2], q.x[k]);
      want[3] = std::max(want[3], q.y[k]);
    }
    float got[4] = {};
    ASSERT_TRUE(q.Bounds(got[0], got[1], got[2], got[3]));
    ASSERT_EQ(std::memcmp(got, want, sizeof got), 0) << "quad " << i;
  }
}

// The quad's own test, done as it is queued, finds what the batch's test finds for it: sprites
// drawn whole, in part, mirrored and stretched at whole and half pixels through the device's 2D
// projection.
TEST(QuadBatchTest, AQuadsOwnTexelForPixelTestAgreesWithTheBatchs) {
  std::mt19937 random(7);
  const BatchTarget target{1024, 768, 1};
  float c[48] = {};
  c[10] = c[11] = 1;
  c[16] = c[21] = c[26] = c[31] = 1;
  c[32] = 2.0f / 1024;
  c[35] = -1 - 1.0f / 1024;
  c[37] = -2.0f / 768;
  c[39] = 1 + 1.0f / 768;
  c[47] = 1;
  const float unit[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  int one_to_one = 0;
  constexpr int kQuads = 20000;
  for (int i = 0; i < kQuads; ++i) {
    const int tw = 1 + static_cast<int>(random() % 300), th = 1 + static_cast<int>(random() % 300);
    const int left = static_cast<int>(random() % tw), top = static_cast<int>(random() % th);
    const int right = left + 1 + static_cast<int>(random() % (tw - left));
    const int bottom = top + 1 + static_cast<int>(random() % (th - top));
    int w = random() % 2 ? right - left : 1 + static_cast<int>(random() % 300);
    if (random() % 4 == 0) w = -w;
    const int h = random() % 2 ? bottom - top : 1 + static_cast<int>(random() % 300);
    const float x = static_cast<float>(random() % 1100) - 50 + (random() % 8 == 0 ? 0.5f : 0.0f);
    const float y = static_cast<float>(random() % 800) - 20;
    const float u = static_cast<float>(left) / tw, v = static_cast<float>(top) / th;
    const float us = static_cast<float>(right) / tw - u, vs = static_cast<float>(bottom) / th - v;
    const float quad[8] = {x + w / 2.0f,
                           y + h / 2.0f,
                           static_cast<float>(w),
                           static_cast<float>(h),
                           u + us / 2.0f,
                           v + vs / 2.0f,
                           us,
                           vs};
    std::copy(quad, quad + 8, c);
    QuadBatch batch;
    batch.AddQuadFan(key, unit, c, 0xFFFFFFFF, target);
    const bool want = batch.MapsTexelsOneToOne(tw, th, target);
    one_to_one += want ? 1 : 0;
    ASSERT_EQ(QuadCorners::Of(unit, c, target).MapsTexelsOneToOne(tw, th, target), want)
        << "quad " << i << " at " << x << ", " << y << " of " << w << " x " << h;
  }
  EXPECT_GT(one_to_one, kQuads / 20);
  EXPECT_LT(one_to_one, kQuads - kQuads / 20);
}

// A four-vertex screen fan's corners, as the device takes them instead of queuing the fan, give
// the vertices the fan's batch holds to the bit, the batch's texel-for-pixel answer, its bounds
// and whether its texture coordinates stay inside: at whole and half pixels, mirrored, scaled,
// at and past the target's edges, turned and in perspective.
TEST(QuadBatchTest, AScreenQuadsCornersAreItsFansToTheBit) {
  struct ScreenCase {
    const char* what;
    ScreenVertex fan[4];
    float flip;
    bool one_to_one;
  };
  const ScreenCase cases[] = {
      {"texel for pixel",
       {{9.5f, 4.5f, 0, 1, 0, 0},
        {73.5f, 4.5f, 0, 1, 1, 0},
        {73.5f, 36.5f, 0, 1, 1, 1},
        {9.5f, 36.5f, 0, 1, 0, 1}},
       1,
       true},
      {"half a pixel off",
       {{10, 5, 0, 1, 0, 0}, {74, 5, 0, 1, 1, 0}, {74, 37, 0, 1, 1, 1}, {10, 37, 0, 1, 0, 1}},
       1,
       false},
      {"mirrored both ways, off-screen target",
       {{9.5f, 4.5f, 0, 1, 1, 1},
        {73.5f, 4.5f, 0, 1, 0, 1},
        {73.5f, 36.5f, 0, 1, 0, 0},
        {9.5f, 36.5f, 0, 1, 1, 0}},
       -1,
       true},
      {"scaled twice",
       {{-0.5f, -0.5f, 0, 1, 0, 0},
        {127.5f, -0.5f, 0, 1, 1, 0},
        {127.5f, 63.5f, 0, 1, 1, 1},
        {-0.5f, 63.5f, 0, 1, 0, 1}},
       1,
       false},
      {"at the target's far corner",
       {{959.5f, 735.5f, 0, 1, 0, 0},
        {1023.5f, 735.5f, 0, 1, 1, 0},
        {1023.5f, 767.5f, 0, 1, 1, 1},
        {959.5f, 767.5f, 0, 1, 0, 1}},
       1,
       true},
      {"past the target's edges",
       {{-40.5f, 750.5f, 0.25f, 1, 0, 0},
        {23.5f, 750.5f, 0.25f, 1, 1, 0},
        {23.5f, 782.5f, 0.25f, 1, 1, 1},
        {-40.5f, 782.5f, 0.25f, 1, 0, 1}},
       1,
       true},
      {"part of the texture, outside [0, 1]",
       {{99.5f, 19.5f, 0.5f, 1, -0.25f, 0.5f},
        {115.5f, 19.5f, 0.5f, 1, 0.0f, 0.5f},
        {115.5f, 27.5f, 0.5f, 1, 0.0f, 0.75f},
        {99.5f, 27.5f, 0.5f, 1, -0.25f, 0.75f}},
       1,
       true},
      {"a quarter turn",
       {{-0.5f, -0.5f, 0, 1, 0, 1},
        {31.5f, -0.5f, 0, 1, 0, 0},
        {31.5f, 63.5f, 0, 1, 1, 0},
        {-0.5f, 63.5f, 0, 1, 1, 1}},
       1,
       false},
      {"all at w 2",
       {{9.5f, 4.5f, 0.5f, 0.5f, 0, 0},
        {73.5f, 4.5f, 0.5f, 0.5f, 1, 0},
        {73.5f, 36.5f, 0.5f, 0.5f, 1, 1},
        {9.5f, 36.5f, 0.5f, 0.5f, 0, 1}},
       1,
       true},
      {"in perspective",
       {{9.5f, 4.5f, 0, 1, 0, 0},
        {73.5f, 4.5f, 0, 1, 1, 0},
        {73.5f, 36.5f, 0, 0.5f, 1, 1},
        {9.5f, 36.5f, 0, 1, 0, 1}},
       1,
       false},
      {"rhw 0 taken as 1",
       {{9.5f, 4.5f, 0, 0, 0, 0},
        {73.5f, 4.5f, 0, 1, 1, 0},
        {73.5f, 36.5f, 0, 1, 1, 1},
        {9.5f, 36.5f, 0, 0, 0, 1}},
       1,
       true},
      {"a corner behind the eye",
       {{9.5f, 4.5f, 0, 1, 0, 0},
        {73.5f, 4.5f, 0, 1, 1, 0},
        {73.5f, 36.5f, 0, -1, 1, 1},
        {9.5f, 36.5f, 0, 1, 0, 1}},
       1,
       false},
  };
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  auto check = [&](const ScreenVertex* fan, const BatchTarget& target, int tw, int th) {
    QuadBatch batch;
    batch.AddScreenFan(key, fan, 4, 0x80FF4010, target);
    ASSERT_EQ(batch.vertices().size(), 4u);
    const QuadCorners q = QuadCorners::OfScreen(fan, target);
    BatchVertex got[4];
    QuadBatch::WriteQuad(got, q, 0x80FF4010);
    EXPECT_EQ(std::memcmp(got, batch.vertices().data(), sizeof got), 0);
    EXPECT_EQ(q.MapsTexelsOneToOne(tw, th, target), batch.MapsTexelsOneToOne(tw, th, target));
    bool inside = true, in_front = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < 4; ++i) {
      const BatchVertex& v = batch.vertices()[i];
      inside = inside && v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1;
      in_front = in_front && v.w > 0;
      const float x = v.x / v.w, y = v.y / v.w;
      x0 = i == 0 ? x : std::min(x0, x);
      y0 = i == 0 ? y : std::min(y0, y);
      x1 = i == 0 ? x : std::max(x1, x);
      y1 = i == 0 ? y : std::max(y1, y);
    }
    EXPECT_EQ(q.TexturesInside(), inside);
    float b[4] = {};
    ASSERT_EQ(q.Bounds(b[0], b[1], b[2], b[3]), in_front);
    if (in_front) {
      const float want[4] = {x0, y0, x1, y1};
      EXPECT_EQ(std::memcmp(b, want, sizeof b), 0);
    }
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.what);
    const BatchTarget target{1024, 768, c.flip};
    check(c.fan, target, 64, 32);
    EXPECT_EQ(QuadCorners::OfScreen(c.fan, target).MapsTexelsOneToOne(64, 32, target),
              c.one_to_one);
  }
  // Glyph-like boxes at random whole, half and odd places and sizes, some in perspective.
  std::mt19937 random(11);
  for (int i = 0; i < 5000; ++i) {
    const int tw = 1 + static_cast<int>(random() % 64), th = 1 + static_cast<int>(random() % 64);
    const float fractions[] = {0.5f, 0.0f, 0.25f, 0.4999f};
    const float x = static_cast<float>(random() % 1100) - 40 + fractions[random() % 4];
    const float y = static_cast<float>(random() % 800) - 20 + fractions[random() % 4];
    const float w = static_cast<float>(random() % 2 ? tw : 1 + random() % 64);
    const float h = static_cast<float>(random() % 2 ? th : 1 + random() % 64);
    const float rhw = random() % 8 == 0 ? 0.25f * static_cast<float>(random() % 8) : 1.0f;
    const float u0 = random() % 4 == 0 ? 1.0f : 0.0f, v0 = random() % 4 == 0 ? 1.0f : 0.0f;
    const ScreenVertex fan[4] = {{x, y, 0, 1, u0, v0},
                                 {x + w, y, 0, 1, 1 - u0, v0},
                                 {x + w, y + h, 0, rhw, 1 - u0, 1 - v0},
                                 {x, y + h, 0, 1, u0, 1 - v0}};
    SCOPED_TRACE(i);
    check(fan, BatchTarget{1024, 768, random() % 2 ? 1.0f : -1.0f}, tw, th);
    if (HasFailure()) break;
  }
}

// What a batch keeps between its fans: whether each was one to one, until it is cleared, and the
// quads' triangle list, which another fan's triangles overwrite.
TEST(QuadBatchTest, WhatABatchKeepsOfItsFansEndsWithTheBatchOrTheFan) {
  const BatchKey key = BatchKey::From(PipelineState{}, 1);
  const BatchTarget target{64, 64, 1};
  const ScreenVertex five[5] = {{0, 0, 0, 1, 0, 0},
                                {8, 0, 0, 1, 1, 0},
                                {8, 8, 0, 1, 1, 1},
                                {4, 12, 0, 1, 0, 1},
                                {0, 8, 0, 1, 0, 1}};
  QuadCorners q{};
  q.w = CornerLanes{1, 1, 1, 1};
  auto listed = [](const QuadBatch& b) {
    return std::vector<uint16_t>(b.indices().begin(), b.indices().end());
  };
  QuadBatch batch;
  batch.AddQuad(key, q, 0xFFFFFFFF, true);
  batch.AddQuad(key, q, 0xFFFFFFFF, true);
  EXPECT_TRUE(batch.queued_one_to_one());
  EXPECT_EQ(listed(batch), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  batch.AddQuad(key, q, 0xFFFFFFFF, false);
  EXPECT_FALSE(batch.queued_one_to_one()) << "one quad that is not";
  batch.AddQuad(key, q, 0xFFFFFFFF, true);
  EXPECT_FALSE(batch.queued_one_to_one()) << "stays so for the batch";
  batch.Clear();
  batch.AddQuad(key, q, 0xFFFFFFFF, true);
  EXPECT_TRUE(batch.queued_one_to_one()) << "a cleared batch starts again";
  // A fan of five over the quads' list, then quads after it at other places.
  batch.AddScreenFan(key, five, 5, 0xFFFFFFFF, target);
  batch.AddQuad(key, q, 0xFFFFFFFF, true);
  EXPECT_FALSE(batch.queued_one_to_one()) << "a fan queued without the test";
  EXPECT_EQ(listed(batch), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3,  4,  5, 6,  4, 6,
                                                  7, 4, 7, 8, 9, 10, 11, 9, 11, 12}));
  // Quads alone again where the fan's triangles were.
  batch.Clear();
  for (int i = 0; i < 4; ++i) batch.AddQuad(key, q, 0xFFFFFFFF, true);
  EXPECT_EQ(listed(batch), (std::vector<uint16_t>{0, 1, 2,  0, 2,  3,  4,  5,  6,  4,  6,  7,
                                                  8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14, 15}));
}

// Quads queued together are queued as one by one would queue them, whatever the batch held
// before (quads, fans over the quads' list, a clear), vertices, triangles and flags alike.
TEST(QuadBatchTest, QuadsQueuedTogetherAreThoseQueuedOneByOne) {
  PipelineState mirrored;
  mirrored.sampler.address_u = mirrored.sampler.address_v = TextureAddress::kMirror;
  const BatchKey key = BatchKey::From(mirrored, 1);
  const BatchTarget target{64, 64, 1};
  std::mt19937 random(5);
  auto corner = [&] { return static_cast<float>(random() % 1000) / 8.0f; };
  // Mostly within [0, 1], now and then past it.
  auto coordinate = [&] {
    return random() % 40 == 0 ? 1.5f : static_cast<float>(random() % 9) / 8.0f;
  };
  QuadBatch one, together;
  auto same = [&](const char* after) {
    SCOPED_TRACE(after);
    ASSERT_EQ(one.vertices().size(), together.vertices().size());
    EXPECT_EQ(std::memcmp(one.vertices().data(), together.vertices().data(),
                          one.vertices().size() * sizeof(BatchVertex)),
              0);
    EXPECT_TRUE(std::equal(one.indices().begin(), one.indices().end(), together.indices().begin(),
                           together.indices().end()));
    EXPECT_EQ(one.white(), together.white());
    EXPECT_EQ(one.queued_one_to_one(), together.queued_one_to_one());
    EXPECT_EQ(one.lists_quads(), together.lists_quads());
    EXPECT_EQ(one.mirror_clamps_u(), together.mirror_clamps_u());
    EXPECT_EQ(one.mirror_clamps_v(), together.mirror_clamps_v());
  };
  bool ever_clamped = false, ever_not = false;
  for (int step = 0; step < 400; ++step) {
    const uint32_t choice = random() % 8;
    if (choice == 0) {
      one.Clear();
      together.Clear();
    } else if (choice == 1) {
      const int count = 3 + static_cast<int>(random() % 3);
      ScreenVertex fan[5];
      for (ScreenVertex& v : fan) v = {corner(), corner(), 0, 1, coordinate(), coordinate()};
      one.AddScreenFan(key, fan, count, 0xFFFFFFFF, target);
      together.AddScreenFan(key, fan, count, 0xFFFFFFFF, target);
    } else {
      const size_t count = 1 + random() % 9;
      const uint32_t factor = random() % 4 == 0 ? 0x80FF8040u : 0xFFFFFFFFu;
      const bool one_to_one = random() % 5 != 0;
      std::vector<BatchVertex> quads(4 * count);
      for (size_t i = 0; i < count; ++i) {
        QuadCorners q{};
        for (int k = 0; k < 4; ++k) {
          q.x[k] = corner(), q.y[k] = corner(), q.z[k] = 0, q.w[k] = 1;
          q.u[k] = coordinate(), q.v[k] = coordinate();
        }
        one.AddQuad(key, q, factor, one_to_one);
        QuadBatch::WriteQuad(quads.data() + 4 * i, q, factor);
      }
      bool u_inside = true, v_inside = true;
      for (const BatchVertex& v : quads) {
        u_inside = u_inside && v.u >= 0.0f && v.u <= 1.0f;
        v_inside = v_inside && v.v >= 0.0f && v.v <= 1.0f;
      }
      together.AddQuads(key, quads.data(), count, factor, one_to_one, u_inside, v_inside);
    }
    same(choice == 0 ? "a clear" : choice == 1 ? "a fan" : "quads");
    if (!one.empty()) (one.mirror_clamps_u() ? ever_clamped : ever_not) = true;
  }
  EXPECT_TRUE(ever_clamped && ever_not) << "both kinds of batch were made";
}

// Batches writing into shared vertices, their fans interleaved, each queue the triangles a batch
// of its own vertices would: every index finds the vertex it would there, and the flags agree.
TEST(QuadBatchTest, BatchesSharingVerticesQueueTheTrianglesOfTheirOwn) {
  PipelineState mirrored;
  mirrored.sampler.address_u = mirrored.sampler.address_v = TextureAddress::kMirror;
  const BatchKey key = BatchKey::From(mirrored, 1);
  const BatchTarget target{64, 64, 1};
  std::mt19937 random(11);
  auto corner = [&] { return static_cast<float>(random() % 1000) / 8.0f; };
  auto coordinate = [&] {
    return random() % 40 == 0 ? 1.5f : static_cast<float>(random() % 9) / 8.0f;
  };
  SharedVertices round;
  QuadBatch own[2], shared[2];
  for (QuadBatch& b : shared) b.ShareVertices(&round);
  auto same = [&](int b, const char* after) {
    SCOPED_TRACE(after);
    const QuadBatch& o = own[b];
    const QuadBatch& s = shared[b];
    ASSERT_EQ(o.vertex_count(), s.vertex_count());
    ASSERT_EQ(o.indices().size(), s.indices().size());
    for (size_t i = 0; i < o.indices().size(); ++i) {
      ASSERT_LT(s.indices()[i], s.vertices().size());
      ASSERT_EQ(std::memcmp(&o.vertices()[o.indices()[i]], &s.vertices()[s.indices()[i]],
                            sizeof(BatchVertex)),
                0)
          << "index " << i;
    }
    EXPECT_EQ(o.white(), s.white());
    EXPECT_EQ(o.queued_one_to_one(), s.queued_one_to_one());
    EXPECT_EQ(o.mirror_clamps_u(), s.mirror_clamps_u());
    EXPECT_EQ(o.mirror_clamps_v(), s.mirror_clamps_v());
  };
  for (int step = 0; step < 400; ++step) {
    const int b = static_cast<int>(random() % 2);
    const uint32_t choice = random() % 10;
    const uint32_t factor = random() % 4 == 0 ? 0x80FF8040u : 0xFFFFFFFFu;
    const bool one_to_one = random() % 5 != 0;
    if (choice == 0) {
      // The round goes out: every batch and the shared vertices start again.
      for (QuadBatch& q : own) q.Clear();
      for (QuadBatch& q : shared) q.Clear();
      round.count = 0;
    } else if (choice <= 2) {
      const int count = 3 + static_cast<int>(random() % 3);
      ScreenVertex fan[5];
      for (ScreenVertex& v : fan) v = {corner(), corner(), 0, 1, coordinate(), coordinate()};
      if (choice == 1) {
        own[b].AddScreenFan(key, fan, count, factor, target);
        shared[b].AddScreenFan(key, fan, count, factor, target);
      } else {
        QuadBatch alone;
        alone.AddScreenFan(key, fan, count, factor, target);
        own[b].AppendFan(alone, one_to_one);
        shared[b].AppendFan(alone, one_to_one);
      }
    } else {
      const size_t count = choice <= 5 ? 1 : 1 + random() % 9;
      std::vector<BatchVertex> quads(4 * count);
      bool u_inside = true, v_inside = true;
      for (size_t i = 0; i < count; ++i) {
        QuadCorners q{};
        for (int k = 0; k < 4; ++k) {
          q.x[k] = corner(), q.y[k] = corner(), q.z[k] = 0, q.w[k] = 1;
          q.u[k] = coordinate(), q.v[k] = coordinate();
        }
        u_inside = u_inside && QuadCorners::Inside(q.u);
        v_inside = v_inside && QuadCorners::Inside(q.v);
        QuadBatch::WriteQuad(quads.data() + 4 * i, q, factor);
        if (choice <= 5) {
          own[b].AddQuad(key, q, factor, one_to_one);
          shared[b].AddQuad(key, q, factor, one_to_one);
        }
      }
      if (choice > 5) {
        own[b].AddQuads(key, quads.data(), count, factor, one_to_one, u_inside, v_inside);
        shared[b].AddQuads(key, quads.data(), count, factor, one_to_one, u_inside, v_inside);
      }
    }
    same(0, "batch 0");
    same(1, "batch 1");
  }
  EXPECT_EQ(round.count, shared[0].vertex_count() + shared[1].vertex_count())
      << "the shared vertices are the batches' alone";
}

}  // namespace
}  // namespace vaelmoor
