#include "device/jdib16.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "device/device_state.h"
#include "device/render_device.h"
#include "device_test_fixtures.h"
#include "platform/gl_recording_graphics.h"
#include "platform/log_sink.h"
#include "platform/quad_batch.h"
#include "platform/window_system.h"
#include "support/image_record_bytes.h"
#include "support/scratch_dir.h"
#include "tables/j_file.h"

namespace vaelmoor {
namespace {

using test::Bgra;
using test::Dxt1File;
using test::Record;
using test::WriteFile;

// One record of each pixel kind, with what the texture must hold and what a lock must give.
struct CopyCase {
  const char* name;
  std::vector<uint8_t> record;
  std::vector<uint8_t> texels;  // RGBA as uploaded
  std::vector<uint8_t> locked;  // the CPU copy a lock gives
  D3DFORMAT unsupported = D3DFMT_UNKNOWN;
};

std::vector<CopyCase> CopyCases() {
  const std::vector<uint8_t> argb = {0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x00};
  const std::vector<uint8_t> x1555 = {0x00, 0xFC, 0x1F, 0x00};  // opaque red, clear blue
  const std::vector<uint8_t> x4444 = {0xF0, 0xF0, 0x34, 0x12};
  const std::vector<uint8_t> dds = Dxt1File(0xF800);
  std::vector<uint8_t> red16;
  for (int i = 0; i < 16; ++i) red16.insert(red16.end(), {255, 0, 0, 255});
  return {
      {"32-bit",
       Record(4, 0, 2, 1, 2, argb),
       {0x30, 0x20, 0x10, 0xFF, 0x60, 0x50, 0x40, 0x00},
       argb},
      {"1-5-5-5", Record(3, 0, 2, 1, 2, x1555), {255, 0, 0, 255, 0, 0, 255, 0}, x1555},
      {"4-4-4-4", Record(5, 0, 2, 1, 2, x4444), {0, 255, 0, 255, 34, 51, 68, 17}, x4444},
      {"32-bit on a device without it",
       Record(4, 0, 1, 1, 1, {0xFF, 0x80, 0x40, 0xC0}),
       {68, 136, 255, 204},
       {0x8F, 0xC4},
       D3DFMT_A8R8G8B8},
      {"DXT1", Record(6, 0, 4, 4, 16, dds, static_cast<uint32_t>(dds.size())), red16, dds},
  };
}

class ImageCopyTest : public test::RecordedDeviceFixture {
 protected:
  const std::vector<uint8_t>& Texels(const jDib16& image) {
    static const std::vector<uint8_t> none;
    const std::vector<uint8_t>* t = rec_->TexturePixels(image.texture);
    return t != nullptr ? *t : none;
  }

