#include "platform/gl_graphics.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <span>
#include <thread>

#include "platform/file_io.h"
#include "platform/gl_es2_graphics.h"
#include "platform/gl_recording_graphics.h"
#include "platform/platform_settings.h"
#include "platform/platform_state.h"
#include "platform/program_binary_cache.h"
#include "platform/quad_batch.h"
#include "platform/window_system.h"
#include "support/flat_projection.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

constexpr int kSize = 64;

uint8_t Channel(uint32_t argb, int shift) {
  return static_cast<uint8_t>((argb >> shift) & 0xFF);
}

void ExpectNear(uint32_t actual, uint32_t expected, const char* what) {
  for (int shift : {16, 8, 0}) {
    EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), 1)
        << what << std::hex << " actual " << actual << " expected " << expected;
  }
}

class GlGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("gl", 0, 0, kSize, kSize, true));
    std::string error;
    g_ = window_->CreateGraphics(kSize, kSize, &error);
    ASSERT_NE(g_, nullptr) << error;
  }
  void TearDown() override {
    g_.reset();
    window_.reset();
  }

  // A bound 2 x 1 texture, red then blue, drawn without blending.
  void BindRedBlueTexture() {
    const TextureHandle t = g_->CreateTexture(2, 1);
    const uint8_t texels[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 2, 1, texels, 8));
    g_->BindTexture(t);
    g_->SetBlendEnabled(false);
  }

  // A pre-transformed rectangle covering pixels [x0, x1) x [y0, y1) with u, v over [u0, u1].
  void Rect(float x0, float y0, float x1, float y1, float u0 = 0, float u1 = 1) {
    const ScreenVertex v[4] = {{x0 - 0.5f, y0 - 0.5f, 0, 1, u0, 0},
                               {x1 - 0.5f, y0 - 0.5f, 0, 1, u1, 0},
                               {x1 - 0.5f, y1 - 0.5f, 0, 1, u1, 1},
                               {x0 - 0.5f, y1 - 0.5f, 0, 1, u0, 1}};
    g_->DrawScreenFan(v, 4);
  }

  uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(g_->ReadPixels(x, y, 1, 1, p));
    return p.empty() ? 0 : p[0];
  }

  std::unique_ptr<PlatformWindow> window_;
  std::unique_ptr<GraphicsDevice> g_;
};

struct BlendCase {
  const char* name;
  BlendFactor src, dest;
  uint32_t expected;  // for source 0xFF804020 (or its alpha variant) over 0xFF4080C0
  uint32_t source;
};

TEST_F(GlGraphicsTest, EachBlendFactorPairGivesItsArithmetic) {
  const uint32_t dest = 0xFF4080C0;
  // Channels: dest (0x40, 0x80, 0xC0); source (0x80, 0x40, 0x20).
  const BlendCase cases[] = {
      {"normal, opaque", BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha, 0xFF804020, 0xFF804020},
      {"normal, half alpha", BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha, 0xFF606070,
       0x80804020},
      {"additive by alpha", BlendFactor::kSrcAlpha, BlendFactor::kOne, 0xFF80A0D0, 0x80804020},
      {"multiply", BlendFactor::kZero, BlendFactor::kSrcColor, 0xFF202018, 0xFF804020},
      {"darken by inverse", BlendFactor::kZero, BlendFactor::kInvSrcColor, 0xFF2060A8, 0xFF804020},
      {"one, one saturates", BlendFactor::kOne, BlendFactor::kOne, 0xFFC0C0E0, 0xFF804020},
  };
  g_->SetBlendEnabled(true);
  for (const BlendCase& c : cases) {
    g_->Clear(dest, 1.0f);
    g_->SetBlendFunc(c.src, c.dest);
    g_->SetTextureFactor(c.source);
    Rect(4, 4, 8, 8);
    ExpectNear(Pixel(5, 5), c.expected, c.name);
    ExpectNear(Pixel(2, 2), dest, c.name);  // outside the rectangle
  }
}

TEST_F(GlGraphicsTest, AlphaTestDiscardsTransparentFragments) {
  g_->Clear(0xFF0000FF, 1.0f);
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0x00FF0000);  // red, alpha 0
  g_->SetAlphaTest(false, CompareFunc::kAlways, 0);
  Rect(0, 0, 4, 4);
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
  g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
  g_->SetTextureFactor(0x0000FF00);
  Rect(0, 0, 4, 4);
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0xFF0000u) << "alpha 0 must be discarded";
  g_->SetTextureFactor(0x0100FF00);
  Rect(0, 0, 4, 4);
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(GlGraphicsTest, ModulateAndAddColourOperations) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const uint8_t texel[4] = {0x80, 0x40, 0xF0, 0xFF};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, texel, 4));
  g_->BindTexture(t);
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFF8080FF);
  g_->Clear(0, 1.0f);
  g_->SetColorOp(TextureOp::kModulate);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(0, 0), 0xFF4020F0, "modulate");
  g_->SetColorOp(TextureOp::kAdd);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(0, 0), 0xFFFFC0FF, "add saturates");
}

// A white factor leaves the texel as it is under modulate and saturates under add, whether the
// batch is all white, mixes white and coloured draws, or follows a coloured batch (and so
// draws with the program that multiplies by its factor).
TEST_F(GlGraphicsTest, WhiteAndColouredFactorsInOneBatchEachGiveTheirColour) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const TextureHandle other = g_->CreateTexture(1, 1);
  const uint8_t texel[4] = {0x80, 0x40, 0xF0, 0xFF};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, texel, 4));
  ASSERT_TRUE(g_->UpdateTexture(other, 0, 0, 1, 1, texel, 4));
  g_->BindTexture(t);
  g_->SetBlendEnabled(false);
  struct Case {
    TextureOp op;
    uint32_t white, coloured;  // what a white and a 0xFF8080FF factor give
  } cases[] = {{TextureOp::kModulate, 0xFF8040F0, 0xFF4020F0},
               {TextureOp::kAdd, 0xFFFFFFFF, 0xFFFFC0FF}};
  for (const Case& c : cases) {
    g_->SetColorOp(c.op);
    g_->Clear(0, 1.0f);
    g_->SetTextureFactor(0xFFFFFFFF);
    Rect(0, 0, 2, 2);  // a batch of white alone
    ExpectNear(Pixel(0, 0), c.white, "white alone");
    Rect(0, 0, 2, 2);
    g_->SetTextureFactor(0xFF8080FF);
    Rect(2, 0, 4, 2);  // joins the white one's batch
    ExpectNear(Pixel(0, 0), c.white, "white beside coloured");
    ExpectNear(Pixel(2, 0), c.coloured, "coloured beside white");
    g_->SetTextureFactor(0xFF8080FF);
    Rect(4, 0, 6, 2);
    g_->BindTexture(other);
    g_->SetTextureFactor(0xFFFFFFFF);
    Rect(6, 0, 8, 2);  // a white batch of its own after a coloured one
    EXPECT_EQ(Pixel(6, 0), c.white) << "white after coloured";
    g_->BindTexture(t);
  }
}

// Mirrored coordinates inside the texture's edges are filtered as clamped ones are (the
// neighbours past an edge are the edge texels either way); a batch with a coordinate past an
// edge mirrors, in every one of its draws.
TEST_F(GlGraphicsTest, MirroredCoordinatesInsideTheEdgesFilterAsClampedAndPastThemMirror) {
  BindRedBlueTexture();
  ASSERT_FALSE(HasFailure());
  g_->Clear(0, 1.0f);
  SamplerState mirror;
  mirror.mag = mirror.min = TextureFilter::kLinear;
  mirror.address_u = mirror.address_v = TextureAddress::kMirror;
  SamplerState clamp = mirror;
  clamp.address_u = clamp.address_v = TextureAddress::kClamp;
  g_->SetSampler(mirror);
  Rect(0, 0, 8, 1);  // eight pixels over one width: the edge pixels filter past the edges
  g_->SetSampler(clamp);
  Rect(0, 1, 8, 2);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, 0), Pixel(x, 1)) << "x " << x;
  SamplerState point_mirror = mirror;
  point_mirror.mag = point_mirror.min = TextureFilter::kPoint;
  g_->SetSampler(point_mirror);
  Rect(0, 2, 4, 3, 0.0f, 1.0f);  // inside the edges
  Rect(4, 2, 8, 3, 0.0f, 2.0f);  // the same batch, past the right edge
  const uint32_t expected[8] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF,
                                0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, 2) & 0xFFFFFF, expected[x]) << "x " << x;
}

// Drawn texel for pixel a linearly filtered texture shows its texels as they are, mirrored or
// not; half a pixel off or scaled it still blends neighbouring texels.
TEST_F(GlGraphicsTest, LinearFilteringBlendsOnlyWhereTexelsMissPixels) {
  BindRedBlueTexture();
  ASSERT_FALSE(HasFailure());
  g_->Clear(0, 1.0f);
  SamplerState linear;
  linear.mag = linear.min = TextureFilter::kLinear;
  linear.address_u = linear.address_v = TextureAddress::kClamp;
  g_->SetSampler(linear);
  Rect(3, 0, 5, 1);
  Rect(3, 1, 5, 2, 1.0f, 0.0f);
  EXPECT_EQ(Pixel(3, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(4, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Pixel(3, 1) & 0xFFFFFF, 0x0000FFu) << "mirrored";
  EXPECT_EQ(Pixel(4, 1) & 0xFFFFFF, 0xFF0000u) << "mirrored";
  Rect(3.5f, 2, 5.5f, 3);  // half a pixel across: pixel 4's centre is on the texels' border
  Rect(0, 3, 4, 4);        // twice as wide: pixel 1 is a quarter texel past red's centre
  const auto mixed = [](uint32_t argb) { return (argb & 0xFF0000) != 0 && (argb & 0xFF) != 0; };
  EXPECT_TRUE(mixed(Pixel(4, 2))) << std::hex << Pixel(4, 2);
  EXPECT_TRUE(mixed(Pixel(1, 3))) << std::hex << Pixel(1, 3);
}

// A draw whose alpha test cannot change a pixel may run on the program of a draw before it
// whose test matters, but only with its own test: one that differs still keeps its fragments.
TEST_F(GlGraphicsTest, ADrawAfterAnAlphaTestedOneKeepsItsOwnTest) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const TextureHandle half = g_->CreateTexture(1, 1);
  const uint8_t opaque[4] = {0x10, 0x20, 0x30, 0xFF};
  const uint8_t half_texel[4] = {0x80, 0x40, 0x20, 0x80};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, opaque, 4));
  ASSERT_TRUE(g_->UpdateTexture(half, 0, 0, 1, 1, half_texel, 4));
  struct Case {
    const char* name;
    CompareFunc first_func;
    uint8_t first_ref;
  } cases[] = {{"the same test", CompareFunc::kNotEqual, 0},
               {"another test", CompareFunc::kGreater, 0x90}};
  for (const Case& c : cases) {
    g_->SetDepth(false, false, CompareFunc::kLessEqual);
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->Clear(0xFF204060, 1.0f);
    // Depth written: this test matters.
    g_->SetAlphaTest(true, c.first_func, c.first_ref);
    g_->SetDepth(true, true, CompareFunc::kAlways);
    g_->BindTexture(t);
    Rect(0, 0, 2, 2);
    // No depth, the normal blend and the default test: it cannot matter, and alpha 0x80 passes.
    g_->SetDepth(false, false, CompareFunc::kLessEqual);
    g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
    g_->BindTexture(half);
    Rect(2, 0, 4, 2);
    EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0x102030u) << c.name;
    ExpectNear(Pixel(2, 0), 0xFF504040, c.name);
  }
  g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
}

// The default alpha test ("not 0") is left out where it cannot change a pixel; where it can (no
// blend, an additive blend, depth written) a fragment of alpha 0 must still be dropped.
TEST_F(GlGraphicsTest, AlphaZeroFragmentsLeaveTheTargetUnderEveryBlendAndDepthWrite) {
  struct Case {
    const char* name;
    bool blend;
    BlendFactor src, dest;
  } cases[] = {
      {"normal blend", true, BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha},
      {"additive by alpha", true, BlendFactor::kSrcAlpha, BlendFactor::kOne},
      {"one, one", true, BlendFactor::kOne, BlendFactor::kOne},
      {"no blend", false, BlendFactor::kOne, BlendFactor::kZero},
  };
  g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
  for (const Case& c : cases) {
    for (bool depth : {false, true}) {
      g_->SetDepth(false, false, CompareFunc::kLessEqual);
      g_->SetBlendEnabled(c.blend);
      g_->SetBlendFunc(c.src, c.dest);
      g_->Clear(0xFF204060, 1.0f);
      g_->SetDepth(depth, depth, CompareFunc::kLessEqual);
      g_->SetTextureFactor(0x00FF8000);  // alpha 0
      const ScreenVertex nearer[4] = {{-0.5f, -0.5f, 0.2f, 1, 0, 0},
                                      {3.5f, -0.5f, 0.2f, 1, 0, 0},
                                      {3.5f, 3.5f, 0.2f, 1, 0, 0},
                                      {-0.5f, 3.5f, 0.2f, 1, 0, 0}};
      g_->DrawScreenFan(nearer, 4);
      EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0x204060u) << c.name << (depth ? ", depth" : "");
      if (!depth) continue;
      // The dropped fragment wrote no depth: a farther opaque draw still lands.
      g_->SetBlendEnabled(false);
      g_->SetTextureFactor(0xFF00FF00);
      ScreenVertex farther[4];
      std::copy(nearer, nearer + 4, farther);
      for (ScreenVertex& v : farther) v.z = 0.6f;
      g_->DrawScreenFan(farther, 4);
      EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0x00FF00u) << c.name << ": depth written by alpha 0";
    }
  }
  g_->SetDepth(false, false, CompareFunc::kLessEqual);
}

