/*
 * Exercises jGDIPLUS as the holder of one bitmap: pixel access in several formats, loading, saving
 * as BMP, and scaled drawing from one object onto another. Colours pass in and out as 0xAARRGGBB
 * words whatever the stored format. A failed Create or load still leaves HasBitmap true, so
 * validity is judged by LastStatus and by what the calls return. Files go to the scratch folder,
 * and the path cache is cleared before each test and again once a save has made new folders.
 */
#include "device/gdiplus_bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/paths.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class GdiplusBitmapTest : public test::ScratchDirTest {
 protected:
  // Cached path look-ups outlive a test, so an earlier test's entries must be dropped before this
  // one touches files.
  void SetUp() override { ClearPathCache(); }

  // Reads through GetPixel, top row first, so results compare as plain lists whatever the storage
  // format; the object must already have a bitmap.
  static std::vector<uint32_t> Pixels(jGDIPLUS& g) {
    std::vector<uint32_t> out;
    const GdiBitmap* b = g.Bitmap();
    for (int y = 0; y < b->height; ++y)
      for (int x = 0; x < b->width; ++x) {
        uint32_t p = 0;
        EXPECT_TRUE(g.GetPixel(x, y, &p));
        out.push_back(p);
      }
    return out;
  }

  static void Fill(jGDIPLUS& g, const std::vector<uint32_t>& pixels) {
    const GdiBitmap* b = g.Bitmap();
    // Index i maps to column i % width and row i / width, so with width 3 index 4 is (1, 1). The
    // list must hold at least width * height entries.
    for (int i = 0; i < b->width * b->height; ++i)
      ASSERT_TRUE(g.SetPixel(i % b->width, i / b->width, &pixels[i]));
  }
};

TEST_F(GdiplusBitmapTest, LibraryRunsWhileAnyObjectLives) {
  // The count is shared by the whole process, so an object left alive elsewhere would spoil the
  // checks below.
  ASSERT_EQ(jGDIPLUS::LiveCount(), 0);
  EXPECT_FALSE(jGDIPLUS::LibraryRunning());
  auto first = std::make_unique<jGDIPLUS>();
  auto second = std::make_unique<jGDIPLUS>();
  EXPECT_TRUE(jGDIPLUS::LibraryRunning());
  first.reset();
  EXPECT_TRUE(jGDIPLUS::LibraryRunning());
  EXPECT_EQ(jGDIPLUS::LiveCount(), 1);
  second.reset();
  EXPECT_FALSE(jGDIPLUS::LibraryRunning());
}

TEST_F(GdiplusBitmapTest, PixelsFollowTheirFormat) {
  struct Case {
    int32_t format;
    uint32_t set;
    uint32_t got;
  };
  // Formats without alpha read back as opaque. The 16-bit ones keep only the top bits and fill the
  // rest with zeros: 0x0F becomes 0x08 with five bits and 0x0C with six, which is why only green
  // differs in 565.
  const Case cases[] = {
      {PixelFormat32bppARGB, 0x80123456, 0x80123456},
      {PixelFormat32bppRGB, 0x80123456, 0xFF123456},
      {PixelFormat24bppRGB, 0x00123456, 0xFF123456},
      {PixelFormat16bppRGB565, 0xFF0F0F0F, 0xFF080C08},
      {PixelFormat16bppRGB555, 0xFF0F0F0F, 0xFF080808},
  };
  for (const Case& c : cases) {
    jGDIPLUS g;
    g.Create(4, 3, c.format);
    ASSERT_EQ(g.LastStatus(), GdiStatus::Ok);
    EXPECT_TRUE(g.SetPixel(3, 2, &c.set));
    uint32_t p = 0;
    EXPECT_TRUE(g.GetPixel(3, 2, &p));
    EXPECT_EQ(p, c.got) << std::hex << c.format;
  }
}

TEST_F(GdiplusBitmapTest, OutOfRangeAndMissingBitmapsAreRefused) {
  jGDIPLUS g;
  // A marker value: the check after the loop shows that refused reads leave the output untouched.
  uint32_t p = 0x12345678;
  EXPECT_FALSE(g.GetPixel(0, 0, &p));  // no bitmap
  EXPECT_FALSE(g.SetPixel(0, 0, &p));
  g.Create(2, 2, PixelFormat32bppARGB);
  // One step past each edge of the 2 by 2 bitmap.
  for (auto [x, y] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
    EXPECT_FALSE(g.GetPixel(x, y, &p)) << x << "," << y;
    EXPECT_EQ(g.LastStatus(), GdiStatus::InvalidParameter);
    EXPECT_FALSE(g.SetPixel(x, y, &p));
  }
  EXPECT_EQ(p, 0x12345678u);
  // A good call also resets the status left by the refused ones.
  EXPECT_TRUE(g.GetPixel(1, 1, &p));
  EXPECT_EQ(g.LastStatus(), GdiStatus::Ok);

  // A zero width, a height over the limit and an unknown format each fail.
  for (auto [w, h, format] : {std::tuple{0, 2, PixelFormat32bppARGB},
                              std::tuple{2, 20000, PixelFormat32bppARGB}, std::tuple{2, 2, 7}}) {
    g.Create(w, h, format);
    EXPECT_TRUE(g.HasBitmap());
    EXPECT_EQ(g.LastStatus(), GdiStatus::InvalidParameter);
    EXPECT_FALSE(g.GetPixel(0, 0, &p));
    EXPECT_FALSE(g.SaveAsBmp(u"bad.bmp"));
  }
  EXPECT_FALSE(std::filesystem::exists("bad.bmp"));
}

