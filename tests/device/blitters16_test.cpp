#include "device/blitters16.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vaelmoor {
namespace {

// A destination with a frame of guard pixels around it, so that any write outside the
// declared rectangle shows up.
struct GuardedSurface {
  static constexpr int kGuard = 8;
  static constexpr uint16_t kGuardValue = 0xDEAD;
  int w, h;
  std::vector<uint16_t> store;
  GuardedSurface(int width, int height, uint16_t fill)
      : w(width), h(height), store((width + 2 * kGuard) * (height + 2 * kGuard), kGuardValue) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) at(x, y) = fill;
  }
  // Rows of the inner surface are w pixels apart, as the blitters expect, so the inner
  // surface lives in its own vector and the guard is the vector's neighbours.
  uint16_t& at(int x, int y) { return inner()[y * w + x]; }
  uint16_t* inner() { return store.data() + kGuard * (w + 2 * kGuard); }
  bool GuardIntact() {
    const int innerCount = w * h;
    uint16_t* first = inner();
    for (uint16_t* p = store.data(); p < first; ++p)
      if (*p != kGuardValue) return false;
    for (uint16_t* p = first + innerCount; p < store.data() + store.size(); ++p)
      if (*p != kGuardValue) return false;
    return true;
  }
};

std::vector<uint16_t> Numbered(int w, int h, uint16_t base = 1) {
  std::vector<uint16_t> v(w * h);
  for (int i = 0; i < w * h; ++i) v[i] = static_cast<uint16_t>(base + i);
  return v;
}