TEST_F(GlGraphicsTest, AddressingModesRepeatTheTextureTheirWay) {
  BindRedBlueTexture();
  ASSERT_FALSE(HasFailure());
  struct Case {
    TextureAddress mode;
    uint32_t expected[4];
  } cases[] = {
      {TextureAddress::kWrap, {0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}},
      {TextureAddress::kMirror, {0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000}},
      {TextureAddress::kClamp, {0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF}},
  };
  for (const Case& c : cases) {
    SamplerState s;
    s.mag = s.min = TextureFilter::kPoint;
    s.address_u = s.address_v = c.mode;
    g_->SetSampler(s);
    g_->Clear(0, 1.0f);
    Rect(0, 0, 4, 1, 0.0f, 2.0f);  // four pixels over two texture widths
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(Pixel(x, 0) & 0xFFFFFF, c.expected[x]) << static_cast<int>(c.mode) << " x " << x;
  }
}

// Consecutive draws with one texture and one set of states go to the driver as one call, each
// keeping its own factor colour; a change of texture starts a new call, and overlapping draws
// keep the order they were drawn in.
TEST_F(GlGraphicsTest, SortedDrawsShareCallsAndKeepPaintersOrder) {
  const uint8_t colours[4][4] = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  TextureHandle textures[4];
  for (int i = 0; i < 4; ++i) {
    textures[i] = g_->CreateTexture(1, 1);
    ASSERT_TRUE(g_->UpdateTexture(textures[i], 0, 0, 1, 1, colours[i], 4));
  }
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  const uint64_t before = g_->draw_calls();
  for (int i = 0; i < 3000; ++i) {
    g_->BindTexture(textures[i / 750]);
    const float x = static_cast<float>(i % 60);
    Rect(x, 0, x + 4, 4);
  }
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(g_->ReadPixels(0, 0, 1, 1, pixels));
  EXPECT_LE(g_->draw_calls() - before, 8u);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu) << "the last texture's draws are on top";

  // Red, then blue over part of it, then red again inside the blue.
  g_->Clear(0, 1.0f);
  g_->BindTexture(textures[0]);
  Rect(0, 0, 32, 32);
  g_->BindTexture(textures[2]);
  Rect(16, 16, 48, 48);
  g_->BindTexture(textures[0]);
  Rect(24, 24, 40, 40);
  EXPECT_EQ(Pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Pixel(30, 30) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(44, 44) & 0xFFFFFF, 0x0000FFu);

  // One texture, two factors: one call, each draw its own colour.
  g_->Clear(0, 1.0f);
  g_->BindTexture(textures[3]);
  const uint64_t shared = g_->draw_calls();
  g_->SetTextureFactor(0xFFFF0000);
  Rect(0, 0, 8, 8);
  g_->SetTextureFactor(0xFF00FF00);
  Rect(8, 0, 16, 8);
  EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(10, 2) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(g_->draw_calls() - shared, 1u);
}

// A round of quads alone finds their triangles listed from an earlier round; a fan of another
// count moves the batches after it off those places, and the next round of quads alone lists
// them again.
TEST_F(GlGraphicsTest, QuadsAfterAFanOfAnotherCountDrawWhereTheyLie) {
  const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  const TextureHandle red_texture = g_->CreateTexture(1, 1);
  const TextureHandle blue_texture = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(red_texture, 0, 0, 1, 1, red, 4));
  ASSERT_TRUE(g_->UpdateTexture(blue_texture, 0, 0, 1, 1, blue, 4));
  const ScreenVertex triangle[3] = {
      {15.5f, -0.5f, 0, 1, 0, 0}, {23.5f, -0.5f, 0, 1, 0, 0}, {15.5f, 7.5f, 0, 1, 0, 0}};
  // Red quads, the green triangle (no texture) between, blue quads of other states after it.
  auto frame = [&](bool with_triangle, int quads) {
    g_->Clear(0xFF000000, 1.0f);
    g_->SetTextureFactor(0xFFFFFFFF);
    g_->SetBlendEnabled(false);
    g_->BindTexture(red_texture);
    for (int i = 0; i < quads; ++i)
      Rect(0, static_cast<float>(8 * i), 8, static_cast<float>(8 * i + 8));
    if (with_triangle) {
      g_->BindTexture(0);
      g_->SetTextureFactor(0xFF00FF00);
      g_->DrawScreenFan(triangle, 3);
      g_->SetTextureFactor(0xFFFFFFFF);
    }
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->BindTexture(blue_texture);
    for (int i = 0; i < quads; ++i)
      Rect(32, static_cast<float>(8 * i), 40, static_cast<float>(8 * i + 8));
  };
  for (const auto& [with_triangle, quads] :
       {std::pair{false, 4}, {true, 4}, {false, 4}, {false, 6}, {true, 2}, {false, 6}}) {
    SCOPED_TRACE(testing::Message() << (with_triangle ? "with" : "without") << " the triangle, "
                                    << quads << " quads each");
    frame(with_triangle, quads);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        uint32_t want = 0;
        if (y < 8 * quads && x < 8) want = 0xFF0000;
        if (y < 8 * quads && x >= 32 && x < 40) want = 0x0000FF;
        if (with_triangle && x >= 16 && y < 8 && (x - 16) + y < 7) want = 0x00FF00;
        wrong += (pixels[static_cast<size_t>(y) * kSize + x] & 0xFFFFFF) != want ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(g_->Present());
  }
}

// A draw joins an earlier batch of its states past the batches between only where it touches
// none of their pixels: red, blue, red apart share one call for the reds; where each overlaps
// the one before, the three stay in their order.
TEST_F(GlGraphicsTest, DrawsApartShareACallPastOtherTexturesAndOverlappingOnesKeepTheirOrder) {
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t blue[4] = {0, 0, 255, 255};
  const TextureHandle r = g_->CreateTexture(1, 1), b = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(r, 0, 0, 1, 1, red, 4));
  ASSERT_TRUE(g_->UpdateTexture(b, 0, 0, 1, 1, blue, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  struct Probe {
    int x;
    uint32_t rgb;
  };
  const struct Case {
    const char* name;
    float x[3];  // red, blue, red; each 8 wide
    uint64_t calls;
    std::vector<Probe> probes;
  } cases[] = {
      {"apart", {0, 20, 40}, 2, {{4, 0xFF0000}, {24, 0x0000FF}, {44, 0xFF0000}}},
      {"each over the last", {0, 4, 8}, 3, {{2, 0xFF0000}, {6, 0x0000FF}, {10, 0xFF0000}}},
      {"a pixel apart", {0, 9, 18}, 2, {{8, 0}, {9, 0x0000FF}, {17, 0}, {18, 0xFF0000}}},
  };
  for (const Case& c : cases) {
    g_->Clear(0, 1.0f);
    const uint64_t before = g_->draw_calls();
    for (int i = 0; i < 3; ++i) {
      g_->BindTexture(i == 1 ? b : r);
      Rect(c.x[i], 0, c.x[i] + 8, 8);
    }
    for (const Probe& p : c.probes)
      EXPECT_EQ(Pixel(p.x, 4) & 0xFFFFFF, p.rgb) << c.name << " at " << p.x;
    EXPECT_EQ(g_->draw_calls() - before, c.calls) << c.name;
  }
}

// The observer is told of each call as it goes, with its queued texture, size and triangles,
// and of nothing once it is taken away.
TEST_F(GlGraphicsTest, ABatchObserverSeesEachCallWithItsTextureAndTriangles) {
  struct Seen {
    TextureHandle texture;
    int width, height;
    size_t indices, vertices;
  };
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int width, int height) override {
      seen.push_back(
          {batch.key().texture, width, height, batch.indices().size(), batch.vertex_count()});
    }
    std::vector<Seen> seen;
  };
  const TextureHandle small = g_->CreateTexture(4, 2);
  const TextureHandle large = g_->CreateTexture(16, 8);
  ASSERT_NE(small, 0u);
  ASSERT_NE(large, 0u);
  Recorder recorder;
  g_->SetBatchObserver(&recorder);
  g_->Clear(0, 1.0f);
  const uint64_t before = g_->draw_calls();
  g_->BindTexture(small);
  Rect(0, 0, 4, 4);
  Rect(4, 0, 8, 4);
  g_->BindTexture(large);
  Rect(0, 4, 4, 8);
  Pixel(0, 0);
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(g_->draw_calls() - before, 2u);
  EXPECT_EQ(recorder.seen[0].texture, small);
  EXPECT_EQ(recorder.seen[0].width, 4);
  EXPECT_EQ(recorder.seen[0].height, 2);
  EXPECT_EQ(recorder.seen[0].vertices, 8u);
  EXPECT_EQ(recorder.seen[0].indices, 12u);
  EXPECT_EQ(recorder.seen[1].texture, large);
  EXPECT_EQ(recorder.seen[1].width, 16);
  EXPECT_EQ(recorder.seen[1].indices, 6u);

  g_->SetBatchObserver(nullptr);
  Rect(4, 4, 8, 8);
  Pixel(0, 0);
  EXPECT_EQ(recorder.seen.size(), 2u);
}

// Each quad goes out through the constants set before it: the device's kept answer to whether
// they are the flat 2D ones is renewed when they change, turned, in perspective or flat again.
TEST_F(GlGraphicsTest, QuadsGoOutThroughTheConstantsSetBeforeThem) {
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int, int) override {
      const std::span<const uint16_t> indices = batch.indices();
      for (size_t i = 0; i + 5 < indices.size(); i += 6)
        for (uint16_t k = 0; k < 4; ++k) corners.push_back(batch.vertices()[indices[i] + k]);
    }
    std::vector<BatchVertex> corners;
  };
  // c2..c11 of the 2D projection of the target.
  const std::array<float, 40> flat = test::FlatProjection(kSize, kSize);
  float turned[40];
  std::copy(flat.begin(), flat.end(), turned);
  turned[8] = turned[13] = 0.8f;
  turned[9] = -0.6f;
  turned[12] = 0.6f;
  float perspective[40];
  std::copy(flat.begin(), flat.end(), perspective);
  perspective[36] = 0.01f;
  const float* sets[] = {flat.data(), turned, flat.data(), perspective, flat.data(), turned};
  const float unit[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  const float c0_c1[8] = {20.5f, 12, 9, 5, 0.5f, 0.5f, 1, 1};
  const BatchTarget target{kSize, kSize, 1};
  std::vector<BatchVertex> want;
  Recorder recorder;
  g_->SetBatchObserver(&recorder);
  g_->Clear(0, 1.0f);
  for (const float* c2_c11 : sets) {
    g_->SetVertexConstants(2, c2_c11, 10);
    g_->DrawQuad(0xFF808080u, c0_c1, unit);
    float c[48];
    std::copy(c0_c1, c0_c1 + 8, c);
    std::copy(c2_c11, c2_c11 + 40, c + 8);
    BatchVertex quad[4];
    QuadBatch::WriteQuad(quad, QuadCorners::Of(unit, c, target), 0xFF808080u);
    want.insert(want.end(), std::begin(quad), std::end(quad));
  }
  Pixel(0, 0);
  g_->SetBatchObserver(nullptr);
  ASSERT_EQ(recorder.corners.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(std::memcmp(&recorder.corners[i], &want[i], sizeof(BatchVertex)), 0)
        << "quad " << i / 4 << " corner " << i % 4;
}

// A state changed between two draws of one texture applies to the second draw only, however
// many draws were queued before it; set and put back, it leaves the draws in one call.
TEST_F(GlGraphicsTest, AStateChangedBetweenDrawsAppliesFromTheNextDraw) {
  struct Case {
    const char* name;
    void (*change)(GraphicsDevice& g, TextureHandle green);
    uint32_t second;  // the second draw's pixel; the first stays red
  };
  const Case cases[] = {
      {"another texture", [](GraphicsDevice& g, TextureHandle green) { g.BindTexture(green); },
       0x00FF00u},
      {"colour add",
       [](GraphicsDevice& g, TextureHandle) {
         g.SetTextureFactor(0xFF0000FFu);
         g.SetColorOp(TextureOp::kAdd);
       },
       0xFF00FFu},
      {"blend keeping the target",
       [](GraphicsDevice& g, TextureHandle) {
         g.SetBlendEnabled(true);
         g.SetBlendFunc(BlendFactor::kZero, BlendFactor::kOne);
       },
       0x000000u},
      {"depth test never passing",
       [](GraphicsDevice& g, TextureHandle) { g.SetDepth(true, true, CompareFunc::kNever); },
       0x000000u},
      {"alpha test never passing",
       [](GraphicsDevice& g, TextureHandle) { g.SetAlphaTest(true, CompareFunc::kNever, 0); },
       0x000000u},
  };
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t green[4] = {0, 255, 0, 255};
  for (const Case& c : cases) {
    const TextureHandle r = g_->CreateTexture(1, 1);
    const TextureHandle gr = g_->CreateTexture(1, 1);
    ASSERT_TRUE(g_->UpdateTexture(r, 0, 0, 1, 1, red, 4));
    ASSERT_TRUE(g_->UpdateTexture(gr, 0, 0, 1, 1, green, 4));
    g_->SetBlendEnabled(false);
    g_->SetColorOp(TextureOp::kModulate);
    g_->SetAlphaTest(false, CompareFunc::kAlways, 0);
    g_->SetDepth(false, false, CompareFunc::kLessEqual);
    g_->SetTextureFactor(0xFFFFFFFFu);
    g_->Clear(0, 1.0f);
    g_->BindTexture(r);
    for (int i = 0; i < 4; ++i) Rect(static_cast<float>(i), 0, static_cast<float>(i + 1), 8);
    c.change(*g_, gr);
    Rect(8, 0, 16, 8);
    EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0xFF0000u) << c.name;
    EXPECT_EQ(Pixel(10, 2) & 0xFFFFFF, c.second) << c.name;
    g_->DeleteTexture(r);
    g_->DeleteTexture(gr);
  }

  // Deleting the bound texture unbinds it: the next draw is the factor's colour alone.
  const TextureHandle t = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  g_->SetColorOp(TextureOp::kModulate);
  g_->SetAlphaTest(false, CompareFunc::kAlways, 0);
  g_->SetDepth(false, false, CompareFunc::kLessEqual);
  g_->SetTextureFactor(0xFF0000FFu);
  g_->Clear(0, 1.0f);
  g_->BindTexture(t);
  Rect(0, 0, 8, 8);
  g_->DeleteTexture(t);
  Rect(8, 0, 16, 8);
  EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0x000000u) << "red under a blue factor";
  EXPECT_EQ(Pixel(10, 2) & 0xFFFFFF, 0x0000FFu) << "no texture: the factor";

  const TextureHandle w = g_->CreateTexture(1, 1);
  const uint8_t white[4] = {255, 255, 255, 255};
  ASSERT_TRUE(g_->UpdateTexture(w, 0, 0, 1, 1, white, 4));
  g_->SetTextureFactor(0xFFFFFFFFu);
  g_->BindTexture(w);
  Pixel(0, 0);
  const uint64_t before = g_->draw_calls();
  Rect(0, 0, 8, 8);
  g_->SetBlendEnabled(true);
  g_->SetBlendEnabled(false);
  Rect(8, 0, 16, 8);
  Pixel(0, 0);
  EXPECT_EQ(g_->draw_calls() - before, 1u);
}