  std::vector<uint8_t> Locked(jDib16& image, size_t size) {
    uint32_t pitch = 0;
    const uint8_t* p = image.Lock(&pitch);
    if (p == nullptr) return {};
    return std::vector<uint8_t>(p, p + std::min(size, image.pixels.size()));
  }
};

// Every texel value of each 16-bit format, and 32-bit texels of every byte, become the RGBA
// bytes of their channels widened by repeating their high bits; a format without alpha gives
// opaque texels.
TEST(ImageConversionTest, EachFormatsTexelsBecomeTheirRgbaBytes) {
  const auto widen = [](uint32_t v, int bits) {
    return static_cast<uint8_t>(bits == 4 ? v * 17 : bits == 5 ? v * 8 + v / 4 : v * 4 + v / 16);
  };
  struct Format {
    D3DFORMAT format;
    const char* name;
  } formats[] = {{D3DFMT_A1R5G5B5, "A1R5G5B5"},
                 {D3DFMT_X1R5G5B5, "X1R5G5B5"},
                 {D3DFMT_A4R4G4B4, "A4R4G4B4"},
                 {D3DFMT_R5G6B5, "R5G6B5"}};
  std::vector<uint8_t> texels(65536 * 2);
  for (uint32_t p = 0; p < 65536; ++p) {
    texels[p * 2] = static_cast<uint8_t>(p & 0xFF);
    texels[p * 2 + 1] = static_cast<uint8_t>(p >> 8);
  }
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    std::vector<uint8_t> rgba(65536 * 4, 0xAB);
    ConvertToRgba(f.format, texels.data(), 65536, rgba.data());
    for (uint32_t p = 0; p < 65536; ++p) {
      std::array<uint8_t, 4> want{};
      switch (f.format) {
        case D3DFMT_A4R4G4B4:
          want = {widen((p >> 8) & 15, 4), widen((p >> 4) & 15, 4), widen(p & 15, 4),
                  widen(p >> 12, 4)};
          break;
        case D3DFMT_R5G6B5:
          want = {widen(p >> 11, 5), widen((p >> 5) & 63, 6), widen(p & 31, 5), 255};
          break;
        default:
          want = {widen((p >> 10) & 31, 5), widen((p >> 5) & 31, 5), widen(p & 31, 5),
                  static_cast<uint8_t>(f.format == D3DFMT_X1R5G5B5 || p >= 0x8000 ? 255 : 0)};
          break;
      }
      ASSERT_EQ(std::memcmp(&rgba[p * 4], want.data(), 4), 0) << "texel " << p;
    }
  }
  // 32-bit texels (B, G, R, A in memory), an odd count of them.
  std::vector<uint8_t> wide(257 * 4);
  for (size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<uint8_t>(i * 7 + i / 4);
  for (const D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8}) {
    std::vector<uint8_t> rgba(wide.size() + 4, 0xAB);
    ConvertToRgba(format, wide.data(), 257, rgba.data());
    for (size_t i = 0; i < 257; ++i) {
      const uint8_t* b = &wide[i * 4];
      const uint8_t want[4] = {b[2], b[1], b[0],
                               static_cast<uint8_t>(format == D3DFMT_X8R8G8B8 ? 255 : b[3])};
      ASSERT_EQ(std::memcmp(&rgba[i * 4], want, 4), 0) << "texel " << i;
    }
    EXPECT_EQ(rgba[257 * 4], 0xAB) << "nothing written past the last texel";
  }
}

TEST_F(ImageCopyTest, AnUploadedImageLetsItsCopyGoAndItsFirstLockReadsTheRecordAgain) {
  for (const CopyCase& c : CopyCases()) {
    SCOPED_TRACE(c.name);
    if (c.unsupported != D3DFMT_UNKNOWN) device_.SetFormatUnsupported(c.unsupported, true);
    // Two records in one file, so the second is read again from its own offset.
    std::vector<uint8_t> bytes = Record(3, 0, 1, 1, 1, {0x00, 0x80});
    bytes.insert(bytes.end(), c.record.begin(), c.record.end());
    WriteFile("img.bin", bytes);
    jFile f;
    ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
    jDib16 first, image;
    ASSERT_TRUE(first.Read(f, true));
    ASSERT_TRUE(image.Read(f, true));
    f.Close();

    EXPECT_FALSE(image.HoldsPixels());
    EXPECT_EQ(Texels(image), c.texels);
    EXPECT_EQ(Locked(image, c.locked.size()), c.locked);
    EXPECT_TRUE(image.HoldsPixels()) << "a locked image keeps its copy";
    rec_->ClearCalls();
    image.Unlock();
    EXPECT_EQ(Texels(image), c.texels) << "the copy uploads as the first upload did";
    EXPECT_EQ(Locked(first, 2), (std::vector<uint8_t>{0x00, 0x80}));
    if (c.unsupported != D3DFMT_UNKNOWN) device_.SetFormatUnsupported(c.unsupported, false);
  }
  EXPECT_TRUE(log_.empty());
}

TEST_F(ImageCopyTest, WhatALockWritesStaysAndUploadsInsteadOfTheFile) {
  WriteFile("img.bin", Record(3, 0, 1, 1, 1, {0x00, 0x80}));
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"img.bin"));
  ASSERT_FALSE(image.HoldsPixels());
  uint32_t pitch = 0;
  uint8_t* p = image.Lock(&pitch);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(pitch, 2u);
  p[0] = 0x1F;
  p[1] = 0xFC;  // opaque red and blue
  image.Unlock();
  EXPECT_EQ(Texels(image), (std::vector<uint8_t>{255, 0, 255, 255}));
  EXPECT_EQ(Locked(image, 2), (std::vector<uint8_t>{0x1F, 0xFC}));
}

TEST_F(ImageCopyTest, BlankTexturesAndRecordsReadWithoutACopyKeepTheirWays) {
  jDib16 blank;
  ASSERT_TRUE(blank.CreateTexture(nullptr, 4, 2, D3DFMT_A1R5G5B5, nullptr, 0));
  EXPECT_TRUE(blank.HoldsPixels()) << "an owner fills a blank texture through its copy";
  EXPECT_EQ(Locked(blank, 16), std::vector<uint8_t>(16, 0));

  // Read without create: no texture, nothing to lock, nothing read again.
  WriteFile("img.bin", Record(3, 0, 1, 1, 1, {0x00, 0x80}));
  jFile f;
  ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
  jDib16 header_only;
  ASSERT_TRUE(header_only.Read(f, false));
  uint32_t pitch = 0;
  EXPECT_EQ(header_only.Lock(&pitch), nullptr);

  // A released image holds neither texture nor copy, and does not read its old file.
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"img.bin"));
  image.Reset();
  EXPECT_EQ(image.Lock(&pitch), nullptr);
  EXPECT_TRUE(log_.empty());
}

TEST_F(ImageCopyTest, TheMemoryFiguresFollowTexturesAndCopies) {
  const int64_t textures = g_DeviceState.imageTextureBytes;
  const int64_t copies = g_DeviceState.imageCopyBytes;
  WriteFile("img.bin", Record(3, 0, 2, 1, 2, {0x00, 0x80, 0x00, 0x80}));
  {
    jDib16 image;
    ASSERT_TRUE(image.LoadFile(u"img.bin"));
    EXPECT_EQ(g_DeviceState.imageTextureBytes - textures, 8);
    EXPECT_EQ(g_DeviceState.imageCopyBytes - copies, 0);
    uint32_t pitch = 0;
    ASSERT_NE(image.Lock(&pitch), nullptr);
    EXPECT_EQ(g_DeviceState.imageCopyBytes - copies, 4);
    jDib16 blank;
    ASSERT_TRUE(blank.CreateTexture(nullptr, 4, 4, D3DFMT_A8R8G8B8, nullptr, 0));
    EXPECT_EQ(g_DeviceState.imageTextureBytes - textures, 8 + 64);
    EXPECT_EQ(g_DeviceState.imageCopyBytes - copies, 4 + 64);
    image.Reset();
    EXPECT_EQ(g_DeviceState.imageTextureBytes - textures, 64);
    EXPECT_EQ(g_DeviceState.imageCopyBytes - copies, 64);
  }
  EXPECT_EQ(g_DeviceState.imageTextureBytes, textures);
  EXPECT_EQ(g_DeviceState.imageCopyBytes, copies);
}