TEST(PackTest, KnownColours) {
  struct Case {
    int r, g, b;
    uint16_t p555, p565;
  };
  const Case cases[] = {
      {0, 0, 0, 0x0000, 0x0000},   {255, 0, 255, 0x7C1F, 0xF81F}, {255, 255, 255, 0x7FFF, 0xFFFF},
      {8, 4, 8, 0x0401, 0x0821},   {7, 3, 7, 0x0000, 0x0000},     {0, 252, 0, 0x03E0, 0x07E0},
      {0, 248, 0, 0x03E0, 0x07C0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackRGB555(c.r, c.g, c.b), c.p555) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(PackRGB565(c.r, c.g, c.b), c.p565) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(PackTest, HalfAndQuarterBlends) {
  // White 0x7FFF over black: per channel 31 -> 15 (half), 31/2 + 31/4 = 22 (three quarters).
  EXPECT_EQ(HalveRGB555(0x7FFF), 0x3DEF);
  EXPECT_EQ(BlendHalfRGB555(0x7FFF, 0x0000), 0x3DEF);
  EXPECT_EQ(BlendHalfRGB555(0x7FFF, 0x7FFF), (30 << 10) | (30 << 5) | 30);
  EXPECT_EQ(BlendQuarterRGB555(0x7FFF, 0x0000), (22 << 10) | (22 << 5) | 22);
  EXPECT_EQ(BlendQuarterRGB555(0x0000, 0x7FFF), (7 << 10) | (7 << 5) | 7);
  // Channels do not bleed into their neighbours.
  EXPECT_EQ(BlendHalfRGB555(0x001F, 0x001F), 30);
  EXPECT_EQ(BlendQuarterRGB555(0x03E0, 0x0000), 22 << 5);
}

TEST(PixelTest, SetAndGetBounds) {
  std::vector<uint16_t> buf(4 * 3, 7);
  EXPECT_EQ(SetPixel16(3, 2, buf.data(), 4, 3, 0x1234), 1);
  EXPECT_EQ(buf[2 * 4 + 3], 0x1234);
  const std::vector<uint16_t> before = buf;
  struct Case {
    int x, y;
  };
  for (Case c : {Case{4, 0}, Case{0, 3}, Case{-1, 0}, Case{0, -1}}) {
    EXPECT_EQ(SetPixel16(c.x, c.y, buf.data(), 4, 3, 1), 0);
  }
  EXPECT_EQ(SetPixel16(0, 0, nullptr, 4, 3, 1), 0);
  EXPECT_EQ(buf, before);

  // Index (top + y) * width + left + x; right and bottom play no part.
  EXPECT_EQ(GetPixel16(buf.data(), 4, 3, 1, 1, 0, 0, 2, 1), 0x1234);
  EXPECT_EQ(GetPixel16(buf.data(), 4, 3, 0, 0, 0, 0, -1, 0), 0);
  EXPECT_EQ(GetPixel16(buf.data(), 4, 3, 0, 0, 0, 0, 0, 3), 0);
  EXPECT_EQ(GetPixel16(buf.data(), 4, 3, 0, 0, 0, 0, 3, 2), 0x1234);
  EXPECT_EQ(GetPixel16(nullptr, 4, 3, 0, 0, 0, 0, 0, 0), 0);
}

TEST(ConvertTest, Bgr24RowsSkipTheirPadding) {
  // 3 pixels wide: 9 bytes of pixels then 3 bytes of padding per row.
  std::vector<uint8_t> src = {
      0,   0,   255, 0, 255, 0, 255, 0, 0, 0xAA, 0xAA, 0xAA,  // red, green, blue, padding
      255, 255, 255, 0, 0,   0, 8,   4, 8, 0xAA, 0xAA, 0xAA,
  };
  std::vector<uint16_t> out(6, 0x5555);
  EXPECT_EQ(ConvertBGR24To565(out.data(), src.data(), 3, 2), 1);
  EXPECT_EQ(out, (std::vector<uint16_t>{0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x0821}));
  EXPECT_EQ(ConvertBGR24To555(out.data(), src.data(), 3, 2), 1);
  EXPECT_EQ(out, (std::vector<uint16_t>{0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x0401}));

  // 4 pixels wide: 12 bytes per row, no padding.
  std::vector<uint8_t> four = {0,   0, 255, 0,   0, 255, 0,   0, 255, 0,   0, 255,
                               255, 0, 0,   255, 0, 0,   255, 0, 0,   255, 0, 0};
  std::vector<uint16_t> out4(8);
  ConvertBGR24To565(out4.data(), four.data(), 4, 2);
  EXPECT_EQ(out4, (std::vector<uint16_t>{0xF800, 0xF800, 0xF800, 0xF800, 0x001F, 0x001F, 0x001F,
                                         0x001F}));
}

TEST(ConvertTest, Rgb555To565DropsTheTopBit) {
  std::vector<uint16_t> src = {0x7FFF, 0xFFFF, 0x7C00, 0x03E0, 0x001F, 0x8000};
  std::vector<uint16_t> out(src.size());
  EXPECT_EQ(Convert555To565(out.data(), src.data(), 3, 2), 1);
  EXPECT_EQ(out, (std::vector<uint16_t>{0xFFDF, 0xFFDF, 0xF800, 0x07C0, 0x001F, 0x0000}));
}

TEST(ConvertTest, FlipVertical) {
  std::vector<uint16_t> one = Numbered(3, 1);
  const auto oneBefore = one;
  EXPECT_EQ(FlipVertical16(one.data(), 3, 1), 1);
  EXPECT_EQ(one, oneBefore);

  std::vector<uint16_t> three = Numbered(2, 3);  // rows {1,2} {3,4} {5,6}
  EXPECT_EQ(FlipVertical16(three.data(), 2, 3), 1);
  EXPECT_EQ(three, (std::vector<uint16_t>{5, 6, 3, 4, 1, 2}));

  std::vector<uint16_t> four = Numbered(1, 4);
  FlipVertical16(four.data(), 1, 4);
  EXPECT_EQ(four, (std::vector<uint16_t>{4, 3, 2, 1}));
}

TEST(Blit16Test, ClipsAgainstTheDestination) {
  struct Case {
    int x, y;
    int result;
    int drawn;  // pixels changed in a 4 x 4 destination by a 3 x 3 source
  };
  const Case cases[] = {
      {0, 0, 1, 9},  {2, 2, 1, 4}, {-2, 0, 1, 3}, {0, -2, 1, 3}, {-3, 0, 1, 0},
      {0, -3, 1, 0}, {4, 0, 0, 0}, {0, 4, 0, 0},  {-4, 0, 0, 0}, {3, 3, 1, 1},
  };
  const std::vector<uint16_t> src = Numbered(3, 3);
  for (const Case& c : cases) {
    GuardedSurface dst(4, 4, 0x7777);
    EXPECT_EQ(Blit16(dst.inner(), 3, 4, 4, src.data(), 3, 3, c.x, c.y, 0), c.result)
        << c.x << "," << c.y;
    int drawn = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        if (dst.at(x, y) == 0x7777) continue;
        ++drawn;
        // Every drawn pixel is the source pixel that belongs there.
        EXPECT_EQ(dst.at(x, y), src[(y - c.y) * 3 + (x - c.x)]);
      }
    EXPECT_EQ(drawn, c.drawn) << c.x << "," << c.y;
    EXPECT_TRUE(dst.GuardIntact());
  }
}

TEST(Blit16Test, KeyIsAPackedColourReference) {
  std::vector<uint16_t> src = {0x0000, 0xF81F, 0x1234, 0x0000};
  std::vector<uint16_t> dst(4, 0x4444);
  EXPECT_EQ(Blit16(dst.data(), 4, 4, 1, src.data(), 4, 1, 0, 0, 0), 1);
  EXPECT_EQ(dst, (std::vector<uint16_t>{0x4444, 0xF81F, 0x1234, 0x4444}));

  std::fill(dst.begin(), dst.end(), 0x4444);
  Blit16(dst.data(), 4, 4, 1, src.data(), 4, 1, 0, 0, 0x00FF00FF);  // magenta -> 0xF81F
  EXPECT_EQ(dst, (std::vector<uint16_t>{0x0000, 0x4444, 0x1234, 0x0000}));

  std::vector<uint16_t> zeros(4, 0);
  std::fill(dst.begin(), dst.end(), 0x4444);
  Blit16(dst.data(), 4, 4, 1, zeros.data(), 4, 1, 0, 0, 0);
  EXPECT_EQ(dst, std::vector<uint16_t>(4, 0x4444));
}

TEST(Blit16Test, TopClipStepsByTheSourcePitch) {
  // A 2 x 5 image inside rows 6 pixels apart; drawn at y = -3 it starts with row 3.
  const int pitch = 6;
  std::vector<uint16_t> src(pitch * 5, 0x0000);
  for (int r = 0; r < 5; ++r) {
    src[r * pitch] = static_cast<uint16_t>(0x100 + r);
    src[r * pitch + 1] = static_cast<uint16_t>(0x200 + r);
    src[r * pitch + 2] = 0xBAD;  // outside the image width
  }
  std::vector<uint16_t> dst(3 * 3, 0x7777);
  EXPECT_EQ(Blit16(dst.data(), pitch, 3, 3, src.data(), 2, 5, 0, -3, 0), 1);
  EXPECT_EQ(dst, (std::vector<uint16_t>{0x103, 0x203, 0x7777, 0x104, 0x204, 0x7777, 0x7777, 0x7777,
                                        0x7777}));
}

TEST(Blit16Test, SourceRowsNeverReachPastThePitch) {
  // A width larger than the row distance is cut to the row distance: the last row of a
  // 2-row, 3-pixel-pitch buffer is read only up to its end.
  std::vector<uint16_t> src = {1, 2, 3, 4, 5, 6};
  std::vector<uint16_t> dst(5 * 2, 0x7777);
  EXPECT_EQ(Blit16(dst.data(), 3, 5, 2, src.data(), 5, 2, 0, 0, 0), 1);
  EXPECT_EQ(dst, (std::vector<uint16_t>{1, 2, 3, 0x7777, 0x7777, 4, 5, 6, 0x7777, 0x7777}));
  EXPECT_EQ(Blit16(dst.data(), 0, 5, 2, src.data(), 5, 2, 0, 0, 0), 0);
}

TEST(Blit16Test, NullBuffersAreRefused) {
  std::vector<uint16_t> buf(4, 1);
  EXPECT_EQ(Blit16(nullptr, 2, 2, 2, buf.data(), 2, 2, 0, 0, 0), 0);
  EXPECT_EQ(Blit16(buf.data(), 2, 2, 2, nullptr, 2, 2, 0, 0, 0), 0);
  EXPECT_EQ(BlitMirrored16(nullptr, 2, 2, buf.data(), 2, 2, 0, 0, 0), 0);
  EXPECT_EQ(BlitARGB32To565(buf.data(), 2, 2, nullptr, 2, 2, 0, 0, 0), 0);
  EXPECT_EQ(BlitOpaque16(buf.data(), 2, 2, nullptr, 2, 2, 0, 0), 0);
  EXPECT_EQ(BlitBlend555(nullptr, 2, 2, buf.data(), 2, 2, 0, 0, 0, 50), 0);
}

TEST(BlitMirroredTest, FirstSourceColumnLandsLast) {
  const std::vector<uint16_t> src = {1, 2, 3, 4, 5, 6};  // 3 x 2
  GuardedSurface dst(5, 2, 0);
  EXPECT_EQ(BlitMirrored16(dst.inner(), 5, 2, src.data(), 3, 2, 1, 0, 0xFFFF), 1);
  EXPECT_EQ(dst.at(1 + 3 - 1, 0), 1);
  EXPECT_EQ(dst.at(1, 0), 3);
  EXPECT_EQ(dst.at(2, 1), 5);
  EXPECT_EQ(dst.at(1, 1), 6);

  // Clipped at the right: only the source's last columns (mirrored first) remain.
  GuardedSurface clipped(2, 1, 0);
  EXPECT_EQ(BlitMirrored16(clipped.inner(), 2, 1, src.data(), 3, 1, 1, 0, 0xFFFF), 1);
  EXPECT_EQ(clipped.at(1, 0), 3);
  EXPECT_EQ(clipped.at(0, 0), 0);
  EXPECT_TRUE(clipped.GuardIntact());

  // The key is a plain 16-bit value.
  std::vector<uint16_t> keyed = {9, 0xF81F};
  std::vector<uint16_t> out(2, 0x4444);
  BlitMirrored16(out.data(), 2, 1, keyed.data(), 2, 1, 0, 0, 0xF81F);
  EXPECT_EQ(out, (std::vector<uint16_t>{0x4444, 9}));
}

uint32_t Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

TEST(BlitARGB32Test, AlphaBlendsPerChannel) {
  struct Case {
    uint32_t src;
    uint16_t dst;
    uint16_t key;
    uint16_t expected;
  };
  const Case cases[] = {
      {Argb(128, 0, 0, 0), 0xFFFF, 0x1234, 0x7BEF},    // half black over white
      {Argb(0, 0, 0, 0), 0xFFFF, 0x1234, 0xFFFF},      // alpha 0 keeps the destination
      {Argb(0, 255, 0, 0), 0x07E0, 0x1234, 0x07E0},    //
      {Argb(255, 255, 0, 0), 0x07E0, 0x1234, 0xF800},  // opaque writes the packed source
      {Argb(255, 0, 0, 0), 0xFFFF, 0x0000, 0xFFFF},    // packed source equals the key
      {Argb(64, 255, 255, 255), 0x0000, 0x1234, (7 << 11) | (15 << 5) | 7},
  };
  for (const Case& c : cases) {
    uint16_t dst = c.dst;
    EXPECT_EQ(BlitARGB32To565(&dst, 1, 1, &c.src, 1, 1, 0, 0, c.key), 1);
    EXPECT_EQ(dst, c.expected) << std::hex << c.src;
  }
}

TEST(BlitARGB32Test, LeftClipSkipsWholePixels) {
  // 4 x 2 source, drawn at x = -2: every row starts with the source's third pixel.
  std::vector<uint32_t> src(8);
  for (int i = 0; i < 8; ++i) src[i] = Argb(255, 0, 0, static_cast<uint8_t>(8 * (i + 1)));
  std::vector<uint16_t> dst(3 * 2, 0x7777);
  EXPECT_EQ(BlitARGB32To565(dst.data(), 3, 2, src.data(), 4, 2, -2, 0, 0xFFFF), 1);
  EXPECT_EQ(dst, (std::vector<uint16_t>{3, 4, 0x7777, 7, 8, 0x7777}));
}

std::vector<uint16_t> Row(const std::vector<uint16_t>& buf, int w, int row, int from, int count) {
  return std::vector<uint16_t>(buf.begin() + row * w + from, buf.begin() + row * w + from + count);
}

TEST(ScaledBlitTest, TenWideAtScaleOneSamplesTwelveColumns) {
  std::vector<uint16_t> src(10 * 10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) src[r * 10 + c] = static_cast<uint16_t>(c + 1 + 16 * r);
  const int dstW = 20, dstH = 20;
  std::vector<uint16_t> dst(dstW * dstH, 0);
  BlitScaled16(dst.data(), dstW, dstH, src.data(), 10, 10, 1.0f, 1.0f, 5, 4, 0);
  // Top-left at (4, 3), 12 x 12.
  const std::vector<int> expected = {0, 0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9};
  std::vector<int> cols, rows;
  for (int c = 0; c < 12; ++c) cols.push_back((dst[3 * dstW + 4 + c] - 1) % 16);
  for (int r = 0; r < 12; ++r) rows.push_back((dst[(3 + r) * dstW + 4] - 1) / 16);
  EXPECT_EQ(cols, expected);
  EXPECT_EQ(rows, expected);
  for (int y = 0; y < dstH; ++y)
    for (int x = 0; x < dstW; ++x) {
      bool inside = x >= 4 && x < 16 && y >= 3 && y < 15;
      EXPECT_EQ(dst[y * dstW + x] != 0, inside) << x << "," << y;
    }
}

TEST(ScaledBlitTest, ScaleZeroDrawsATwoByTwoBlock) {
  std::vector<uint16_t> src(6 * 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) src[r * 6 + c] = static_cast<uint16_t>(c + 1 + 16 * r);
  std::vector<uint16_t> dst(4 * 4, 0);
  BlitScaled16(dst.data(), 4, 4, src.data(), 6, 4, 0.0f, 0.0f, 1, 1, 0);
  // Columns 0 and 3 (6 / 2), rows 0 and 2 (4 / 2), at (0, 0).
  EXPECT_EQ(dst, (std::vector<uint16_t>{1, 4, 0, 0, 33, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ScaledBlitTest, MirroredAndKeepDestForms) {
  // 4 x 1 source with a key pixel; a destination with a pattern under it.
  const uint16_t key = 0x7C1F;
  std::vector<uint16_t> src = {1, key, 3, 4};
  const int dstW = 8, dstH = 4;
  std::vector<uint16_t> pattern(dstW * dstH);
  for (int i = 0; i < dstW * dstH; ++i) pattern[i] = static_cast<uint16_t>(100 + i);

  std::vector<uint16_t> plain = pattern, keep = pattern;
  BlitScaled16(plain.data(), dstW, dstH, src.data(), 4, 1, 1.0f, 1.0f, 2, 1, key);
  BlitScaledKeepDest16(keep.data(), dstW, dstH, src.data(), 4, 1, 1.0f, 1.0f, 2, 1, key);
  EXPECT_EQ(plain, keep);
  EXPECT_NE(plain, pattern);
  // 6 x 3 output at (1, 0) sampling columns 0, 0, 1, 1, 2, 3 (step 4 * 65536 / 6); the key
  // samples leave the destination's pixels.
  EXPECT_EQ(Row(plain, dstW, 0, 1, 6), (std::vector<uint16_t>{1, 1, pattern[3], pattern[4], 3, 4}));
  EXPECT_EQ(Row(plain, dstW, 2, 1, 6),
            (std::vector<uint16_t>{1, 1, pattern[19], pattern[20], 3, 4}));
  EXPECT_EQ(Row(plain, dstW, 3, 0, 8), Row(pattern, dstW, 3, 0, 8));

  std::vector<uint16_t> mirrored = pattern, mirroredKeep = pattern;
  BlitScaledMirrored16(mirrored.data(), dstW, dstH, src.data(), 4, 1, 1.0f, 1.0f, 2, 1, key);
  BlitScaledMirroredKeepDest16(mirroredKeep.data(), dstW, dstH, src.data(), 4, 1, 1.0f, 1.0f, 2, 1,
                               key);
  EXPECT_EQ(mirrored, mirroredKeep);
  EXPECT_EQ(Row(mirrored, dstW, 0, 1, 6),
            (std::vector<uint16_t>{4, 3, pattern[3], pattern[4], 1, 1}));

  // Partly outside the destination: clipped, never written outside.
  GuardedSurface small(3, 2, 0);
  BlitScaledKeepDest16(small.inner(), 3, 2, src.data(), 4, 1, 2.0f, 3.0f, -2, -1, key);
  BlitScaledMirrored16(small.inner(), 3, 2, src.data(), 4, 1, 2.0f, 3.0f, 2, 1, key);
  EXPECT_TRUE(small.GuardIntact());
}

TEST(ScaledBlitTest, DegenerateInputDrawsNothing) {
  std::vector<uint16_t> src(4, 5);
  struct Case {
    int dstW, dstH, w, h;
    float sx, sy;
  };
  const Case cases[] = {
      {0, 4, 2, 2, 1.0f, 1.0f},  {4, 0, 2, 2, 1.0f, 1.0f},   {4, 4, 2, 2, -5.0f, 1.0f},
      {4, 4, -2, 2, 1.0f, 1.0f}, {4, 4, 2, 2, 1e30f, 1e30f}, {4, 4, 2, 2, NAN, 1.0f},
  };
  for (const Case& c : cases) {
    GuardedSurface dst(4, 4, 0);
    BlitScaled16(dst.inner(), c.dstW, c.dstH, src.data(), c.w, c.h, c.sx, c.sy, 1, 1, 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dst.inner()[i], 0);
    EXPECT_TRUE(dst.GuardIntact());
  }
}

TEST(OtherBlitTest, Keyed32ComparesTheWholeWord) {
  std::vector<uint32_t> src = {0x00001234, 0xFFFF1234, 0x00000001};
  std::vector<uint32_t> dst(3, 0xAAAAAAAA);
  EXPECT_EQ(BlitKeyed32(dst.data(), 3, 1, src.data(), 3, 1, 0, 0, 0x1234), 1);
  EXPECT_EQ(dst, (std::vector<uint32_t>{0xAAAAAAAA, 0xFFFF1234, 0x00000001}));
  EXPECT_EQ(BlitKeyed32(dst.data(), 3, 1, src.data(), 3, 1, 3, 0, 0), 0);
}

TEST(OtherBlitTest, CopyPixelKeyed) {
  const std::vector<uint16_t> src = {1, 2, 3, 0};  // 2 x 2
  std::vector<uint16_t> dst(3 * 3, 9);
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 2, 1, 0, 1, 0), 1);
  EXPECT_EQ(dst[1 * 3 + 2], 3);
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 0, 0, 1, 1, 0), 1);  // key
  EXPECT_EQ(dst[0], 9);
  // Negative destination position inside the refusal bounds: accepted, nothing written.
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, -1, 0, 0, 0, 0), 1);
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 3, 0, 0, 0, 0), 0);
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 0, -3, 0, 0, 0), 0);
  // A source position outside the source is refused rather than read.
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 0, 0, 2, 0, 0), 0);
  EXPECT_EQ(CopyPixelKeyed16(dst.data(), 3, 3, src.data(), 2, 2, 0, 0, 0, -1, 0), 0);
  EXPECT_EQ(dst, (std::vector<uint16_t>{9, 9, 9, 9, 9, 3, 9, 9, 9}));
}