// New texels apply to the draws after the update only; a deleted texture's queued draws are
// still drawn.
TEST_F(GlGraphicsTest, TextureChangesWaitForTheDrawsQueuedBeforeThem) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t green[4] = {0, 255, 0, 255};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  g_->BindTexture(t);
  Rect(0, 0, 8, 8);
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, green, 4));
  Rect(8, 0, 16, 8);
  const TextureHandle gone = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(gone, 0, 0, 1, 1, red, 4));
  g_->BindTexture(gone);
  Rect(16, 0, 24, 8);
  g_->DeleteTexture(gone);
  EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(10, 2) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(Pixel(18, 2) & 0xFFFFFF, 0xFF0000u);
}

// Batches closed by a texture change wait for the frame's upload: a texture they read that is
// changed or deleted afterwards still gives them the texels they were drawn with.
TEST_F(GlGraphicsTest, QueuedBatchesKeepTheTexelsTheyWereDrawnWith) {
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t green[4] = {0, 255, 0, 255};
  const uint8_t blue[4] = {0, 0, 255, 255};
  const TextureHandle changed = g_->CreateTexture(1, 1);
  const TextureHandle other = g_->CreateTexture(1, 1);
  const TextureHandle gone = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(changed, 0, 0, 1, 1, red, 4));
  ASSERT_TRUE(g_->UpdateTexture(other, 0, 0, 1, 1, blue, 4));
  ASSERT_TRUE(g_->UpdateTexture(gone, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  g_->BindTexture(changed);
  Rect(0, 0, 8, 8);
  g_->BindTexture(gone);
  Rect(8, 0, 16, 8);
  g_->BindTexture(other);
  Rect(16, 0, 24, 8);  // the batches of `changed` and `gone` are closed, not drawn
  ASSERT_TRUE(g_->UpdateTexture(changed, 0, 0, 1, 1, green, 4));
  g_->DeleteTexture(gone);
  g_->BindTexture(changed);
  Rect(24, 0, 32, 8);
  EXPECT_EQ(Pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(10, 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Pixel(18, 2) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Pixel(26, 2) & 0xFFFFFF, 0x00FF00u);
}

// A frame of more vertices than 16-bit indices reach goes out in several uploads, each batch
// in its place: every pixel shows the texture of the last draw that covered it.
TEST_F(GlGraphicsTest, AFrameBeyondTheIndexRangeKeepsPaintersOrder) {
  const uint8_t colours[2][4] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
  TextureHandle textures[2];
  for (int i = 0; i < 2; ++i) {
    textures[i] = g_->CreateTexture(1, 1);
    ASSERT_TRUE(g_->UpdateTexture(textures[i], 0, 0, 1, 1, colours[i], 4));
  }
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  constexpr int kDraws = 18000;  // 72,000 vertices
  constexpr int kPixels = kSize * kSize;
  constexpr int kRun = 100;  // draws per texture before it changes
  const uint64_t before = g_->draw_calls();
  for (int i = 0; i < kDraws; ++i) {
    g_->BindTexture(textures[(i / kRun) % 2]);
    const float x = static_cast<float>(i % kSize), y = static_cast<float>((i / kSize) % kSize);
    Rect(x, y, x + 1, y + 1);
  }
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
  // One call a run of a texture at most, and one more where an upload ends inside a run.
  EXPECT_LE(g_->draw_calls() - before, static_cast<uint64_t>(kDraws / kRun + 2));
  for (const int pixel : {0, 1, 99, 100, 1500, 1632, 1633, 2047, 4095}) {
    int last = pixel;
    while (last + kPixels < kDraws) last += kPixels;
    const uint32_t expected = (last / kRun) % 2 == 0 ? 0xFF0000u : 0x0000FFu;
    EXPECT_EQ(pixels[static_cast<size_t>(pixel)] & 0xFFFFFF, expected) << "pixel " << pixel;
  }
}

// A frame whose batches wait for one upload gives the pixels of the same frame with each batch
// sent alone (a read-back after every draw): overlapping sprites, name boxes marking depth, text
// drawn only where depth is equal, boxes writing depth back, a texture changed mid-frame, scaled
// and added draws.
TEST_F(GlGraphicsTest, AQueuedFrameGivesThePixelsOfBatchesSentOneByOne) {
  auto texture = [&](uint8_t seed) {
    const TextureHandle t = g_->CreateTexture(4, 4);
    uint8_t texels[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
      texels[i * 4 + 0] = static_cast<uint8_t>(seed * 37 + i * 13);
      texels[i * 4 + 1] = static_cast<uint8_t>(seed * 71 + i * 29);
      texels[i * 4 + 2] = static_cast<uint8_t>(seed * 11 + i * 47);
      texels[i * 4 + 3] = (i + seed) % 3 == 0 ? 0 : (i % 2 == 0 ? 128 : 255);
    }
    EXPECT_TRUE(g_->UpdateTexture(t, 0, 0, 4, 4, texels, 16));
    return t;
  };
  const TextureHandle sprite = texture(1), box = texture(2), text = texture(3);
  std::vector<uint8_t> text_texels(4 * 4 * 4);
  for (size_t i = 0; i < text_texels.size(); ++i)
    text_texels[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : i * 17);
  auto frame = [&](bool each_alone) {
    ASSERT_TRUE(g_->UpdateTexture(text, 0, 0, 4, 4, text_texels.data(), 16));
    std::vector<uint32_t> ignored;
    auto sent = [&] {
      if (each_alone) g_->ReadPixels(0, 0, 1, 1, ignored);
    };
    auto quad = [&](float x, float y, float w, float h, float z) {
      const ScreenVertex v[4] = {{x - 0.5f, y - 0.5f, z, 1, 0, 0},
                                 {x + w - 0.5f, y - 0.5f, z, 1, 1, 0},
                                 {x + w - 0.5f, y + h - 0.5f, z, 1, 1, 1},
                                 {x - 0.5f, y + h - 0.5f, z, 1, 0, 1}};
      g_->DrawScreenFan(v, 4);
      sent();
    };
    g_->Clear(0xFF304050, 1.0f);
    g_->SetSampler(SamplerState{});
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
    for (int i = 0; i < 6; ++i) {
      const float x = static_cast<float>(i * 7);
      g_->SetDepth(false, false, CompareFunc::kLessEqual);
      g_->BindTexture(sprite);
      g_->SetTextureFactor(0xFFFFFFFF);
      quad(x, 4, 12, 20, 1.0f);
      g_->SetDepth(true, true, CompareFunc::kAlways);
      g_->BindTexture(box);
      g_->SetTextureFactor(0xC0A0FFA0);
      quad(x, 26, 16, 8, 0.0f);
      g_->SetDepth(true, true, CompareFunc::kEqual);
      g_->BindTexture(text);
      g_->SetTextureFactor(0xFFFFFFFF);
      quad(x - 3, 24, 22, 12, 0.0f);
      g_->SetDepth(true, true, CompareFunc::kAlways);
      g_->BindTexture(box);
      g_->SetTextureFactor(0x01000000);
      quad(x, 26, 16, 8, 1.0f);
      if (i == 3) {
        // Later text reads other texels; the text queued before (its batch closed by the
        // box) keeps the old ones.
        std::vector<uint8_t> red(4 * 4 * 4, 0);
        for (size_t t = 0; t < red.size(); t += 4) red[t] = red[t + 3] = 255;
        ASSERT_TRUE(g_->UpdateTexture(text, 0, 0, 4, 4, red.data(), 16));
      }
    }
    g_->SetDepth(false, false, CompareFunc::kLessEqual);
    g_->SetAlphaTest(false, CompareFunc::kAlways, 0);
    g_->SetBlendFunc(BlendFactor::kOne, BlendFactor::kOne);
    g_->BindTexture(sprite);
    g_->SetSampler({TextureFilter::kLinear, TextureFilter::kLinear, TextureAddress::kClamp,
                    TextureAddress::kClamp});
    g_->SetTextureFactor(0x80406080);
    quad(20, 40, 37, 21, 1.0f);  // scaled: filtered
    g_->SetBlendEnabled(false);
    g_->BindTexture(0);
    g_->SetTextureFactor(0xFF10E010);
    quad(50, 2, 6, 60, 1.0f);
  };
  std::vector<uint32_t> queued, one_by_one;
  uint64_t before = g_->draw_calls();
  frame(false);
  ASSERT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, queued));
  const uint64_t queued_calls = g_->draw_calls() - before;
  before = g_->draw_calls();
  frame(true);
  ASSERT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, one_by_one));
  const uint64_t one_by_one_calls = g_->draw_calls() - before;
  EXPECT_GT(one_by_one_calls, 20u) << "the frame is many batches";
  EXPECT_LT(queued_calls, one_by_one_calls) << "some draws joined batches past others";
  size_t differing = 0;
  for (size_t i = 0; i < queued.size(); ++i) differing += queued[i] != one_by_one[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  EXPECT_NE(std::count(queued.begin(), queued.end(), queued[0]),
            static_cast<std::ptrdiff_t>(queued.size()))
      << "the frame draws something";
}

// An opaque batch goes out without blending, so that the driver need not read its pixels, unless
// it is small and the draw before it blends: it then keeps blending (no switch of the blend
// state), which gives its texels as they are.
TEST(GlGraphicsBlendTest, ASmallOpaqueBatchAfterABlendingDrawKeepsBlending) {
  constexpr int kSide = 256;
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("gl", 0, 0, kSide, kSide, true));
  std::string error;
  std::unique_ptr<GraphicsDevice> g = window->CreateGraphics(kSide, kSide, &error);
  ASSERT_NE(g, nullptr) << error;
  const uint8_t half[16] = {255, 255, 255, 128, 255, 255, 255, 128,
                            255, 255, 255, 128, 255, 255, 255, 128};
  const uint8_t solid[16] = {10, 200, 30, 255, 10, 200, 30, 255,
                             10, 200, 30, 255, 10, 200, 30, 255};
  const TextureHandle translucent = g->CreateTexture(2, 2);
  const TextureHandle opaque = g->CreateTexture(2, 2);
  ASSERT_TRUE(g->UpdateTexture(translucent, 0, 0, 2, 2, half, 8));
  ASSERT_TRUE(g->UpdateTexture(opaque, 0, 0, 2, 2, solid, 8));
  const auto rect = [&](float x0, float y0, float x1, float y1) {
    const ScreenVertex v[4] = {{x0 - 0.5f, y0 - 0.5f, 0, 1, 0, 0},
                               {x1 - 0.5f, y0 - 0.5f, 0, 1, 1, 0},
                               {x1 - 0.5f, y1 - 0.5f, 0, 1, 1, 1},
                               {x0 - 0.5f, y1 - 0.5f, 0, 1, 0, 1}};
    g->DrawScreenFan(v, 4);
  };
  const struct {
    const char* what;
    float side;  // of the opaque rectangle
    bool blending;
  } cases[] = {{"small", 8, true}, {"large", 200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g->Clear(0xFF000000u, 1.0f);
    g->SetBlendEnabled(true);
    g->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g->SetTextureFactor(0xFFFFFFFFu);
    g->SetSampler({TextureFilter::kPoint, TextureFilter::kPoint, TextureAddress::kClamp,
                   TextureAddress::kClamp});
    g->BindTexture(translucent);
    rect(0, 0, 4, 4);
    g->BindTexture(opaque);
    rect(20, 20, 20 + c.side, 20 + c.side);
    std::vector<uint32_t> pixels;
    // The read-back sends both batches; the GL state stays as the last one left it.
    ASSERT_TRUE(g->ReadPixels(0, 0, kSide, kSide, pixels));
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blending);
    EXPECT_EQ(pixels[static_cast<size_t>(kSide) * 24 + 24], 0xFF0AC81Eu) << "the texel as it is";
    EXPECT_EQ(pixels[static_cast<size_t>(kSide) * 1 + 1], 0xFF808080u) << "the first blends";
  }
}