TEST_F(ImageCopyTest, AnUnlockWithoutALockSendsNothingAndKeepsTheTexels) {
  WriteFile("img.bin", Record(4, 0, 2, 1, 2, Bgra(2, 1, 2, 3, 255)));
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"img.bin"));
  rec_->ClearCalls();
  image.Unlock();
  EXPECT_EQ(rec_->uploaded_texels(), 0u);
  EXPECT_EQ(Texels(image), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255}));
  EXPECT_FALSE(image.HoldsPixels());
}

TEST_F(ImageCopyTest, ARecordThatNoLongerReadsAsItDidGivesNoPixelsButStillDraws) {
  struct Change {
    const char* name;
    std::vector<uint8_t> bytes;  // the file afterwards; empty: removed
  };
  const Change changes[] = {
      {"removed", {}},
      {"grown", Record(4, 0, 2, 2, 4, Bgra(4, 9, 9, 9, 255))},
      {"same length, other size", Record(4, 0, 1, 2, 2, Bgra(2, 9, 9, 9, 255))},
      {"cut short", {1, 2, 3}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    log_.clear();
    WriteFile("img.bin", Record(4, 0, 2, 1, 2, Bgra(2, 1, 2, 3, 255)));
    jDib16 image;
    ASSERT_TRUE(image.LoadFile(u"img.bin"));
    if (change.bytes.empty()) {
      std::filesystem::remove("img.bin");
    } else {
      WriteFile("img.bin", change.bytes);
    }
    uint32_t pitch = 0;
    EXPECT_EQ(image.Lock(&pitch), nullptr);
    EXPECT_EQ(image.Lock(&pitch), nullptr) << "one try";
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_FALSE(image.HoldsPixels());
    rec_->ClearCalls();
    image.DrawStretched(0, 0, 2, 1, 0, 0xFFFFFFFF);
    EXPECT_EQ(rec_->calls().size(), 1u) << "the texture is untouched";
    EXPECT_EQ(Texels(image), (std::vector<uint8_t>{3, 2, 1, 255, 3, 2, 1, 255}));
  }
}

// Real pixels: the image drawn after its copy went is the image drawn from its copy.
class ImageCopyGlTest : public test::GlDeviceFixture {
 protected:
  std::vector<uint32_t> DrawAndRead(jDib16& image) {
    device_.Clear(0xFF000000, 1.0f);
    image.DrawStretched(20, 20, 2, 2, 0, 0xFFFFFFFF);
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(20, 20, 2, 2, p));
    return p;
  }
};

TEST_F(ImageCopyGlTest, TheImageDrawsTheSamePixelsWithoutItsCopyAndAfterALock) {
  // Red, green, blue and white, opaque.
  WriteFile("img.bin", Record(3, 0, 2, 2, 4, {0x00, 0xFC, 0xE0, 0x83, 0x1F, 0x80, 0xFF, 0xFF}));
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"img.bin"));
  ASSERT_FALSE(image.HoldsPixels());
  const std::vector<uint32_t> drawn = DrawAndRead(image);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(drawn[1] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(drawn[2] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(drawn[3] & 0xFFFFFF, 0xFFFFFFu);
  uint32_t pitch = 0;
  ASSERT_NE(image.Lock(&pitch), nullptr);
  image.Unlock();
  EXPECT_EQ(DrawAndRead(image), drawn);
}

// An image of width x height A8R8G8B8 texels from a seed, some of them clear or half clear.
void FillSeeded(jDib16& image, uint32_t seed) {
  uint32_t pitch = 0;
  uint8_t* bytes = image.Lock(&pitch);
  ASSERT_NE(bytes, nullptr);
  uint32_t x = seed * 2654435761u + 7;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = static_cast<uint8_t>(x >> 16);
    if (i % 4 == 3) bytes[i] = (x >> 8) % 4 == 0 ? 0 : (x >> 8) % 4 == 1 ? 128 : 255;
  }
  image.Unlock();
}

void MakeSeeded(jDib16& image, uint16_t width, uint16_t height, uint32_t seed) {
  image.textureWidth = image.displayWidth = width;
  image.textureHeight = image.displayHeight = height;
  ASSERT_TRUE(image.CreateTexture(nullptr, width, height, D3DFMT_A8R8G8B8, nullptr, 0));
  FillSeeded(image, seed);
}

// What changes between the frame that records the run and the next one.
struct RunChange {
  const char* name;
  bool paged;  // the run's image small enough for a shared page
  bool replayed;
  int change;
};

enum : int {
  kNothing,
  kTexels,
  kColour,
  kBlendKind,
  kProjection,
  kQuadDepth,
  kFilter,
  kOffscreenTarget,
  kMovedOutOfPage,
  kPageGrown,
  kTextureMadeAgain,
};