TEST(OtherBlitTest, Blend555Modes) {
  const std::vector<uint16_t> src = {0x7FFF, 0x0001};
  struct Case {
    int mode;
    std::vector<uint16_t> expected;
  };
  const Case cases[] = {
      {50, {0x3DEF, 0x0000}},
      {25, {(7 << 10) | (7 << 5) | 7, 0x0000}},
      {40, {0x0000, 0x0000}},
  };
  for (const Case& c : cases) {
    std::vector<uint16_t> dst(2, 0x0000);
    EXPECT_EQ(BlitBlend555(dst.data(), 2, 1, src.data(), 2, 1, 0, 0, 0x0001, c.mode), 1);
    EXPECT_EQ(dst, c.expected) << c.mode;
  }
}

TEST(OtherBlitTest, OpaqueCopies) {
  const std::vector<uint16_t> src = {0, 1, 2, 3};  // 2 x 2, zeros copied too
  std::vector<uint16_t> dst(3 * 2, 9);
  EXPECT_EQ(BlitOpaque16(dst.data(), 3, 2, src.data(), 2, 2, 1, 0), 1);
  EXPECT_EQ(dst, (std::vector<uint16_t>{9, 0, 1, 9, 2, 3}));

  // Destination rows 5 pixels apart, clipping bounded by a 3 x 2 area.
  GuardedSurface pitched(5, 2, 9);
  EXPECT_EQ(BlitOpaque16Pitch(pitched.inner(), 5, 3, 2, src.data(), 2, 2, 2, 1), 1);
  EXPECT_EQ(pitched.at(2, 1), 0);
  EXPECT_EQ(pitched.at(3, 1), 9);
  EXPECT_EQ(pitched.at(2, 0), 9);
  EXPECT_TRUE(pitched.GuardIntact());
  EXPECT_EQ(BlitOpaque16Pitch(pitched.inner(), 5, 3, 2, src.data(), 2, 2, 3, 0), 0);
}