// Draws of opaque texels with their factor's alpha at 1 under source-alpha blending give the
// pixels blending gives: the same frame with a texel no draw reads made translucent (so that
// every batch blends) has the same pixels. A translucent texture still blends, also after a
// translucent block written into an opaque one.
TEST_F(GlGraphicsTest, OpaqueDrawsUnderAlphaBlendingGiveTheBlendedPixels) {
  constexpr int kW = 6, kH = 4;
  std::mt19937 random(7);
  auto texels = [&](uint8_t unread_alpha) {
    std::vector<uint8_t> t(kW * kH * 4);
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<uint8_t>(random());
    for (int i = 0; i < kW * kH; ++i) t[i * 4 + 3] = i % kW == kW - 1 ? unread_alpha : 255;
    return t;
  };
  std::vector<uint8_t> colours[3];
  for (auto& c : colours) c = texels(255);
  auto frame = [&](uint8_t unread_alpha) {
    TextureHandle t[3];
    for (int i = 0; i < 3; ++i) {
      t[i] = g_->CreateTexture(kW, kH);
      std::vector<uint8_t> own = colours[i];
      for (int j = kW - 1; j < kW * kH; j += kW) own[j * 4 + 3] = unread_alpha;
      EXPECT_TRUE(g_->UpdateTexture(t[i], 0, 0, kW, kH, own.data(), kW * 4));
    }
    g_->Clear(0xFF304050, 1.0f);
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
    const float u1 = 4.0f / kW;  // the last two columns are never read
    for (int i = 0; i < 24; ++i) {
      g_->BindTexture(t[i % 3]);
      g_->SetTextureFactor(i % 2 == 0 ? 0xFFFFFFFFu : 0xFFC08040u);
      const float x = static_cast<float>((i * 11) % 56), y = static_cast<float>((i * 7) % 56);
      if (i % 4 == 3) {
        // Scaled twice with the point filter: each texel two pixels.
        g_->SetSampler({TextureFilter::kPoint, TextureFilter::kPoint, TextureAddress::kClamp,
                        TextureAddress::kClamp});
        Rect(x, y, x + 8, y + 8, 0, u1);
      } else {
        g_->SetSampler(SamplerState{});
        Rect(x, y, x + 4, y + 4, 0, u1);
      }
    }
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
    for (const TextureHandle h : t) g_->DeleteTexture(h);
    return pixels;
  };
  const std::vector<uint32_t> opaque = frame(255), blended = frame(254);
  ASSERT_EQ(opaque.size(), blended.size());
  size_t differing = 0;
  for (size_t i = 0; i < opaque.size(); ++i) differing += opaque[i] != blended[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  EXPECT_NE(opaque[static_cast<size_t>(kSize) * 2 + 2], 0xFF304050u) << "the frame draws";

  // Half-transparent white over the clear blends; so does an opaque texture once a translucent
  // block is written into it.
  const TextureHandle t = g_->CreateTexture(2, 2);
  const uint8_t solid[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255};
  const uint8_t half[4] = {255, 255, 255, 128};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 2, 2, solid, 8));
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->SetSampler({TextureFilter::kPoint, TextureFilter::kPoint, TextureAddress::kClamp,
                  TextureAddress::kClamp});
  g_->Clear(0xFF000000, 1.0f);
  g_->BindTexture(t);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(0, 0), 0xFFFFFFFFu, "opaque white");
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, half, 4));
  g_->Clear(0xFF000000, 1.0f);
  g_->BindTexture(t);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(0, 0), 0xFF808080u, "the translucent texel blends");
  ExpectNear(Pixel(1, 1), 0xFFFFFFFFu, "the opaque texel beside it");
  g_->SetTextureFactor(0x80FFFFFF);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(1, 1), 0xFFFFFFFFu, "half white over white");
  g_->Clear(0xFF000000, 1.0f);
  Rect(0, 0, 2, 2);
  ExpectNear(Pixel(1, 1), 0xFF808080u, "a factor's alpha blends an opaque texel");
}

// A present of the frame presented last, with no texture or target changed between, draws
// nothing; any change of what the frame would show, or a window whose picture may be lost, draws
// it whole, and the frame after it is left alone again.
TEST_F(GlGraphicsTest, AFramePresentedAgainUnchangedIsNotDrawnAgain) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t green[4] = {0, 255, 0, 255};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  // The frame: a clear, two draws of one texture with their factors, at `x`.
  uint32_t clear = 0xFF000000u;
  float x = 0;
  auto frame = [&] {
    g_->Clear(clear, 1.0f);
    g_->BindTexture(t);
    g_->SetTextureFactor(0xFFFFFFFF);
    Rect(x, 0, x + 8, 8);
    g_->SetTextureFactor(0xFF808080);
    Rect(x + 8, 0, x + 16, 8);
  };
  // The calls of the frame drawn by `body` up to its present.
  auto present = [&](const std::function<void()>& body) {
    const uint64_t before = g_->draw_calls();
    body();
    EXPECT_TRUE(g_->Present());
    return g_->draw_calls() - before;
  };
  struct Case {
    const char* name;
    std::function<void()> change;  // between the frames
    std::function<void()> in_frame;
    bool drawn;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, [] {}, false},
      {"a texel of its texture", [&] { ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, green, 4)); },
       [] {}, true},
      {"a draw one pixel to the right", [&] { x += 1; }, [] {}, true},
      {"another clear colour", [&] { clear = 0xFF102030u; }, [] {}, true},
      {"a factor", [] {},
       [&] {
         g_->SetTextureFactor(0xFF404040);
         Rect(30, 30, 31, 31);
       },
       true},
      {"the window's picture lost", [] { WindowContentLost(); }, [] {}, true},
      {"a read-back in the frame", [] {}, [&] { EXPECT_NE(Pixel(2, 2), 0u); }, true},
      {"a new texture", [&] { g_->DeleteTexture(g_->CreateTexture(2, 2)); }, [] {}, true},
      {"a target drawn in the frame", [] {},
       [&] {
         const RenderTargetHandle rt = g_->CreateRenderTarget(4, 4);
         ASSERT_TRUE(g_->SetRenderTarget(rt));
         g_->Clear(0xFFFFFFFFu, 1.0f);
         ASSERT_TRUE(g_->SetRenderTarget(0));
         g_->DeleteRenderTarget(rt);
       },
       true},
  };
  // The first frame's present follows the texture's upload, so the one after it draws too.
  EXPECT_GT(present(frame), 0u);
  EXPECT_GT(present(frame), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(present(frame), 0u) << "the same frame again";
    c.change();
    EXPECT_EQ(present([&] {
                frame();
                c.in_frame();
              }) > 0,
              c.drawn);
    // The frame after draws once where the one before could not be kept (a read-back, a
    // target), then no more.
    present(frame);
    EXPECT_EQ(present(frame), 0u) << "settled again";
  }
}

// A frame of only a clear, with no vertex or index at all, is compared with the one on screen
// like any other: presented again it stays, and a new clear colour shows.
TEST_F(GlGraphicsTest, AFrameOfOnlyAClearPresentedAgainKeepsItsColour) {
  for (uint32_t colour : {0xFF204060u, 0xFF604020u}) {
    for (int frame = 0; frame < 3; ++frame) {
      g_->Clear(colour, 1.0f);
      EXPECT_TRUE(g_->Present());
    }
    g_->Clear(colour, 1.0f);
    ExpectNear(Pixel(3, 3), colour, "the cleared frame");
    EXPECT_TRUE(g_->Present());
  }
}

// A frame after one left undrawn still begins with its clear: the pixels of the draw before it
// are gone.
TEST_F(GlGraphicsTest, AFrameAfterAnUndrawnOneIsClearedFirst) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const uint8_t white[4] = {255, 255, 255, 255};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, white, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  for (int i = 0; i < 2; ++i) {
    g_->Clear(0xFF0000FFu, 1.0f);
    g_->BindTexture(t);
    Rect(0, 0, 8, 8);
    ASSERT_TRUE(g_->Present());
  }
  g_->Clear(0xFF0000FFu, 1.0f);
  g_->BindTexture(t);
  Rect(16, 16, 24, 24);
  ExpectNear(Pixel(4, 4), 0xFF0000FFu, "where the earlier frames drew");
  ExpectNear(Pixel(20, 20), 0xFFFFFFFFu, "this frame's draw");
  // A read-back after a present that drew nothing (a screenshot) draws the frame on screen
  // again and sees its pixels.
  // (The frame before was read back, so the second present keeps it and the third draws none.)
  for (int i = 0; i < 3; ++i) {
    g_->Clear(0xFF0000FFu, 1.0f);
    g_->BindTexture(t);
    Rect(16, 16, 24, 24);
    ASSERT_TRUE(g_->Present());
  }
  const uint64_t before = g_->draw_calls();
  ExpectNear(Pixel(20, 20), 0xFFFFFFFFu, "the frame on screen, read back");
  ExpectNear(Pixel(4, 4), 0xFF0000FFu, "its clear, read back");
  EXPECT_GT(g_->draw_calls(), before) << "drawn for the read-back";
  // Only cleared, nothing drawn: the read-back sees the clear.
  g_->Clear(0xFF00FF00u, 1.0f);
  ExpectNear(Pixel(20, 20), 0xFF00FF00u, "a clear alone");
}