class ImageRunGlTest : public test::GlDeviceFixture,
                       public ::testing::WithParamInterface<RunChange> {
 protected:
  void SetUp() override {
    test::GlDeviceFixture::SetUp();
    kept_depth_ = UnitQuad[2];
    const bool paged = GetParam().paged;
    MakeSeeded(run_image_, paged ? 40 : 300, paged ? 30 : 140, 1);
    MakeSeeded(other_, 60, 50, 2);
  }
  void TearDown() override {
    SetQuadDepth(kept_depth_);
    test::GlDeviceFixture::TearDown();
  }

  // The run's draws: rectangles of the image texel for pixel, some over the image drawn before
  // them and some under the one drawn after.
  void DrawRun() {
    for (int32_t k = 0; k < 12; ++k) {
      const int32_t left = (k * 7) % 20, top = (k * 5) % 12;
      run_image_.DrawSourceRect(10 + 23 * (k % 6), 12 + 31 * (k / 6), left, top, left + 20,
                                top + 17, colour_);
    }
  }

  // One frame; the run recorded (`record`), sent again where it can be (`replay`, which tells
  // whether it was) or drawn as it is. The pixels of the bound target and the calls it took.
  std::vector<uint32_t> Frame(bool record, bool replay, bool* replayed, uint64_t* calls) {
    GraphicsDevice& g = *device_.graphics();
    const uint64_t before = g.draw_calls();
    device_.Clear(0xFF204060, 1.0f);
    other_.DrawSourceRect(30, 20, 0, 0, 60, 50, 0xFFFFFFFF);
    if (record) {
      run_ = device_.BeginQuadRun();
      DrawRun();
      device_.EndQuadRun();
    } else if (replay && run_image_.DrawQuadRun(run_, colour_)) {
      *replayed = true;
    } else {
      DrawRun();
    }
    other_.DrawSourceRect(100, 40, 10, 10, 50, 40, 0xC0FFFFFF);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device_.ReadBackBuffer(0, 0, 200, 120, pixels));
    *calls = g.draw_calls() - before;
    return pixels;
  }

  void Change(int change) {
    switch (change) {
      case kTexels:
        FillSeeded(run_image_, 9);
        break;
      case kColour:
        colour_ = 0xC0FF8040;
        break;
      case kBlendKind:
        run_image_.blendKind = 1;
        break;
      case kProjection:
        device_.Set2DProjection(GetScreenWidth() / 2, GetScreenHeight() / 2);
        break;
      case kQuadDepth:
        SetQuadDepth(0.25f);
        break;
      case kFilter:
        device_.SetTextureFilter(device_.MagnificationFilter() == D3DTEXF_POINT ? D3DTEXF_LINEAR
                                                                                : D3DTEXF_POINT);
        break;
      case kOffscreenTarget:
        target_ = device_.CreateRenderTarget(GetScreenWidth(), GetScreenHeight());
        ASSERT_NE(target_, 0u);
        ASSERT_TRUE(device_.SetRenderTarget(target_, GetScreenWidth(), GetScreenHeight()));
        break;
      case kMovedOutOfPage:
        // Drawn scaled, it leaves its page for a texture of its own.
        run_image_.DrawStretched(0, 0, 80, 60, 0, 0xFFFFFFFF);
        break;
      case kPageGrown:
        for (auto& image : more_) MakeSeeded(image, 120, 120, 5);
        break;
      case kTextureMadeAgain:
        MakeSeeded(run_image_, run_image_.textureWidth, run_image_.textureHeight, 1);
        break;
      default:
        break;
    }
  }

  jDib16 run_image_;
  jDib16 other_;
  std::array<jDib16, 4> more_;
  uint32_t colour_ = 0xFFFFFFFF;
  QuadRunId run_ = 0;
  RenderTargetHandle target_ = 0;
  float kept_depth_ = 0;
};