TEST(AlphaBlitTest, AlphaAbove256CopiesNonKeyPixels) {
  std::vector<uint16_t> src = {0x1234, 0xF81F, 0xFFFF, 0x0841, 0x8000};
  std::vector<uint16_t> dst(5, 0x4208);
  BlitAlpha565(src.data(), 5, 1, dst.data(), 5, 1, 0, 0, 0, 0, 5, 1, 300, 0xF81F);
  EXPECT_EQ(dst, (std::vector<uint16_t>{0x1234, 0x4208, 0xFFFF, 0x0841, 0x8000}));
}

TEST(AlphaBlitTest, PairsUseTheBiasedLaneForm) {
  // Width 3: the first pixel alone by the exact formula, then one pair by the biased form.
  // Red channel 31 over 0 at alpha 130: exact 31 * 130 / 256 = 15; biased
  // (95 * 130 >> 8) - 32 = 16.
  const uint16_t red = 0xF800;
  std::vector<uint16_t> src = {red, red, red};
  std::vector<uint16_t> dst(3, 0x0000);
  BlitAlpha565(src.data(), 3, 1, dst.data(), 3, 1, 0, 0, 0, 0, 3, 1, 130, 0x0001);
  EXPECT_EQ(dst, (std::vector<uint16_t>{15 << 11, 16 << 11, 16 << 11}));

  // A pair with one key pixel keeps that destination pixel; a pair of two keys is passed over.
  std::vector<uint16_t> src2 = {0x0001, 0xFFFF, 0x0001, 0x0001};
  std::vector<uint16_t> dst2(4, 0x0000);
  BlitAlpha565(src2.data(), 4, 1, dst2.data(), 4, 1, 0, 0, 0, 0, 4, 1, 256, 0x0001);
  EXPECT_EQ(dst2, (std::vector<uint16_t>{0x0000, 0xFFFF, 0x0000, 0x0000}));
}