TEST_F(GlGraphicsTest, RenderTargetKeepsTopRowFirstAndDrawsBackUpright) {
  const RenderTargetHandle rt = g_->CreateRenderTarget(4, 4);
  ASSERT_NE(rt, 0u);
  ASSERT_TRUE(g_->SetRenderTarget(rt));
  g_->SetBlendEnabled(false);
  g_->Clear(0xFF000000, 1.0f);
  g_->SetTextureFactor(0xFF00FF00);
  Rect(0, 0, 4, 1);  // the top row only
  std::vector<uint32_t> rows;
  ASSERT_TRUE(g_->ReadPixels(0, 0, 1, 4, rows));
  EXPECT_EQ(rows[0] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(rows[3] & 0xFFFFFF, 0u);

  ASSERT_TRUE(g_->SetRenderTarget(0));
  g_->Clear(0xFF000000, 1.0f);
  g_->BindTexture(g_->RenderTargetTexture(rt));
  g_->SetTextureFactor(0xFFFFFFFF);
  Rect(10, 10, 14, 14);
  EXPECT_EQ(Pixel(10, 10) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(Pixel(10, 13) & 0xFFFFFF, 0u);
  g_->DeleteRenderTarget(rt);
  EXPECT_FALSE(g_->SetRenderTarget(rt));
}

TEST_F(GlGraphicsTest, DepthTestKeepsTheNearerDraw) {
  g_->SetBlendEnabled(false);
  g_->SetDepth(true, true, CompareFunc::kLessEqual);
  g_->Clear(0xFF000000, 1.0f);
  const ScreenVertex near_v[4] = {{-0.5f, -0.5f, 0.2f, 1, 0, 0},
                                  {3.5f, -0.5f, 0.2f, 1, 0, 0},
                                  {3.5f, 3.5f, 0.2f, 1, 0, 0},
                                  {-0.5f, 3.5f, 0.2f, 1, 0, 0}};
  ScreenVertex far_v[4];
  std::copy(near_v, near_v + 4, far_v);
  for (ScreenVertex& v : far_v) v.z = 0.8f;
  g_->SetTextureFactor(0xFFFF0000);
  g_->DrawScreenFan(near_v, 4);
  g_->SetTextureFactor(0xFF00FF00);
  g_->DrawScreenFan(far_v, 4);
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
}

// Each target's last depth clear holds for its next depth-tested draw, whatever was drawn on
// other targets or without depth in between, and a later clear undoes the depth written before.
TEST_F(GlGraphicsTest, EachTargetsDepthClearHoldsForItsNextDepthTestedDraw) {
  const RenderTargetHandle rt = g_->CreateRenderTarget(8, 8);
  ASSERT_NE(rt, 0u);
  g_->SetBlendEnabled(false);
  ASSERT_TRUE(g_->SetRenderTarget(rt));
  g_->Clear(0xFF000000, 0.5f);
  g_->SetDepth(false, false, CompareFunc::kLessEqual);
  g_->SetTextureFactor(0xFF202020);
  Rect(0, 4, 8, 8);  // no depth: leaves the cleared depth as it was
  ASSERT_TRUE(g_->SetRenderTarget(0));
  g_->SetDepth(true, true, CompareFunc::kLessEqual);
  g_->Clear(0xFF000000, 1.0f);
  auto depth_rect = [&](float x0, float x1, float z, uint32_t factor) {
    const ScreenVertex v[4] = {{x0 - 0.5f, -0.5f, z, 1, 0, 0},
                               {x1 - 0.5f, -0.5f, z, 1, 0, 0},
                               {x1 - 0.5f, 3.5f, z, 1, 0, 0},
                               {x0 - 0.5f, 3.5f, z, 1, 0, 0}};
    g_->SetTextureFactor(factor);
    g_->DrawScreenFan(v, 4);
  };
  depth_rect(0, 8, 0.8f, 0xFFFF0000);
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0xFF0000u) << "the back buffer's own clear to 1";
  ASSERT_TRUE(g_->SetRenderTarget(rt));
  depth_rect(0, 4, 0.8f, 0xFF00FF00);  // behind the target's 0.5
  depth_rect(4, 8, 0.2f, 0xFF0000FF);  // in front of it
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0u);
  EXPECT_EQ(Pixel(5, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Pixel(1, 5) & 0xFFFFFF, 0x202020u);
  g_->Clear(0xFF000000, 1.0f);
  depth_rect(4, 8, 0.8f, 0xFF00FF00);  // behind the 0.2 written before, in front of the clear
  EXPECT_EQ(Pixel(5, 1) & 0xFFFFFF, 0x00FF00u);
  ASSERT_TRUE(g_->SetRenderTarget(0));
  g_->DeleteRenderTarget(rt);
}

TEST_F(GlGraphicsTest, CallsFromAnotherThreadAreRefused) {
  g_->Clear(0xFF0000FF, 1.0f);
  bool read = true;
  TextureHandle texture = 1;
  std::thread other([&] {
    g_->Clear(0xFFFF0000, 1.0f);
    std::vector<uint32_t> p;
    read = g_->ReadPixels(0, 0, 1, 1, p);
    texture = g_->CreateTexture(4, 4);
  });
  other.join();
  EXPECT_FALSE(read);
  EXPECT_EQ(texture, 0u);
  EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GlGraphicsTest, BlocksOutsideTexturesAndTargetsAreRefused) {
  const TextureHandle t = g_->CreateTexture(4, 4);
  std::vector<uint8_t> rgba(4 * 4 * 4, 0xFF);
  EXPECT_FALSE(g_->UpdateTexture(t, 1, 0, 4, 4, rgba.data(), 16));
  EXPECT_FALSE(g_->UpdateTexture(t, 0, 0, 4, 4, rgba.data(), 8));  // pitch shorter than a row
  EXPECT_FALSE(g_->UpdateTexture(t + 100, 0, 0, 1, 1, rgba.data(), 4));
  EXPECT_TRUE(g_->UpdateTexture(t, 0, 0, 4, 4, rgba.data(), 16));
  std::vector<uint32_t> p;
  EXPECT_FALSE(g_->ReadPixels(kSize - 1, 0, 2, 1, p));
  EXPECT_FALSE(g_->ReadPixels(-1, 0, 1, 1, p));
}

// A handle kept past its texture's deletion finds nothing, also once a new texture has taken
// the deleted one's place.
TEST_F(GlGraphicsTest, ADeletedTexturesHandleStaysDeadWhenItsPlaceIsTaken) {
  const TextureHandle old_handle = g_->CreateTexture(1, 1);
  ASSERT_NE(old_handle, 0u);
  g_->DeleteTexture(old_handle);
  const TextureHandle fresh = g_->CreateTexture(1, 1);
  ASSERT_NE(fresh, 0u);
  EXPECT_NE(fresh, old_handle);
  const uint8_t green[4] = {0, 255, 0, 255};
  EXPECT_FALSE(g_->UpdateTexture(old_handle, 0, 0, 1, 1, green, 4));
  ASSERT_TRUE(g_->UpdateTexture(fresh, 0, 0, 1, 1, green, 4));
  g_->SetBlendEnabled(false);
  g_->Clear(0xFF0000FF, 1.0f);
  g_->BindTexture(old_handle);  // binds nothing: the draw is the factor's white
  Rect(0, 0, 2, 2);
  EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  g_->BindTexture(fresh);
  Rect(0, 0, 2, 2);
  EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
  g_->DeleteTexture(old_handle);  // no effect on the texture in its place
  Rect(2, 0, 4, 2);
  EXPECT_EQ(Pixel(2, 0) & 0xFFFFFF, 0x00FF00u);
}

// Draws of one frame that each need other operations (an alpha test that matters, a factor
// colour, neither) give their own pixels, drawn one after another without a clear.
TEST_F(GlGraphicsTest, DrawsNeedingOtherOperationsInOneFrameKeepTheirOwnPixels) {
  const TextureHandle t = g_->CreateTexture(1, 1);
  const uint8_t texel[4] = {0x80, 0x40, 0x20, 0xFF};
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 1, 1, texel, 4));
  g_->BindTexture(t);
  g_->Clear(0xFF204060, 1.0f);
  // The alpha test matters here (one, one adds a colour of alpha 0): it is dropped.
  g_->SetBlendEnabled(true);
  g_->SetBlendFunc(BlendFactor::kOne, BlendFactor::kOne);
  g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
  g_->SetTextureFactor(0x00808080);
  Rect(0, 0, 2, 2);
  // The same without the test: added.
  g_->SetAlphaTest(false, CompareFunc::kAlways, 0);
  Rect(2, 0, 4, 2);
  // A white draw under the normal blend shows its texel.
  g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
  g_->SetTextureFactor(0xFFFFFFFF);
  Rect(4, 0, 6, 2);
  EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0x204060u) << "tested and dropped";
  // The factor halves the texel (0x40, 0x20, 0x10) and the target (0x20, 0x40, 0x60) is added.
  ExpectNear(Pixel(2, 0), 0xFF606070, "added without the test");
  ExpectNear(Pixel(4, 0), 0xFF804020, "white texel");
}

// A texture of `width` x `height` whose texels come from `seed`, alpha 0, 128 and 255 among them.
TextureHandle SeededTexture(GraphicsDevice& g, int width, int height, uint32_t seed) {
  const TextureHandle t = g.CreateTexture(width, height);
  std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < texels.size(); ++i) {
    x = x * 1103515245u + 12345u;
    texels[i] = static_cast<uint8_t>(x >> 16);
    if (i % 4 == 3) texels[i] = (x >> 8) % 5 == 0 ? 0 : (x >> 8) % 5 == 1 ? 128 : 255;
  }
  EXPECT_TRUE(g.UpdateTexture(t, 0, 0, width, height, texels.data(), width * 4));
  return t;
}

// A 4 x 120 texture of one RGBA texel value, taller than the rows a page starts with: making it
// grows its page. 0 when its texels could not be written.
TextureHandle TallTexture(GraphicsDevice& g, const uint8_t (&rgba)[4]) {
  std::vector<uint8_t> texels(4 * 120 * 4);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = rgba[i % 4];
  const TextureHandle t = g.CreateTexture(4, 120);
  return g.UpdateTexture(t, 0, 0, 4, 120, texels.data(), 16) ? t : 0;
}

// Pixels [x, x + w) x [y, y + h) reading u over [u0, u1] and v over [v0, v1].
void TexturedRect(GraphicsDevice& g, float x, float y, float w, float h, float u0, float u1,
                  float v0, float v1) {
  const ScreenVertex v[4] = {{x - 0.5f, y - 0.5f, 0, 1, u0, v0},
                             {x + w - 0.5f, y - 0.5f, 0, 1, u1, v0},
                             {x + w - 0.5f, y + h - 0.5f, 0, 1, u1, v1},
                             {x - 0.5f, y + h - 0.5f, 0, 1, u0, v1}};
  g.DrawScreenFan(v, 4);
}

// A large batch of white factors and many triangles after a coloured one is drawn by the program
// without the factor (its triangles and fragments then interpolate no colour); a small one, or a
// large one of a few triangles, keeps the program in use. The pixels are the same every way.
TEST(GlGraphicsProgramTest, ALargeWhiteBatchGoesWithoutTheFactorProgramAndKeepsItsPixels) {
  constexpr int kSide = 256, kTexels = 64, kScale = 3, kPiece = 24;
  constexpr float kLeft = 32;
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("gl", 0, 0, kSide, kSide, true));
  std::string error;
  std::unique_ptr<GraphicsDevice> g = window->CreateGraphics(kSide, kSide, &error);
  ASSERT_NE(g, nullptr) << error;
  const TextureHandle picture = SeededTexture(*g, kTexels, kTexels, 5);
  // Opaque, so that drawing it again leaves its pixels as they were.
  const TextureHandle mark = g->CreateTexture(4, 4);
  std::vector<uint8_t> solid(4 * 4 * 4, 255);
  for (size_t i = 0; i < solid.size(); i += 4) solid[i] = static_cast<uint8_t>(i * 5);
  ASSERT_TRUE(g->UpdateTexture(mark, 0, 0, 4, 4, solid.data(), 16));
  g->SetBlendEnabled(true);
  g->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
  g->SetSampler({TextureFilter::kPoint, TextureFilter::kPoint, TextureAddress::kClamp,
                 TextureAddress::kClamp});
  const auto program = [] {
    GLint id = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    return id;
  };
  const auto coloured = [&] {
    g->BindTexture(mark);
    g->SetTextureFactor(0xFF80C040u);
    TexturedRect(*g, 0, 0, 4, 4, 0, 1, 0, 1);
    g->BindTexture(picture);
    g->SetTextureFactor(0xFFFFFFFFu);
  };
  constexpr uint32_t kClear = 0xFF203040u;
  std::vector<uint32_t> pixels;
  g->Clear(kClear, 1.0f);
  coloured();
  ASSERT_TRUE(g->ReadPixels(0, 0, 1, 1, pixels));
  const GLint with_factor = program();

  // Three screen pixels a texel, so that every pixel centre lies well inside its texel; the
  // rectangle as 8 x 8 pieces, each drawn where `piece` says.
  constexpr int kPieces = kTexels * kScale / kPiece;
  constexpr float kStep = 1.0f / kPieces;
  const auto pieces = [&](const std::function<void()>& piece_done) {
    for (int row = 0; row < kPieces; ++row) {
      for (int col = 0; col < kPieces; ++col) {
        TexturedRect(*g, kLeft + static_cast<float>(col * kPiece),
                     kLeft + static_cast<float>(row * kPiece), kPiece, kPiece,
                     static_cast<float>(col) * kStep, static_cast<float>(col + 1) * kStep,
                     static_cast<float>(row) * kStep, static_cast<float>(row + 1) * kStep);
        piece_done();
      }
    }
  };
  g->Clear(kClear, 1.0f);
  coloured();
  pieces([] {});
  std::vector<uint32_t> batched;
  ASSERT_TRUE(g->ReadPixels(0, 0, kSide, kSide, batched));
  EXPECT_NE(program(), with_factor) << "the large white batch of many triangles left it out";

  g->Clear(kClear, 1.0f);
  coloured();
  constexpr float kWhole = kTexels * kScale;
  TexturedRect(*g, kLeft, kLeft, kWhole, kWhole, 0, 1, 0, 1);
  std::vector<uint32_t> one_quad;
  ASSERT_TRUE(g->ReadPixels(0, 0, kSide, kSide, one_quad));
  EXPECT_EQ(program(), with_factor) << "one large quad keeps the program in use";

  g->Clear(kClear, 1.0f);
  coloured();
  pieces([&] {
    ASSERT_TRUE(g->ReadPixels(0, 0, 1, 1, pixels));
    EXPECT_EQ(program(), with_factor) << "a small white batch keeps the program in use";
    coloured();
  });
  std::vector<uint32_t> one_by_one;
  ASSERT_TRUE(g->ReadPixels(0, 0, kSide, kSide, one_by_one));
  for (const std::vector<uint32_t>* other : {&one_quad, &one_by_one}) {
    ASSERT_EQ(batched.size(), other->size());
    size_t differing = 0;
    for (size_t i = 0; i < batched.size(); ++i) differing += batched[i] != (*other)[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
  }
  const size_t inside = static_cast<size_t>(kSide) * 100 + 100;
  EXPECT_NE(batched[inside], kClear) << "the rectangle is drawn";
  EXPECT_NE(batched[inside], batched[inside + kScale]) << "its texels differ";
}