// A kept run of image draws gives the next frame the pixels and the calls of the draws made
// again, whatever changed in between; it is sent again only while nothing it was worked out
// from changed.
TEST_P(ImageRunGlTest, AKeptRunGivesThePixelsOfItsDrawsMadeAgain) {
  const RunChange& c = GetParam();
  bool replayed = false;
  uint64_t recorded_calls = 0, calls = 0, fresh_calls = 0;
  const std::vector<uint32_t> recorded = Frame(true, false, &replayed, &recorded_calls);
  ASSERT_NE(run_, 0u);
  EXPECT_EQ(device_.QuadRunQuads(run_), 12);
  Change(c.change);
  // What the change drew goes out before the frame.
  std::vector<uint32_t> pixel;
  ASSERT_TRUE(device_.ReadBackBuffer(0, 0, 1, 1, pixel));
  const std::vector<uint32_t> next = Frame(false, true, &replayed, &calls);
  EXPECT_EQ(replayed, c.replayed);
  const std::vector<uint32_t> fresh = Frame(false, false, &replayed, &fresh_calls);
  ASSERT_EQ(next.size(), fresh.size());
  size_t differing = 0;
  for (size_t i = 0; i < next.size(); ++i) differing += next[i] != fresh[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  EXPECT_EQ(calls, fresh_calls);
  if (c.change == kNothing) {
    EXPECT_EQ(next, recorded);
    EXPECT_EQ(calls, recorded_calls);
  } else if (c.change == kTexels || c.change == kColour || c.change == kBlendKind ||
             c.change == kProjection) {
    EXPECT_NE(next, recorded) << "the change shows";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ImageRunGlTest,
    ::testing::Values(RunChange{"Nothing", true, true, kNothing},
                      RunChange{"NothingOwnTexture", false, true, kNothing},
                      RunChange{"Texels", true, true, kTexels},
                      RunChange{"TexelsOwnTexture", false, true, kTexels},
                      RunChange{"Colour", true, false, kColour},
                      RunChange{"BlendKind", true, false, kBlendKind},
                      RunChange{"BlendKindOwnTexture", false, false, kBlendKind},
                      RunChange{"Projection", true, false, kProjection},
                      RunChange{"QuadDepth", false, false, kQuadDepth},
                      RunChange{"Filter", false, false, kFilter},
                      RunChange{"OffscreenTarget", true, false, kOffscreenTarget},
                      RunChange{"MovedOutOfPage", true, false, kMovedOutOfPage},
                      RunChange{"PageGrown", true, false, kPageGrown},
                      RunChange{"TextureMadeAgain", true, false, kTextureMadeAgain}),
    [](const ::testing::TestParamInfo<RunChange>& info) { return info.param.name; });

// A run sent again where the frame before left its vertices finds them there, but only while
// no frame between wrote other vertices over them: each frame shows what drawing the run's
// quads afresh shows, whatever came before the run.
TEST_F(ImageCopyGlTest, ARunSentAgainShowsItsOwnQuadsWhateverTheFramesBetweenWrote) {
  jDib16 image, other;
  MakeSeeded(image, 40, 30, 1);
  MakeSeeded(other, 60, 50, 2);
  const auto draw_run = [&] {
    for (int32_t k = 0; k < 12; ++k)
      image.DrawSourceRect(10 + 23 * (k % 6), 12 + 31 * (k / 6), (k * 7) % 20, (k * 5) % 12,
                           (k * 7) % 20 + 20, (k * 5) % 12 + 17, 0xFFFFFFFF);
  };
  // `before` quads of the other image, then the run (sent again, recorded or drawn), then one
  // more quad of it (`after`).
  QuadRunId run = 0;
  enum class Run { kRecord, kSend, kDraw, kNone };
  const auto frame = [&](int before, Run how, bool after = true) {
    device_.Clear(0xFF204060, 1.0f);
    for (int i = 0; i < before; ++i)
      other.DrawSourceRect(5 + 9 * i, 3 + 5 * (i % 7), i % 30, i % 20, i % 30 + 30, i % 20 + 30,
                           0xFFFFFFFF);
    if (how == Run::kRecord) {
      run = device_.BeginQuadRun();
      draw_run();
      device_.EndQuadRun();
    } else if (how == Run::kSend) {
      EXPECT_TRUE(image.DrawQuadRun(run, 0xFFFFFFFF));
    } else if (how == Run::kDraw) {
      draw_run();
    }
    if (after) other.DrawSourceRect(100, 40, 10, 10, 50, 40, 0xC0FFFFFF);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device_.ReadBackBuffer(0, 0, 200, 120, pixels));
    return pixels;
  };
  // The pixels of the run's quads drawn afresh after one and after two quads.
  const std::vector<uint32_t> fresh[] = {{}, frame(1, Run::kDraw), frame(2, Run::kDraw)};
  ASSERT_NE(fresh[1], fresh[2]);
  frame(1, Run::kRecord);
  ASSERT_EQ(device_.QuadRunQuads(run), 12);
  struct Step {
    const char* what;
    int between;  // quads of a frame without the run before this one; -1: no such frame
    bool between_after;
    int before;
  };
  const Step steps[] = {
      {"sent where the recording drew it", -1, false, 1},
      {"sent again at the same place", -1, false, 1},
      {"and again", -1, false, 1},
      {"after a frame that wrote many quads over its place", 40, true, 1},
      {"sent one quad later", -1, false, 2},
      {"sent one quad earlier again", -1, false, 1},
      {"after a frame that wrote one quad over its first", 1, true, 1},
      {"after a frame that ended before its place", 0, true, 1},
      {"after a frame that wrote nothing", 0, false, 1},
  };
  for (const Step& step : steps) {
    if (step.between >= 0) frame(step.between, Run::kNone, step.between_after);
    EXPECT_EQ(frame(step.before, Run::kSend), fresh[step.before]) << step.what;
  }
}

// The filter's test of a quad that joins a batch whose quads already miss the pixels is left
// out, but a quad of a run being recorded keeps its own answer: drawn again alone, the run's
// batch maps its texels one to one.
TEST_F(ImageCopyGlTest, ARunRecordedIntoAScaledBatchKeepsItsQuadsOwnTexelMapping) {
  class Recorder final : public BatchObserver {
   public:
    void OnBatch(const QuadBatch& batch, int, int) override {
      one_to_one.push_back(batch.queued_one_to_one());
    }
    std::vector<bool> one_to_one;
  };
  jDib16 image;
  MakeSeeded(image, 300, 140, 4);
  device_.SetTextureFilter(D3DTEXF_LINEAR);
  Recorder recorder;
  device_.graphics()->SetBatchObserver(&recorder);
  std::vector<uint32_t> pixel;
  device_.Clear(0xFF000000, 1.0f);
  image.DrawSourceRect(10, 10, 0, 0, 20, 17, 0xFFFFFFFF);
  ASSERT_TRUE(device_.ReadBackBuffer(0, 0, 1, 1, pixel));
  EXPECT_EQ(recorder.one_to_one, std::vector<bool>{true}) << "texel for pixel alone";

  recorder.one_to_one.clear();
  device_.Clear(0xFF000000, 1.0f);
  image.DrawStretched(0, 0, 151, 70, 0, 0xFFFFFFFF);
  const QuadRunId run = device_.BeginQuadRun();
  image.DrawSourceRect(10, 10, 0, 0, 20, 17, 0xFFFFFFFF);
  image.DrawSourceRect(40, 10, 5, 5, 25, 22, 0xFFFFFFFF);
  device_.EndQuadRun();
  ASSERT_TRUE(device_.ReadBackBuffer(0, 0, 1, 1, pixel));
  EXPECT_EQ(recorder.one_to_one, std::vector<bool>{false}) << "one batch with the scaled quad";
  ASSERT_EQ(device_.QuadRunQuads(run), 2);

  recorder.one_to_one.clear();
  device_.Clear(0xFF000000, 1.0f);
  EXPECT_TRUE(image.DrawQuadRun(run, 0xFFFFFFFF));
  ASSERT_TRUE(device_.ReadBackBuffer(0, 0, 1, 1, pixel));
  EXPECT_EQ(recorder.one_to_one, std::vector<bool>{true});
  device_.graphics()->SetBatchObserver(nullptr);
}

// A run is kept only whole and alike: another draw, factor or quad depth inside it leaves it
// unkept, and the oldest of many runs is forgotten.
TEST_F(ImageCopyGlTest, ARunIsKeptOnlyWholeAndAlikeAndTheOldestIsForgotten) {
  jDib16 image;
  MakeSeeded(image, 16, 16, 3);
  const float kept_depth = UnitQuad[2];
  struct Inside {
    const char* name;
    int kind;
  };
  for (const Inside& inside : {Inside{"alike", 0}, Inside{"another colour", 1},
                               Inside{"a polygon", 2}, Inside{"another depth", 3}}) {
    const QuadRunId run = device_.BeginQuadRun();
    image.DrawSourceRect(0, 0, 0, 0, 16, 16, 0xFFFFFFFF);
    if (inside.kind == 1) image.DrawSourceRect(20, 0, 0, 0, 16, 16, 0xFF808080);
    if (inside.kind == 2) {
      const ScreenVertex v[3] = {{0, 0, 0, 1, 0, 0}, {8, 0, 0, 1, 1, 0}, {0, 8, 0, 1, 0, 1}};
      device_.DrawSlotPolygon(v, 3, 0x10, 0xFFFFFFFF);
    }
    if (inside.kind == 3) SetQuadDepth(0.5f);
    image.DrawSourceRect(40, 0, 0, 0, 16, 16, 0xFFFFFFFF);
    device_.EndQuadRun();
    SetQuadDepth(kept_depth);
    EXPECT_EQ(device_.QuadRunQuads(run), inside.kind == 0 ? 2 : -1) << inside.name;
  }
  const QuadRunId oldest = device_.BeginQuadRun();
  image.DrawSourceRect(0, 0, 0, 0, 16, 16, 0xFFFFFFFF);
  device_.EndQuadRun();
  QuadRunId newest = 0;
  for (int i = 0; i < 16; ++i) {
    newest = device_.BeginQuadRun();
    device_.EndQuadRun();
  }
  EXPECT_EQ(device_.QuadRunQuads(oldest), -1);
  EXPECT_EQ(device_.QuadRunQuads(newest), 0);
  EXPECT_TRUE(image.DrawQuadRun(newest, 0xFFFFFFFF)) << "an empty run draws nothing";
  EXPECT_FALSE(image.DrawQuadRun(oldest, 0xFFFFFFFF));
}

// The whole-image draws as the general quad draw gives them: the clip test, the corner and the
// mirror worked out from the image's sizes, then DrawTexturedQuad of the whole texture.
struct WholeDrawCase {
  const char* name;
  int32_t x, y;
  int8_t flip;
  float scale;
  uint32_t blendKind;
  bool clipped;  // outside DrawClipRect: nothing drawn
};

class WholeImageDrawTest : public test::RecordedDeviceFixture {
 protected:
  void SetUp() override {
    test::RecordedDeviceFixture::SetUp();
    ASSERT_TRUE(image_.CreateTexture(nullptr, 13, 7, D3DFMT_A8R8G8B8, nullptr, 0));
    // CreateTexture leaves the sizes to its caller; a display size below the texture's, as
    // trimmed sprite frames have.
    image_.textureWidth = 13;
    image_.textureHeight = 7;
    image_.displayWidth = 11;
    image_.displayHeight = 5;
  }
  void TearDown() override {
    StretchOnlyDrawMode = 0;
    test::RecordedDeviceFixture::TearDown();
  }

  // The calls of `draw` from a blend mode no image sets, so each draw must set its own.
  template <class Fn>
  std::vector<RecordingGraphics::Call> Calls(Fn&& draw) {
    device_.SetBlendMode(0x200);
    device_.BindTexture(0);
    rec_->ClearCalls();
    draw();
    return rec_->calls();
  }

  static void ExpectSameCalls(const std::vector<RecordingGraphics::Call>& got,
                              const std::vector<RecordingGraphics::Call>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_EQ(got[i].texture, want[i].texture);
      EXPECT_TRUE(got[i].state == want[i].state);
      // Bit for bit: the corners must not move by a rounding.
      ASSERT_EQ(got[i].constants.size(), want[i].constants.size());
      EXPECT_EQ(std::memcmp(got[i].constants.data(), want[i].constants.data(),
                            got[i].constants.size() * sizeof(float)),
                0);
      ASSERT_EQ(got[i].vertices.size(), want[i].vertices.size());
      EXPECT_EQ(std::memcmp(got[i].vertices.data(), want[i].vertices.data(),
                            got[i].vertices.size() * sizeof(float)),
                0);
    }
  }

  // The general path of an unrotated scaled draw.
  void GeneralScaled(int32_t x, int32_t y, int8_t flip, float sx, float sy, uint32_t colour) {
    if (image_.displayWidth * sx + x < DrawClipRect.left ||
        image_.displayHeight * sy + y < DrawClipRect.top || x >= DrawClipRect.right ||
        y >= DrawClipRect.bottom)
      return;
    device_.BindTexture(image_.texture);
    int32_t w = static_cast<int32_t>(image_.textureWidth * sx);
    const int32_t h = static_cast<int32_t>(image_.textureHeight * sy);
    int32_t left = x;
    if (flip == -1) {
      left = x + static_cast<int32_t>(image_.displayWidth * sx);
      w = -w;
    }
    DrawTexturedQuad(&image_, left, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  }

  // The general path of a stretched draw.
  void GeneralStretched(int32_t x, int32_t y, int32_t w, int32_t h, int8_t flip, uint32_t colour) {
    if (image_.displayWidth + x + w < DrawClipRect.left ||
        image_.displayHeight + y + h < DrawClipRect.top || x >= DrawClipRect.right ||
        y >= DrawClipRect.bottom)
      return;
    device_.BindTexture(image_.texture);
    if (flip == -1)
      DrawTexturedQuad(&image_, x + w, y, -w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
    else
      DrawTexturedQuad(&image_, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  }

  jDib16 image_;
};

const WholeDrawCase kWholeDrawCases[] = {
    {"plain", 40, 30, 1, 1.0f, 0, false},
    {"mirrored", 40, 30, -1, 1.0f, 0, false},
    {"no mirror byte", 40, 30, 0, 1.0f, 1, false},
    {"scaled down, additive", 17, 9, 1, 0.37f, 1, false},
    {"scaled up and mirrored", -5, -3, -1, 1.73f, 0, false},
    {"odd scale mirrored, additive", 101, 77, -1, 0.9f, 1, false},
    {"past the left edge", -40, 10, 1, 1.0f, 0, true},
    {"mirrored past the top", 10, -20, -1, 1.0f, 0, true},
    {"at the right edge", 800, 10, 1, 1.0f, 0, true},
    {"at the bottom edge", 10, 600, -1, 2.0f, 0, true},
};

TEST_F(WholeImageDrawTest, UnrotatedDrawsGiveTheGeneralQuadBitForBit) {
  SetRect(DrawClipRect, 0, 0, 800, 600);
  const uint32_t colour = 0x80C0FFEE;
  for (const WholeDrawCase& c : kWholeDrawCases) {
    SCOPED_TRACE(c.name);
    image_.blendKind = c.blendKind;
    const auto want = Calls([&] { GeneralScaled(c.x, c.y, c.flip, c.scale, c.scale, colour); });
    EXPECT_EQ(want.empty(), c.clipped);
    const auto drawn = Calls([&] { image_.DrawEx(c.x, c.y, c.flip, c.scale, 0.0f, colour, 3, 4); });
    ExpectSameCalls(drawn, want);
    // An image at its own size goes to the device as a plain quad, a scaled one as an ordinary.
    for (const RecordingGraphics::Call& call : drawn) EXPECT_EQ(call.plain, c.scale == 1.0f);
    ExpectSameCalls(Calls([&] {
                      image_.DrawTransformedXY(c.x, c.y, c.flip, c.scale, c.scale, 0.0f, colour, 3,
                                               4);
                    }),
                    want);
    for (const RecordingGraphics::Call& call :
         Calls([&] { image_.DrawTransformedXY(c.x, c.y, c.flip, 1.0f, 0.5f, 0.0f, colour, 0, 0); }))
      EXPECT_FALSE(call.plain) << "scaled down";
    const auto wantXY =
        Calls([&] { GeneralScaled(c.x, c.y, c.flip, c.scale, c.scale * 0.5f, colour); });
    ExpectSameCalls(Calls([&] {
                      image_.DrawTransformedXY(c.x, c.y, c.flip, c.scale, c.scale * 0.5f, 0.0f,
                                               colour, 0, 0);
                    }),
                    wantXY);

    const int32_t w = static_cast<int32_t>(20 * c.scale), h = static_cast<int32_t>(9 * c.scale);
    const auto wantStretched = Calls([&] { GeneralStretched(c.x, c.y, w, h, c.flip, colour); });
    EXPECT_EQ(wantStretched.empty(), c.clipped);
    ExpectSameCalls(Calls([&] { image_.DrawStretched(c.x, c.y, w, h, c.flip, colour); }),
                    wantStretched);
  }
}

TEST_F(WholeImageDrawTest, StretchOnlyModeAndRotationKeepTheirOwnPaths) {
  SetRect(DrawClipRect, 0, 0, 800, 600);
  const uint32_t colour = 0xFF102030;
  for (const WholeDrawCase& c : kWholeDrawCases) {
    SCOPED_TRACE(c.name);
    image_.blendKind = c.blendKind;
    // Without rotation under the stretch-only mode: the stretched draw of the scaled size.
    StretchOnlyDrawMode = 1;
    const auto want = Calls([&] {
      GeneralStretched(c.x, c.y,
                       static_cast<int32_t>(image_.textureWidth + c.scale * image_.textureWidth -
                                            image_.displayWidth),
                       static_cast<int32_t>(image_.textureHeight + c.scale * image_.textureHeight -
                                            image_.displayHeight),
                       c.flip, colour);
    });
    ExpectSameCalls(Calls([&] { image_.DrawEx(c.x, c.y, c.flip, c.scale, 30.0f, colour, 3, 4); }),
                    want);
    StretchOnlyDrawMode = 0;

    // Rotated: no clip test, the rotation in c4..c7 around the quad, then the identity again.
    const auto rotated =
        Calls([&] { image_.DrawEx(c.x, c.y, c.flip, c.scale, 30.0f, colour, 3, 4); });
    ExpectSameCalls(rotated, Calls([&] {
                      image_.DrawTransformedXY(c.x, c.y, c.flip, c.scale, c.scale, 30.0f, colour, 3,
                                               4);
                    }));
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_NE(rotated[0].constants[16], 1.0f) << "the rotation is set for the quad";
    const float* after = rec_->constants();
    EXPECT_EQ(after[16], 1.0f);
    EXPECT_EQ(after[17], 0.0f);
  }
}

TEST_F(WholeImageDrawTest, AnImageWithoutATextureOrDeviceDrawsNothing) {
  jDib16 blank;
  blank.displayWidth = blank.textureWidth = 4;
  blank.displayHeight = blank.textureHeight = 4;
  EXPECT_TRUE(Calls([&] {
                blank.DrawEx(1, 1, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
                blank.DrawStretched(1, 1, 4, 4, -1, 0xFFFFFFFF);
              }).empty());
  g_pRenderDevice = nullptr;
  rec_->ClearCalls();
  image_.DrawEx(1, 1, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
  image_.DrawStretched(1, 1, 4, 4, -1, 0xFFFFFFFF);
  EXPECT_TRUE(rec_->calls().empty());
  g_pRenderDevice = &device_;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(ImageCopyTest, OnlyImagesWithEveryTexelOpaqueAreKnownOpaque) {
  struct Case {
    const char* name;
    std::vector<uint8_t> record;
    bool opaque;
  };
  const std::vector<uint8_t> dds = Dxt1File(0xF800);
  const Case cases[] = {
      {"32-bit, all opaque", Record(4, 0, 2, 1, 2, Bgra(2, 1, 2, 3, 0xFF)), true},
      {"32-bit, one texel half clear", Record(4, 0, 2, 1, 2, {1, 2, 3, 0xFF, 1, 2, 3, 0xFE}),
       false},
      {"1-5-5-5, both opaque", Record(3, 0, 2, 1, 2, {0x00, 0xFC, 0x1F, 0x80}), true},
      {"1-5-5-5, one clear", Record(3, 0, 2, 1, 2, {0x00, 0xFC, 0x1F, 0x00}), false},
      {"4-4-4-4, full alpha", Record(5, 0, 1, 1, 1, {0x34, 0xF2}), true},
      {"4-4-4-4, alpha 14 of 15", Record(5, 0, 1, 1, 1, {0x34, 0xE2}), false},
      {"DXT1", Record(6, 0, 4, 4, 16, dds, static_cast<uint32_t>(dds.size())), false},
      {"32-bit, opaque but larger than is looked at",
       Record(4, 0, 257, 256, 257 * 256, Bgra(257 * 256, 0, 0, 0, 0xFF)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("img.bin", c.record);
    jDib16 image;
    ASSERT_TRUE(image.LoadFile(u"img.bin"));
    EXPECT_EQ(image.EveryTexelOpaque(), c.opaque);
  }

  // A lock that clears a texel makes the image unknown again at its upload, and a release too.
  WriteFile("img.bin", Record(4, 0, 2, 1, 2, Bgra(2, 1, 2, 3, 0xFF)));
  jDib16 image;
  ASSERT_TRUE(image.LoadFile(u"img.bin"));
  ASSERT_TRUE(image.EveryTexelOpaque());
  uint8_t* p = image.Lock(nullptr);
  ASSERT_NE(p, nullptr);
  p[7] = 0x00;
  image.Unlock();
  EXPECT_FALSE(image.EveryTexelOpaque());
  p = image.Lock(nullptr);
  ASSERT_NE(p, nullptr);
  p[7] = 0xFF;
  image.Unlock();
  EXPECT_TRUE(image.EveryTexelOpaque());
  image.Reset();
  EXPECT_FALSE(image.EveryTexelOpaque());
}

}  // namespace
}  // namespace vaelmoor