TEST(AlphaBlitTest, ByDepthBlendsEachFormat) {
  // 16 and 15 bits: the exact formula on every pixel.
  std::vector<uint16_t> src = {0xF800, 0xF800};
  std::vector<uint16_t> dst(2, 0);
  BlitAlphaByDepth(src.data(), 2, 1, dst.data(), 2, 1, 0, 0, 0, 0, 2, 1, 130, 1, 16);
  EXPECT_EQ(dst, (std::vector<uint16_t>{15 << 11, 15 << 11}));
  std::vector<uint16_t> src15 = {0x7C00, 0x03E0};
  std::vector<uint16_t> dst15 = {0x8000, 0x0000};
  BlitAlphaByDepth(src15.data(), 2, 1, dst15.data(), 2, 1, 0, 0, 0, 0, 2, 1, 128, 1, 15);
  EXPECT_EQ(dst15, (std::vector<uint16_t>{0x8000 | (15 << 10), 15 << 5}));

  // 32 bits: the fourth byte stays; a pixel whose colour equals the key is passed over.
  std::vector<uint8_t> s32 = {200, 100, 0, 7, 0x56, 0x34, 0x12, 0x99};
  std::vector<uint8_t> d32 = {0, 0, 100, 0xEE, 1, 2, 3, 4};
  BlitAlphaByDepth(s32.data(), 4, 1, d32.data(), 4, 1, 0, 0, 0, 0, 2, 1, 128, 0x123456, 32);
  EXPECT_EQ(d32, (std::vector<uint8_t>{100, 50, 50, 0xEE, 1, 2, 3, 4}));

  // 24 bits: rows of 3-byte pixels.
  std::vector<uint8_t> s24 = {255, 255, 255, 0, 0, 0};
  std::vector<uint8_t> d24 = {0, 0, 0, 9, 9, 9};
  BlitAlphaByDepth(s24.data(), 3, 1, d24.data(), 3, 1, 0, 0, 0, 0, 2, 1, 256, 0x000000, 24);
  EXPECT_EQ(d24, (std::vector<uint8_t>{255, 255, 255, 9, 9, 9}));

  std::vector<uint16_t> untouched = {5, 5};
  BlitAlphaByDepth(src.data(), 2, 1, untouched.data(), 2, 1, 0, 0, 0, 0, 2, 1, 256, 1, 8);
  EXPECT_EQ(untouched, (std::vector<uint16_t>{5, 5}));
}