// A rectangle drawn texel for pixel that reaches past the target's edges goes to the driver cut
// to the target, so that no triangle needs the driver's clipping; its pixels are those of the
// same rectangle drawn inside the target, and none beyond it is drawn. One wholly outside is
// sent empty. A small texture (in a page) and a large one (of its own), white and coloured, on
// the back buffer and on a target (kept top row first).
TEST_F(GlGraphicsTest, RectanglesPastTheEdgesGoOutCutToTheTargetWithTheirPixels) {
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int, int) override {
      const std::span<const BatchVertex> all = batch.vertices();
      for (const uint16_t index : batch.indices()) {
        const BatchVertex& v = all[index];
        if (std::fabs(v.x) > v.w || std::fabs(v.y) > v.w) ++outside;
      }
    }
    size_t outside = 0;
  };
  constexpr int kW = 16, kH = 12, kLargeW = 160, kAt = 24;
  const TextureHandle small = SeededTexture(*g_, kW, kH, 3);
  const TextureHandle large = SeededTexture(*g_, kLargeW, kH, 4);
  const RenderTargetHandle target = g_->CreateRenderTarget(kSize, kSize);
  ASSERT_NE(target, 0u);
  RenderTargetHandle drawn_to = 0;
  constexpr uint32_t kClear = 0xFF203040u;
  // A kW x kH rectangle of the texture's first texels with its top left at (x, y).
  const auto frame = [&](TextureHandle t, int width, uint32_t factor, int x, int y) {
    EXPECT_TRUE(g_->SetRenderTarget(drawn_to));
    g_->Clear(kClear, 1.0f);
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->SetSampler(SamplerState{});
    g_->SetTextureFactor(factor);
    g_->BindTexture(t);
    TexturedRect(*g_, static_cast<float>(x), static_cast<float>(y), kW, kH, 0,
                 static_cast<float>(kW) / static_cast<float>(width), 0, 1);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
    return pixels;
  };
  const struct {
    const char* what;
    int x, y;
  } places[] = {{"left", -5, 10},           {"right", 56, 20},    {"top", 20, -7},
                {"bottom", 30, 58},         {"top left", -3, -4}, {"bottom right", 60, 61},
                {"wholly outside", -80, 10}};
  for (const RenderTargetHandle to : {RenderTargetHandle{0}, target}) {
    drawn_to = to;
    for (const TextureHandle t : {small, large}) {
      const int width = t == small ? kW : kLargeW;
      for (const uint32_t factor : {0xFFFFFFFFu, 0xFFC08040u}) {
        const std::vector<uint32_t> inside = frame(t, width, factor, kAt, kAt);
        ASSERT_EQ(inside.size(), static_cast<size_t>(kSize * kSize));
        EXPECT_GT(
            std::count_if(inside.begin(), inside.end(), [](uint32_t p) { return p != kClear; }),
            kW * kH / 2)
            << "the rectangle shows";
        for (const auto& place : places) {
          SCOPED_TRACE(std::string(place.what) + (t == small ? ", small" : ", large") +
                       (to == 0 ? "" : ", on a target"));
          Recorder recorder;
          g_->SetBatchObserver(&recorder);
          const std::vector<uint32_t> cut = frame(t, width, factor, place.x, place.y);
          g_->SetBatchObserver(nullptr);
          EXPECT_EQ(recorder.outside, 0u) << "every corner inside the target";
          ASSERT_EQ(cut.size(), inside.size());
          size_t differing = 0;
          for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
              const int dx = x - place.x, dy = y - place.y;
              const bool in_rect = dx >= 0 && dy >= 0 && dx < kW && dy < kH;
              const uint32_t expected =
                  in_rect ? inside[static_cast<size_t>(kAt + dy) * kSize + kAt + dx] : kClear;
              if (cut[static_cast<size_t>(y) * kSize + x] != expected) ++differing;
            }
          }
          EXPECT_EQ(differing, 0u);
        }
      }
    }
  }
  EXPECT_TRUE(g_->SetRenderTarget(0));
  g_->DeleteRenderTarget(target);

  // Drawn scaled through the linear filter, a cut would move the filter's weights: the driver
  // clips it.
  Recorder recorder;
  g_->SetBatchObserver(&recorder);
  g_->Clear(kClear, 1.0f);
  g_->BindTexture(small);
  TexturedRect(*g_, -8, 10, kW * 2, kH * 2, 0, 1, 0, 1);
  std::vector<uint32_t> pixels;
  EXPECT_TRUE(g_->ReadPixels(0, 0, 1, 1, pixels));
  g_->SetBatchObserver(nullptr);
  EXPECT_GT(recorder.outside, 0u) << "the scaled rectangle goes as it was drawn";
}

// Small textures drawn texel for pixel share one call whatever their order, each showing its
// own texels; a texture changed between its draws gives each draw the texels it had then.
TEST_F(GlGraphicsTest, SmallTexturesDrawnTexelForPixelShareACall) {
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t blue[4] = {0, 0, 255, 255};
  std::vector<TextureHandle> solid;
  for (int i = 0; i < 6; ++i) {
    solid.push_back(g_->CreateTexture(3 + i, 2 + i));
    const std::vector<uint8_t> texels(static_cast<size_t>(3 + i) * (2 + i) * 4,
                                      static_cast<uint8_t>(40 * i + 20));
    ASSERT_TRUE(g_->UpdateTexture(solid.back(), 0, 0, 3 + i, 2 + i, texels.data(), (3 + i) * 4));
  }
  const TextureHandle changed = g_->CreateTexture(1, 1);
  ASSERT_TRUE(g_->UpdateTexture(changed, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  Pixel(0, 0);
  const uint64_t before = g_->draw_calls();
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 6; ++i) {
      g_->BindTexture(solid[static_cast<size_t>(round == 0 ? i : 5 - i)]);
      const int k = round == 0 ? i : 5 - i;
      // The second round mirrored.
      TexturedRect(*g_, static_cast<float>(10 * k), static_cast<float>(20 * round),
                   static_cast<float>(3 + k), static_cast<float>(2 + k), round == 0 ? 0.0f : 1.0f,
                   round == 0 ? 1.0f : 0.0f, 0, 1);
    }
  }
  g_->BindTexture(changed);
  TexturedRect(*g_, 0, 50, 1, 1, 0, 1, 0, 1);
  EXPECT_EQ(Pixel(0, 50) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(g_->draw_calls() - before, 1u) << "thirteen draws of seven textures";
  TexturedRect(*g_, 2, 50, 1, 1, 0, 1, 0, 1);
  ASSERT_TRUE(g_->UpdateTexture(changed, 0, 0, 1, 1, blue, 4));
  TexturedRect(*g_, 4, 50, 1, 1, 0, 1, 0, 1);
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 6; ++k) {
      const uint32_t c = static_cast<uint32_t>(40 * k + 20);
      EXPECT_EQ(Pixel(10 * k + 2, 20 * round + 1) & 0xFFFFFF, 0x010101u * c) << "texture " << k;
    }
  EXPECT_EQ(Pixel(2, 50) & 0xFFFFFF, 0xFF0000u) << "drawn before the change";
  EXPECT_EQ(Pixel(4, 50) & 0xFFFFFF, 0x0000FFu);
}

// A frame of image quads sent as plain ones gives the batches (vertices to the bit, textures,
// which batches map their texels one to one, the calls) and the pixels of the same quads sent
// as ordinary ones: plain quads whole at their own size, mirrored and blended, of small textures
// that share a page and of a larger one that filters, and quads sent as plain that are not
// (half a pixel off, scaled, part of the texture, under a zoomed projection).
TEST_F(GlGraphicsTest, PlainQuadsGiveTheBatchesAndPixelsOfOrdinaryOnes) {
  struct Batch {
    TextureHandle texture;
    bool one_to_one, white;
    std::vector<BatchVertex> vertices;
  };
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int, int) override {
      Batch b{batch.key().texture, batch.queued_one_to_one(), batch.white(), {}};
      const std::span<const uint16_t> indices = batch.indices();
      for (size_t i = 0; i + 5 < indices.size(); i += 6)
        for (uint16_t k = 0; k < 4; ++k) b.vertices.push_back(batch.vertices()[indices[i] + k]);
      seen.push_back(std::move(b));
    }
    std::vector<Batch> seen;
  };
  // c2..c11 of the 2D projection of the target, and of a zoomed one.
  const std::array<float, 40> flat = test::FlatProjection(kSize, kSize);
  float zoomed[40];
  std::copy(flat.begin(), flat.end(), zoomed);
  zoomed[24] = 4.0f / kSize;
  zoomed[29] = -4.0f / kSize;
  const TextureHandle textures[] = {SeededTexture(*g_, 3, 2, 1),   SeededTexture(*g_, 5, 4, 2),
                                    SeededTexture(*g_, 20, 12, 3), SeededTexture(*g_, 33, 17, 4),
                                    SeededTexture(*g_, 24, 10, 5), SeededTexture(*g_, 6, 5, 6),
                                    SeededTexture(*g_, 21, 11, 7)};
  const int sizes[][2] = {{3, 2}, {5, 4}, {20, 12}, {33, 17}, {24, 10}, {6, 5}, {21, 11}};
  const float unit[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  const auto frame = [&](bool plain, Recorder& recorder) {
    g_->SetBatchObserver(&recorder);
    g_->Clear(0xFF102030u, 1.0f);
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    for (int pass = 0; pass < 2; ++pass) {
      g_->SetVertexConstants(2, pass == 0 ? flat.data() : zoomed, 10);
      for (size_t t = 0; t < std::size(textures); ++t) {
        g_->BindTexture(textures[t]);
        const auto tw = static_cast<float>(sizes[t][0]), th = static_cast<float>(sizes[t][1]);
        const float x = static_cast<float>(3 + 7 * t), y = static_cast<float>(2 + 9 * t);
        // Whole, mirrored, half a pixel off, scaled, part of the texture.
        const float quads[][8] = {{x + tw / 2, y + th / 2, tw, th, 0.5f, 0.5f, 1, 1},
                                  {x + 30 + tw / 2, y + th / 2, -tw, th, 0.5f, 0.5f, 1, 1},
                                  {x + 0.5f + tw / 2, y + 20 + th / 2, tw, th, 0.5f, 0.5f, 1, 1},
                                  {x + tw, y + 30 + th, 2 * tw, 2 * th, 0.5f, 0.5f, 1, 1},
                                  {x + tw / 4, y + 40 + th / 2, tw / 2, th, 0.25f, 0.5f, 0.5f, 1}};
        // The first three textures drawn plain alone (the small ones then stay in their page),
        // the fourth every way, under either projection, the fifth half a pixel off alone, the
        // last two (a small one and a filtered one) whole under the zoomed projection alone.
        if ((t < 5 && t != 3 && pass == 1) || (t >= 5 && pass == 0)) continue;
        for (const auto& q : quads) {
          const auto kind = &q - quads;
          if ((t < 3 && kind >= 2) || (t == 4 && kind != 2) || (t >= 5 && kind != 0)) continue;
          const uint32_t factor = t % 2 == 0 ? 0xFFFFFFFFu : 0xC0FF8040u;
          if (plain) {
            g_->DrawPlainQuad(factor, q, unit);
          } else {
            g_->DrawQuad(factor, q, unit);
          }
        }
      }
    }
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
    g_->SetBatchObserver(nullptr);
    return pixels;
  };
  // The first frame places the small textures in their page; from the second on every frame
  // draws alike.
  Recorder first, ordinary, plain;
  frame(false, first);
  const uint64_t before = g_->draw_calls();
  const std::vector<uint32_t> want = frame(false, ordinary);
  const uint64_t ordinary_calls = g_->draw_calls() - before;
  const std::vector<uint32_t> got = frame(true, plain);
  EXPECT_EQ(g_->draw_calls() - before - ordinary_calls, ordinary_calls);
  EXPECT_EQ(got, want);
  ASSERT_EQ(plain.seen.size(), ordinary.seen.size());
  int one_to_one = 0;
  for (size_t i = 0; i < ordinary.seen.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "batch " << i);
    const Batch& a = ordinary.seen[i];
    const Batch& b = plain.seen[i];
    EXPECT_EQ(b.texture, a.texture);
    EXPECT_EQ(b.one_to_one, a.one_to_one);
    EXPECT_EQ(b.white, a.white);
    ASSERT_EQ(b.vertices.size(), a.vertices.size());
    EXPECT_EQ(
        std::memcmp(b.vertices.data(), a.vertices.data(), a.vertices.size() * sizeof(BatchVertex)),
        0);
    one_to_one += a.one_to_one ? 1 : 0;
  }
  // The frame has batches either way, so both answers are compared.
  EXPECT_GT(one_to_one, 0);
  EXPECT_LT(one_to_one, static_cast<int>(ordinary.seen.size()));
}

// A text line's quads sent in one call go out as each quad after its own factor would: the same
// calls with the same vertices (each quad's factor in its own, in the order drawn), the same
// pixels and the factor of the last quad left set; sent as rectangles, as their corners. The
// quads overlap, so their order counts; a texture drawn texel for pixel and one drawn scaled
// take both of the placing paths (a rectangle drawn texel for pixel is taken so from its own
// numbers, with the answer the corners give).
TEST_F(GlGraphicsTest, ScreenFansInOneCallDrawAsEachFanAfterItsFactor) {
  struct Batch {
    BatchKey key;
    bool one_to_one;
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
  };
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int, int) override {
      Batch b{batch.key(),
              batch.queued_one_to_one(),
              {},
              {batch.indices().begin(), batch.indices().end()}};
      for (const BatchVertex& v : batch.vertices())
        b.vertices.insert(b.vertices.end(), {v.x, v.y, v.z, v.w, v.u, v.v, v.r, v.g, v.b, v.a});
      seen.push_back(std::move(b));
    }
    std::vector<Batch> seen;
  };
  const TextureHandle small = SeededTexture(*g_, 16, 8, 3);
  const TextureHandle scaled = SeededTexture(*g_, 8, 8, 5);
  constexpr int kQuads = 12;
  std::vector<ScreenQuad> rects;
  std::vector<ScreenVertex> corners;
  std::vector<uint32_t> factors;
  for (int i = 0; i < kQuads; ++i) {
    // Each quad overlaps the one before it by half; every third reads part of its texture.
    const float x = 4.0f * i, y = 3.0f * (i % 5);
    const float w = i % 3 == 0 ? 16.0f : 13.0f;
    rects.push_back(i % 3 == 2 ? ScreenQuad{x, y, w, 8, 0.125f, 0.25f, 0.75f, 0.5f, 0.25f}
                               : ScreenQuad{x, y, w, 8, 0, 0, 1, 1, 0});
    corners.resize(corners.size() + 4);
    ScreenQuadCorners(rects.back(), corners.data() + corners.size() - 4);
    factors.push_back(0x40302010u * static_cast<uint32_t>(i + 1) | 0x80000000u);
  }
  ASSERT_EQ(corners[4].x, 3.5f);
  ASSERT_EQ(corners[6].y, 10.5f);
  enum class Sent { kApart, kFans, kRects };
  const auto draw = [&](Sent sent, std::vector<uint32_t>& pixels) {
    Recorder recorder;
    g_->SetBatchObserver(&recorder);
    g_->SetBlendEnabled(true);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    g_->SetTextureFactor(0xFFFFFFFF);
    g_->Clear(0xFF203040, 1.0f);
    for (const TextureHandle texture : {small, scaled}) {
      g_->BindTexture(texture);
      if (sent == Sent::kFans) {
        g_->DrawScreenFans(corners.data(), factors.data(), kQuads);
      } else if (sent == Sent::kRects) {
        g_->DrawScreenRects(rects.data(), factors.data(), kQuads);
      } else {
        for (int i = 0; i < kQuads; ++i) {
          g_->SetTextureFactor(factors[static_cast<size_t>(i)]);
          g_->DrawScreenFan(corners.data() + 4 * i, 4);
        }
      }
      EXPECT_EQ(g_->state().texture_factor, factors.back());
    }
    EXPECT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, pixels));
    g_->SetBatchObserver(nullptr);
    return recorder.seen;
  };
  std::vector<uint32_t> apart_pixels;
  // A texture's first draws move it into or out of a shared page: both sides start from a
  // device that drew the scene once already.
  draw(Sent::kApart, apart_pixels);
  const std::vector<Batch> apart = draw(Sent::kApart, apart_pixels);
  ASSERT_FALSE(apart.empty());
  for (const Sent sent : {Sent::kFans, Sent::kRects}) {
    SCOPED_TRACE(sent == Sent::kFans ? "fans" : "rectangles");
    std::vector<uint32_t> together_pixels;
    const std::vector<Batch> together = draw(sent, together_pixels);
    ASSERT_EQ(together.size(), apart.size());
    for (size_t i = 0; i < apart.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(together[i].key, apart[i].key);
      EXPECT_EQ(together[i].one_to_one, apart[i].one_to_one);
      EXPECT_EQ(together[i].vertices, apart[i].vertices);
      EXPECT_EQ(together[i].indices, apart[i].indices);
    }
    EXPECT_EQ(together_pixels, apart_pixels);
  }
}