TEST_F(GdiplusBitmapTest, SaveWithoutABitmapTouchesNothing) {
  jGDIPLUS g;
  EXPECT_FALSE(g.SaveAsBmp(u"UserData/mark.bmp"));
  // Not even the UserData folder may be made.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(GdiplusBitmapTest, SavedBmpLoadsBack) {
  const std::vector<uint32_t> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                        0xFF102030, 0xFFFFFFFF, 0x80000000};
  jGDIPLUS g;
  g.Create(3, 2, PixelFormat32bppARGB);
  Fill(g, pixels);
  ASSERT_TRUE(g.SaveAsBmp(u"UserData\\Guild\\mark.bmp"));
  ASSERT_TRUE(std::filesystem::exists("UserData/Guild/mark.bmp"));
  // Each row is 3 * 3 = 9 bytes padded to 12, after 54 bytes of headers.
  EXPECT_EQ(std::filesystem::file_size("UserData/Guild/mark.bmp"), 54u + 2 * 12);

  ClearPathCache();  // the folders were made after the first look-up
  jGDIPLUS loaded;
  // Differs from the saved path in case, separators and the leading "./", yet must find the same
  // file.
  loaded.LoadFromFile(u"./userdata/guild/MARK.bmp");
  ASSERT_EQ(loaded.LastStatus(), GdiStatus::Ok);
  EXPECT_EQ(loaded.Bitmap()->width, 3);
  std::vector<uint32_t> opaque = pixels;
  opaque[5] = 0xFF000000;  // a 24-bit file has no alpha
  EXPECT_EQ(Pixels(loaded), opaque);
}

TEST_F(GdiplusBitmapTest, FailedLoadsKeepAStatus) {
  jGDIPLUS g;
  g.LoadFromFile(u"missing.png");
  EXPECT_TRUE(g.HasBitmap());
  EXPECT_EQ(g.LastStatus(), GdiStatus::FileNotFound);
  uint32_t p;
  EXPECT_FALSE(g.GetPixel(0, 0, &p));

  // Begins with the BMP signature, so the refusal has to come from what follows. The temporary
  // stream closes at the end of this statement, before the load.
  std::ofstream("junk.bmp") << "BM this is not a bitmap at all, only text long enough";
  g.LoadFromFile(u"junk.bmp");
  EXPECT_EQ(g.LastStatus(), GdiStatus::UnknownImageFormat);
  g.Release();
  EXPECT_FALSE(g.HasBitmap());
}

TEST_F(GdiplusBitmapTest, DrawImageScalesBilinearlyAndClips) {
  jGDIPLUS src, dst;
  src.Create(2, 1, PixelFormat32bppARGB);
  Fill(src, {0xFF000000, 0xFFFFFFFF});

  dst.Create(4, 1, PixelFormat32bppARGB);
  ASSERT_TRUE(jGDIPLUS::DrawImage(&src, &dst, 0, 0, 4, 1));
  // Samples are taken at pixel centres: target 1 maps to source (1 + 0.5) / 2 - 0.5 = 0.25, a
  // quarter of white or 0x40; the outer two clamp to the end pixels.
  EXPECT_EQ(Pixels(dst), (std::vector<uint32_t>{0xFF000000, 0xFF404040, 0xFFBFBFBF, 0xFFFFFFFF}));

  // Placed half outside: only the part inside the target is drawn.
  dst.Create(4, 1, PixelFormat32bppARGB);
  ASSERT_TRUE(jGDIPLUS::DrawImage(&src, &dst, -2, 0, 4, 1));
  // Target pixels 0 and 1 get the scaled pixels 2 and 3; the others keep the zeros of a new
  // bitmap.
  EXPECT_EQ(Pixels(dst), (std::vector<uint32_t>{0xFFBFBFBF, 0xFFFFFFFF, 0, 0}));

  // A half-transparent source blends over the target.
  jGDIPLUS half, white;
  half.Create(1, 1, PixelFormat32bppARGB);
  Fill(half, {0x80000000});
  white.Create(2, 1, PixelFormat24bppRGB);
  Fill(white, {0xFFFFFFFF, 0xFFFFFFFF});
  ASSERT_TRUE(jGDIPLUS::DrawImage(&half, &white, 1, 0, 1, 1));
  // Black with alpha 0x80 over white leaves 255 - 128 = 127, or 0x7F; drawing at x = 1 leaves the
  // first pixel alone.
  EXPECT_EQ(Pixels(white), (std::vector<uint32_t>{0xFFFFFFFF, 0xFF7F7F7F}));

  jGDIPLUS none;
  EXPECT_FALSE(jGDIPLUS::DrawImage(&none, &dst, 0, 0, 1, 1));
  EXPECT_FALSE(jGDIPLUS::DrawImage(&src, &none, 0, 0, 1, 1));
  EXPECT_FALSE(jGDIPLUS::DrawImage(&src, &dst, 0, 0, 0, 1));
}

}  // namespace
}  // namespace vaelmoor