TEST(AlphaBlitTest, RectanglesAreClippedToBothBuffers) {
  // A 4 x 3 source and a 3 x 2 destination, each given by pitch (2-byte units) and rows.
  std::vector<uint16_t> src = Numbered(4, 3, 0x100);
  struct Case {
    int dx, dy, sx0, sy0, sx1, sy1;
    std::vector<uint16_t> expected;
  };
  const Case cases[] = {
      // Source rectangle wider and taller than the destination.
      {0, 0, 0, 0, 4, 3, {0x100, 0x101, 0x102, 0x104, 0x105, 0x106}},
      // Source rectangle reaching past the source's own edges.
      {1, 0, 2, 1, 9, 9, {0, 0x106, 0x107, 0, 0x10A, 0x10B}},
      // Negative destination position.
      {-1, -1, 0, 0, 3, 3, {0x105, 0x106, 0, 0x109, 0x10A, 0}},
      // Negative source start.
      {0, 0, -1, 0, 2, 1, {0, 0x100, 0x101, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    GuardedSurface dst(3, 2, 0);
    BlitAlpha565(src.data(), 4, 3, dst.inner(), 3, 2, c.dx, c.dy, c.sx0, c.sy0, c.sx1, c.sy1, 256,
                 0xFFFF);
    EXPECT_EQ(std::vector<uint16_t>(dst.inner(), dst.inner() + 6), c.expected)
        << c.dx << "," << c.dy << " " << c.sx0 << "," << c.sy0 << "-" << c.sx1 << "," << c.sy1;
    EXPECT_TRUE(dst.GuardIntact());

    GuardedSurface dst2(3, 2, 0);
    BlitAlphaByDepth(src.data(), 4, 3, dst2.inner(), 3, 2, c.dx, c.dy, c.sx0, c.sy0, c.sx1, c.sy1,
                     256, 0xFFFF, 16);
    EXPECT_EQ(std::vector<uint16_t>(dst2.inner(), dst2.inner() + 6), c.expected);
    EXPECT_TRUE(dst2.GuardIntact());
  }
}

TEST(VectorTest, HomogeneousDivide) {
  struct Case {
    std::array<float, 4> in;
    std::array<float, 3> out;
  };
  const Case cases[] = {
      {{2, 4, 6, 2}, {1, 2, 3}},
      {{2, 4, 6, 1}, {2, 4, 6}},
      {{1, 2, 3, 4}, {0.25f, 0.5f, 0.75f}},
      {{1, 1, 1, 0.5f}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    float out[3] = {-1, -1, -1};
    EXPECT_EQ(Vector4ToVector3(out, c.in.data()), out);
    EXPECT_EQ(out[0], c.out[0]);
    EXPECT_EQ(out[1], c.out[1]);
    EXPECT_EQ(out[2], c.out[2]);
  }
}

}  // namespace
}  // namespace vaelmoor