// A page that grows for a texture made mid-frame keeps its texels, and the draws queued before
// still read what they were drawn with.
TEST_F(GlGraphicsTest, APageGrownForANewTextureKeepsItsTexelsAndItsQueuedDraws) {
  const uint8_t red[4] = {255, 0, 0, 255};
  const TextureHandle first = g_->CreateTexture(2, 2);
  ASSERT_TRUE(g_->UpdateTexture(first, 0, 0, 1, 1, red, 4));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0, 1.0f);
  g_->BindTexture(first);
  TexturedRect(*g_, 0, 0, 2, 2, 0, 1, 0, 1);
  // Its page grows.
  const TextureHandle blue = TallTexture(*g_, {0, 0, 255, 255});
  ASSERT_NE(blue, 0u);
  g_->BindTexture(blue);
  TexturedRect(*g_, 10, 0, 4, 60, 0, 1, 0, 0.5f);
  g_->BindTexture(first);
  TexturedRect(*g_, 20, 0, 2, 2, 0, 1, 0, 1);
  EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "queued before the page grew";
  EXPECT_EQ(Pixel(1, 1) & 0xFFFFFF, 0u);
  EXPECT_EQ(Pixel(20, 0) & 0xFFFFFF, 0xFF0000u) << "drawn after";
  EXPECT_EQ(Pixel(21, 1) & 0xFFFFFF, 0u);
  for (const int y : {0, 30, 59}) EXPECT_EQ(Pixel(12, y) & 0xFFFFFF, 0x0000FFu) << "row " << y;
}

// Quads of one texture in a row read it as they should while what its page's quads depend on
// changes between them: their states, the page's size (for a texture made while it stays
// bound), its leaving the page for a scaled quad.
TEST_F(GlGraphicsTest, QuadsOfOneTextureInARowFollowWhatChangesBetweenThem) {
  // Red, green over blue, white.
  const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  const TextureHandle t = g_->CreateTexture(2, 2);
  ASSERT_TRUE(g_->UpdateTexture(t, 0, 0, 2, 2, texels, 8));
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0xFF404040, 1.0f);
  g_->BindTexture(t);
  TexturedRect(*g_, 0, 0, 2, 2, 0, 1, 0, 1);
  g_->SetBlendEnabled(true);
  g_->SetBlendFunc(BlendFactor::kOne, BlendFactor::kOne);
  TexturedRect(*g_, 4, 0, 2, 2, 0, 1, 0, 1);
  g_->SetBlendEnabled(false);
  // Its page grows.
  ASSERT_NE(TallTexture(*g_, {0, 0, 0, 0}), 0u);
  TexturedRect(*g_, 8, 0, 2, 2, 0, 1, 0, 1);
  // Scaled, it leaves its page; one to one again, it is drawn from its own texture.
  TexturedRect(*g_, 12, 0, 4, 4, 0, 1, 0, 1);
  TexturedRect(*g_, 20, 0, 2, 2, 0, 1, 0, 1);
  const uint32_t plain[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  const uint32_t added[4] = {0xFF4040, 0x40FF40, 0x4040FF, 0xFFFFFF};
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2, y = i / 2;
    EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, plain[i]) << "first, texel " << i;
    EXPECT_EQ(Pixel(4 + x, y) & 0xFFFFFF, added[i]) << "blended, texel " << i;
    EXPECT_EQ(Pixel(8 + x, y) & 0xFFFFFF, plain[i]) << "after the page grew, texel " << i;
    EXPECT_EQ(Pixel(20 + x, y) & 0xFFFFFF, plain[i]) << "out of its page, texel " << i;
  }
}

// A texture made where a deleted one was starts blank, as every new texture does.
TEST_F(GlGraphicsTest, ATextureInADeletedOnesPlaceStartsBlank) {
  const TextureHandle gone = SeededTexture(*g_, 8, 8, 3);
  g_->DeleteTexture(gone);
  const TextureHandle blank = g_->CreateTexture(8, 8);
  g_->SetBlendEnabled(false);
  g_->SetTextureFactor(0xFFFFFFFF);
  g_->Clear(0xFFFFFFFF, 1.0f);
  g_->BindTexture(blank);
  TexturedRect(*g_, 0, 0, 8, 8, 0, 1, 0, 1);
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(g_->ReadPixels(0, 0, 8, 8, pixels));
  EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(),
                          [](uint32_t argb) { return (argb & 0xFFFFFF) == 0; }),
            64);
}

// A frame of small textures drawn every way (texel for pixel, mirrored, halves of them, scaled
// and filtered, repeated past their edges, blended) gives the pixels of the same frame where
// every texture has one of its own, the first time and again once the scaled ones left their
// pages; a texture made in between still reads its own texels.
TEST_F(GlGraphicsTest, SharedPagesGiveThePixelsOfTexturesOfTheirOwn) {
  struct Draw {
    size_t texture;
    float x, y, w, h, u0, u1, v0, v1;
    bool linear, wrap, blend;
  };
  constexpr int kTextures = 24;
  std::mt19937 random(11);
  std::vector<std::pair<int, int>> sizes;
  for (int i = 0; i < kTextures; ++i)
    sizes.emplace_back(1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 20));
  std::vector<Draw> draws;
  for (int i = 0; i < 120; ++i) {
    Draw d{};
    d.texture = random() % kTextures;
    const auto [tw, th] = sizes[d.texture];
    d.x = static_cast<float>(random() % 50);
    d.y = static_cast<float>(random() % 50);
    d.blend = random() % 2 == 0;
    d.linear = random() % 2 == 0;
    switch (random() % 5) {
      case 0:
      case 1:  // texel for pixel
        d.w = static_cast<float>(tw), d.h = static_cast<float>(th), d.u0 = 0, d.u1 = 1, d.v0 = 0,
        d.v1 = 1;
        break;
      case 2:  // mirrored, and the lower half of the texture (whole texels)
        d.w = static_cast<float>(tw), d.h = static_cast<float>(th - th / 2);
        d.u0 = 1, d.u1 = 0, d.v0 = static_cast<float>(th / 2) / static_cast<float>(th), d.v1 = 1;
        break;
      case 3:  // scaled
        d.w = static_cast<float>(tw) * 1.7f + 1, d.h = static_cast<float>(th) * 0.6f + 1;
        d.u0 = 0, d.u1 = 1, d.v0 = 0, d.v1 = 1;
        break;
      default:  // repeated past the edges
        d.w = static_cast<float>(2 * tw), d.h = static_cast<float>(th), d.u0 = -0.5f, d.u1 = 1.5f,
        d.v0 = 0, d.v1 = 1;
        d.wrap = true;
        break;
    }
    draws.push_back(d);
  }
  auto frame = [&](GraphicsDevice& g, std::vector<TextureHandle>& textures) {
    if (textures.empty())
      for (int i = 0; i < kTextures; ++i)
        textures.push_back(SeededTexture(g, sizes[static_cast<size_t>(i)].first,
                                         sizes[static_cast<size_t>(i)].second,
                                         static_cast<uint32_t>(i)));
    g.Clear(0xFF336699, 1.0f);
    g.SetTextureFactor(0xFFFFFFFF);
    g.SetAlphaTest(true, CompareFunc::kNotEqual, 0);
    g.SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    for (const Draw& d : draws) {
      const TextureFilter f = d.linear ? TextureFilter::kLinear : TextureFilter::kPoint;
      const TextureAddress a = d.wrap ? TextureAddress::kWrap : TextureAddress::kMirror;
      g.SetSampler({f, f, a, a});
      g.SetBlendEnabled(d.blend);
      g.BindTexture(textures[d.texture]);
      TexturedRect(g, d.x, d.y, d.w, d.h, d.u0, d.u1, d.v0, d.v1);
    }
    // Made after some textures left their pages: it may take a place one of them had.
    const TextureHandle late = SeededTexture(g, 5, 4, 99);
    g.BindTexture(late);
    g.SetBlendEnabled(false);
    TexturedRect(g, 58, 58, 5, 4, 0, 1, 0, 1);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(g.ReadPixels(0, 0, kSize, kSize, pixels));
    g.DeleteTexture(late);
    return pixels;
  };
  std::vector<TextureHandle> paged_textures;
  const std::vector<uint32_t> first = frame(*g_, paged_textures);
  const std::vector<uint32_t> again = frame(*g_, paged_textures);
  g_.reset();
  const PlatformSettings kept = GetPlatformSettings();
  PlatformSettings own = kept;
  own.texture_page_max_side = 0;
  SetPlatformSettings(own);
  std::string error;
  g_ = window_->CreateGraphics(kSize, kSize, &error);
  SetPlatformSettings(kept);
  ASSERT_NE(g_, nullptr) << error;
  std::vector<TextureHandle> own_textures;
  const std::vector<uint32_t> expected = frame(*g_, own_textures);
  ASSERT_EQ(first.size(), expected.size());
  size_t first_differing = 0, again_differing = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    first_differing += first[i] != expected[i] ? 1 : 0;
    again_differing += again[i] != expected[i] ? 1 : 0;
  }
  EXPECT_EQ(first_differing, 0u);
  EXPECT_EQ(again_differing, 0u);
  EXPECT_GT(std::set<uint32_t>(expected.begin(), expected.end()).size(), 50u)
      << "the frame shows many texels";
}

// Boxes of a texture white throughout, drawn between the quads of a texture that keeps a white
// block (a name plate's box and its text), go out with those quads in one call and give the
// pixels they give from their own texture: stretched, filtered, repeated, any factor. Where
// the states differ, the block was overwritten or the texture holds none, each keeps its call.
TEST_F(GlGraphicsTest, WhiteBoxesGoOutWithATexturesQuadsThroughItsWhiteBlock) {
  constexpr int kPage = 160;  // more than a shared page takes: a texture of its own
  const std::vector<uint8_t> white_texels(5 * 4 * 4, 255);
  const std::vector<uint8_t> white3(3 * 3 * 4, 255);
  struct Frame {
    std::vector<uint32_t> pixels;
    uint64_t calls = 0;
  };
  enum class Block { kWritten, kPlainTexels, kOverwritten };
  const auto frame = [&](Block block, bool box_blend_differs) {
    const TextureHandle page = SeededTexture(*g_, kPage, kPage, 7);
    const TextureHandle white = g_->CreateTexture(5, 4);
    EXPECT_TRUE(g_->UpdateTexture(white, 0, 0, 5, 4, white_texels.data(), 20));
    // The same texels either way: only the block's mark differs.
    if (block == Block::kPlainTexels) {
      EXPECT_TRUE(g_->UpdateTexture(page, 0, kPage - 3, 3, 3, white3.data(), 12));
    } else {
      EXPECT_TRUE(g_->WriteWhiteBlock(page, 0, kPage - 3));
    }
    if (block == Block::kOverwritten) {
      const uint8_t red[4] = {255, 0, 0, 255};
      EXPECT_TRUE(g_->UpdateTexture(page, 1, kPage - 2, 1, 1, red, 4));
    }
    g_->Clear(0xFF204060, 1.0f);
    g_->SetAlphaTest(true, CompareFunc::kNotEqual, 0);
    g_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
    const uint64_t before = g_->draw_calls();
    constexpr uint32_t kFactors[] = {0x96000000u, 0xC83232FFu, 0xFFFFFFFFu, 0x00FFFFFFu};
    for (int i = 0; i < 8; ++i) {
      const float x = static_cast<float>(i * 7), y = static_cast<float>((i * 11) % 40);
      const bool linear = i % 2 == 0;
      const TextureFilter f = linear ? TextureFilter::kLinear : TextureFilter::kPoint;
      g_->SetSampler({f, f, i % 3 == 0 ? TextureAddress::kWrap : TextureAddress::kClamp,
                      TextureAddress::kMirror});
      g_->SetBlendEnabled(!(box_blend_differs && i % 2 == 1));
      g_->SetTextureFactor(kFactors[i % 4]);
      g_->BindTexture(white);
      // Stretched past its size, repeated past its edges for some.
      TexturedRect(*g_, x, y, 23, 15, i % 3 == 0 ? -0.5f : 0, i % 3 == 0 ? 1.5f : 1, 0, 1);
      g_->SetBlendEnabled(true);
      g_->SetSampler({TextureFilter::kLinear, TextureFilter::kLinear, TextureAddress::kClamp,
                      TextureAddress::kClamp});
      g_->SetTextureFactor(0xFFFFFFFFu);
      g_->BindTexture(page);
      const float u = static_cast<float>(i * 13) / kPage, v = static_cast<float>(i * 5) / kPage;
      TexturedRect(*g_, x + 3, y + 4, 16, 9, u, u + 16.0f / kPage, v, v + 9.0f / kPage);
    }
    Frame out;
    EXPECT_TRUE(g_->ReadPixels(0, 0, kSize, kSize, out.pixels));
    out.calls = g_->draw_calls() - before;
    g_->DeleteTexture(page);
    g_->DeleteTexture(white);
    return out;
  };
  const Frame apart = frame(Block::kPlainTexels, false);
  const Frame joined = frame(Block::kWritten, false);
  EXPECT_EQ(joined.pixels, apart.pixels);
  // The first box comes before any quad of the page: it alone keeps a call of its own.
  EXPECT_EQ(joined.calls, 2u);
  EXPECT_GT(apart.calls, 8u);
  EXPECT_GT(std::set<uint32_t>(apart.pixels.begin(), apart.pixels.end()).size(), 20u)
      << "the frame shows boxes and texels";

  const Frame overwritten = frame(Block::kOverwritten, false);
  EXPECT_GT(overwritten.calls, 8u);
  const Frame other_states_apart = frame(Block::kPlainTexels, true);
  const Frame other_states = frame(Block::kWritten, true);
  EXPECT_EQ(other_states.pixels, other_states_apart.pixels);
  EXPECT_GT(other_states.calls, 8u);
}

// A white block is written only inside the texture; a texture of no white texels draws its
// own even when a block is near.
TEST_F(GlGraphicsTest, AWhiteBlockOutsideTheTextureIsRefused) {
  const TextureHandle page = g_->CreateTexture(160, 160);
  EXPECT_FALSE(g_->WriteWhiteBlock(page, 158, 0));
  EXPECT_FALSE(g_->WriteWhiteBlock(page, -1, 0));
  EXPECT_FALSE(g_->WriteWhiteBlock(page + 1000, 0, 0));
  EXPECT_TRUE(g_->WriteWhiteBlock(page, 157, 157));
  g_->DeleteTexture(page);
}

// Each start draws through programs the driver linked on an earlier one: none is compiled once
// the cache has them, a damaged one is built again, and the pixels stay the same throughout.
class GlProgramCacheTest : public test::ScratchDirTest {
 protected:
  static constexpr const char* kFile = "UserData/gl_programs.bin";

  // The programs compiled by one device drawing a textured quad under a coloured and a white
  // factor, and an untextured one, with its pixels in `pixels`.
  uint32_t DrawOnce(std::vector<uint32_t>& pixels) {
    LockedPlatformState()->gl_programs_compiled = 0;
    std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
    EXPECT_TRUE(window && window->Create("gl", 0, 0, kSize, kSize, true));
    if (!window) return 0;
    std::string error;
    std::unique_ptr<GraphicsDevice> g = window->CreateGraphics(kSize, kSize, &error);
    EXPECT_NE(g, nullptr) << error;
    if (!g) return 0;
    const TextureHandle t = g->CreateTexture(1, 1);
    const uint8_t texel[4] = {0x80, 0x40, 0xF0, 0xFF};
    EXPECT_TRUE(g->UpdateTexture(t, 0, 0, 1, 1, texel, 4));
    g->Clear(0xFF000000, 1.0f);
    g->SetBlendEnabled(false);
    const auto rect = [&](float x0, float x1) {
      const ScreenVertex v[4] = {{x0 - 0.5f, -0.5f, 0, 1, 0, 0},
                                 {x1 - 0.5f, -0.5f, 0, 1, 1, 0},
                                 {x1 - 0.5f, 3.5f, 0, 1, 1, 1},
                                 {x0 - 0.5f, 3.5f, 0, 1, 0, 1}};
      g->DrawScreenFan(v, 4);
    };
    g->BindTexture(t);
    g->SetTextureFactor(0xFF8080FF);
    rect(0, 4);
    g->SetTextureFactor(0xFFFFFFFF);
    rect(4, 8);
    g->BindTexture(0);
    g->SetTextureFactor(0xFF20C040);
    rect(8, 12);
    EXPECT_TRUE(g->ReadPixels(0, 0, 12, 1, pixels));
    return LockedPlatformState()->gl_programs_compiled;
  }

  std::vector<ProgramBinaryCache::Entry> CachedEntries(uint64_t& key) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(kFile);
    if (!bytes || bytes->size() < 16) return {};
    key = 0;
    for (int i = 7; i >= 0; --i) key = (key << 8) | (*bytes)[8 + i];
    std::string why;
    std::optional<std::vector<ProgramBinaryCache::Entry>> entries =
        ProgramBinaryCache::Parse(*bytes, key, &why);
    EXPECT_TRUE(entries) << why;
    return entries ? *entries : std::vector<ProgramBinaryCache::Entry>{};
  }
};

TEST_F(GlProgramCacheTest, ALaterDeviceLinksItsProgramsFromTheCache) {
  std::vector<uint32_t> without;
  EXPECT_GT(DrawOnce(without), 0u);
  EXPECT_FALSE(std::filesystem::exists(kFile)) << "no UserData folder, no file";

  std::filesystem::create_directory("UserData");
  std::vector<uint32_t> first;
  const uint32_t compiled = DrawOnce(first);
  EXPECT_GE(compiled, 2u) << "the textured and the untextured variant";
  EXPECT_EQ(first, without);
  uint64_t key = 0;
  EXPECT_EQ(CachedEntries(key).size(), compiled);

  std::vector<uint32_t> second;
  EXPECT_EQ(DrawOnce(second), 0u);
  EXPECT_EQ(second, first);
}

TEST_F(GlProgramCacheTest, AProgramTheDriverRefusesIsBuiltAgainAndRewritten) {
  std::filesystem::create_directory("UserData");
  std::vector<uint32_t> first;
  DrawOnce(first);
  uint64_t key = 0;
  std::vector<ProgramBinaryCache::Entry> entries = CachedEntries(key);
  ASSERT_GE(entries.size(), 2u);
  // Well-formed for our file, nonsense for the driver.
  entries[1].blob.assign(entries[1].blob.size(), 0x5A);
  ASSERT_TRUE(WriteFileAtomic(kFile, ProgramBinaryCache::Serialize(key, entries)));

  std::vector<uint32_t> second;
  EXPECT_EQ(DrawOnce(second), 1u);
  EXPECT_EQ(second, first);
  std::vector<uint32_t> third;
  EXPECT_EQ(DrawOnce(third), 0u) << "the refused program was written back";
  EXPECT_EQ(third, first);
}

TEST(RecordingGraphics, RecordsDrawsWithTheirStateAndCountsChanges) {
  RecordingGraphics g(100, 50);
  g.SetTextureFactor(0x12345678);
  const float c0[4] = {1, 2, 3, 4};
  g.SetVertexConstants(0, c0, 1);
  const float quad[12] = {};
  g.DrawQuadFan(quad);
  EXPECT_EQ(g.state_changes(), 2);
  ASSERT_EQ(g.calls().size(), 1u);
  EXPECT_EQ(g.calls()[0].state.texture_factor, 0x12345678u);
  EXPECT_EQ(g.calls()[0].constants[2], 3.0f);
  std::vector<uint32_t> p;
  EXPECT_FALSE(g.ReadPixels(0, 0, 1, 1, p));
}

// An image draw's one call leaves the device as the three calls it stands for do.
TEST(RecordingGraphics, OneQuadCallDrawsAsFactorConstantsAndFanDo) {
  const float c[8] = {10, 20, 64, 32, 0.5f, 0.5f, 1, 1};
  const float xyz[12] = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0};
  const float c2[4] = {7, 7, 7, 7};
  RecordingGraphics apart(100, 50);
  RecordingGraphics together(100, 50);
  for (RecordingGraphics* g : {&apart, &together}) g->SetVertexConstants(2, c2, 1);
  apart.SetTextureFactor(0x80FF0000);
  apart.SetVertexConstants(0, c, 2);
  apart.DrawQuadFan(xyz);
  together.DrawQuad(0x80FF0000, c, xyz);
  ASSERT_EQ(apart.calls().size(), 1u);
  ASSERT_EQ(together.calls().size(), 1u);
  EXPECT_EQ(together.calls()[0].state, apart.calls()[0].state);
  EXPECT_EQ(together.calls()[0].constants, apart.calls()[0].constants);
  EXPECT_EQ(together.calls()[0].vertices, apart.calls()[0].vertices);
  EXPECT_EQ(together.state(), apart.state());
}

// A text line's quads in one call record as each quad after its own factor does, off the owner
// thread too (refused once, drawing nothing).
TEST(RecordingGraphics, ScreenFansInOneCallRecordAsEachFanAfterItsFactor) {
  const ScreenVertex corners[8] = {{0, 0, 0, 1, 0, 0},         {8, 0, 0, 1, 1, 0},
                                   {8, 8, 0, 1, 1, 1},         {0, 8, 0, 1, 0, 1},
                                   {4, 2, 0.5f, 1, 0, 0},      {12, 2, 0.5f, 1, 0.5f, 0},
                                   {12, 10, 0.5f, 1, 0.5f, 1}, {4, 10, 0.5f, 1, 0, 1}};
  const uint32_t factors[2] = {0x80FF0000u, 0xFF00FF00u};
  RecordingGraphics apart(100, 50);
  RecordingGraphics together(100, 50);
  for (int i = 0; i < 2; ++i) {
    apart.SetTextureFactor(factors[i]);
    apart.DrawScreenFan(corners + 4 * i, 4);
  }
  together.DrawScreenFans(corners, factors, 2);
  ASSERT_EQ(apart.calls().size(), 2u);
  ASSERT_EQ(together.calls().size(), apart.calls().size());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(together.calls()[i].kind, RecordingGraphics::CallKind::kScreenFan);
    EXPECT_EQ(together.calls()[i].state, apart.calls()[i].state);
    EXPECT_EQ(together.calls()[i].state.texture_factor, factors[i]);
    EXPECT_EQ(together.calls()[i].vertices, apart.calls()[i].vertices);
  }
  EXPECT_EQ(together.state_changes(), apart.state_changes());
  EXPECT_EQ(together.state(), apart.state());
  std::thread([&] { together.DrawScreenFans(corners, factors, 2); }).join();
  EXPECT_EQ(together.calls().size(), 2u);
}

// Rectangles sent in one call record as the fans of their corners, each after its factor, on a
// device that draws them the default way.
TEST(RecordingGraphics, ScreenRectsRecordAsTheFansOfTheirCorners) {
  const ScreenQuad rects[2] = {{0, 0, 8, 8, 0, 0, 1, 1, 0},
                               {4.25f, 2, 8, 6, 0.5f, 0.25f, 0.5f, 0.75f, 0.5f}};
  ScreenVertex corners[8];
  ScreenQuadCorners(rects[0], corners);
  ScreenQuadCorners(rects[1], corners + 4);
  EXPECT_EQ(corners[5].x, 11.75f);
  EXPECT_EQ(corners[6].v, 1.0f);
  const uint32_t factors[2] = {0x80FF0000u, 0xFF00FF00u};
  RecordingGraphics fans(100, 50);
  RecordingGraphics sent(100, 50);
  fans.DrawScreenFans(corners, factors, 2);
  sent.DrawScreenRects(rects, factors, 2);
  ASSERT_EQ(sent.calls().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(sent.calls()[i].kind, RecordingGraphics::CallKind::kScreenFan);
    EXPECT_EQ(sent.calls()[i].state, fans.calls()[i].state);
    EXPECT_EQ(sent.calls()[i].vertices, fans.calls()[i].vertices);
  }
  EXPECT_EQ(sent.state(), fans.state());
}

// The start-up loads the driver through the display-mode probe and lets the probe go once the
// main window exists; the window's device must keep drawing whichever goes first.
TEST(GlDriverLoadTest, WindowDrawsWhenTheLoadingProbeGoesBeforeOrAfterIt) {
  for (const bool probe_goes_first : {false, true}) {
    SCOPED_TRACE(probe_goes_first ? "probe released before the window" : "window made first");
    auto probe = CreateSdlWindow();
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->LoadGraphicsDriver());
    ASSERT_TRUE(probe->LoadGraphicsDriver());  // a second call keeps one load
    auto window = CreateSdlWindow();
    ASSERT_NE(window, nullptr);
    if (probe_goes_first) probe.reset();
    ASSERT_TRUE(window->Create("gl", 0, 0, kSize, kSize, true));
    probe.reset();
    std::string error;
    auto g = window->CreateGraphics(kSize, kSize, &error);
    ASSERT_NE(g, nullptr) << error;
    g->Clear(0xFF336699, 1.0f);
    std::vector<uint32_t> p;
    ASSERT_TRUE(g->ReadPixels(kSize / 2, kSize / 2, 1, 1, p));
    ASSERT_EQ(p.size(), 1u);
    ExpectNear(p[0], 0xFF336699, "cleared pixel");
    g.reset();
    window.reset();
  }
}

}  // namespace
}  // namespace vaelmoor
