/*
 * Checks the render device, the jDib16 image records and the DDS decoder at two levels. The
 * recording tests run the device on graphics that log draws with their state and constants, so
 * they compare numbers and stored texels; the GL tests draw through the same device and read the
 * back buffer. In both, an image starts as record bytes written to a file, is read back through
 * jFile, and reaches the device by the global g_pRenderDevice. The recorder's log builds up, so
 * tests clear it just before the step they measure.
 */
#include "device/render_device.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <thread>

#include "core/screen_size.h"
#include "device/dds_decoder.h"
#include "device/jdib16.h"
#include "device_test_fixtures.h"
#include "platform/gl_recording_graphics.h"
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

// The device on the recording graphics: what is asked of it, without pixels.
class RecordedDeviceTest : public test::RecordedDeviceFixture {
 protected:
  // Returns Read's own result, so a test can expect a refusal as well as a success. A file that
  // fails to open is reported but does not stop the test.
  bool ReadRecord(jDib16& image, const std::vector<uint8_t>& bytes, bool create = true) {
    WriteFile("img.bin", bytes);
    jFile f;
    EXPECT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
    return image.Read(f, create);
  }
};

TEST_F(RecordedDeviceTest, BlendModeCacheSendsStatesOnlyWhenTheModeBitsChange) {
  rec_->ClearCalls();
  device_.SetBlendMode(0x010);  // differs from the cache (0) outside 0x700 only
  EXPECT_EQ(rec_->state_changes(), 0);
  device_.SetBlendMode(0x500);  // cached, no state
  EXPECT_EQ(rec_->state_changes(), 0);
  EXPECT_EQ(device_.blendCache(), 0x500u);
  device_.SetBlendMode(0x300);
  EXPECT_EQ(rec_->state_changes(), 1);
  EXPECT_EQ(rec_->state().dest_blend, BlendFactor::kInvSrcColor);
  // Passing through 0x500 first changes the cache but sends nothing; mode 0 then still has to
  // replace the factors left by 0x300 with the alpha pair.
  device_.SetBlendMode(0x500);
  device_.SetBlendMode(0);
  EXPECT_EQ(rec_->state().src_blend, BlendFactor::kSrcAlpha);
  EXPECT_EQ(rec_->state().dest_blend, BlendFactor::kInvSrcAlpha);
}

TEST_F(RecordedDeviceTest, TheDepthStatesSwitchTheTestWithItsWritesAndKeepTheComparison) {
  EXPECT_FALSE(rec_->state().depth_test) << "off after the default states";
  device_.SetZEnable(true);
  EXPECT_TRUE(rec_->state().depth_test);
  EXPECT_TRUE(rec_->state().depth_write);
  EXPECT_EQ(rec_->state().depth_func, CompareFunc::kLessEqual);
  device_.SetZFunc(CompareFunc::kAlways);
  EXPECT_TRUE(rec_->state().depth_test) << "the comparison leaves the test on";
  rec_->ClearCalls();
  device_.DrawQuadFan(UnitQuad);
  ASSERT_EQ(rec_->calls().size(), 1u);
  EXPECT_TRUE(rec_->calls()[0].state.depth_test);
  EXPECT_EQ(rec_->calls()[0].state.depth_func, CompareFunc::kAlways);
  device_.SetZFunc(CompareFunc::kEqual);
  device_.SetZEnable(false);
  EXPECT_FALSE(rec_->state().depth_test);
  EXPECT_FALSE(rec_->state().depth_write);
  EXPECT_EQ(rec_->state().depth_func, CompareFunc::kEqual) << "kept for the next switch-on";
  device_.SetZFunc(CompareFunc::kLessEqual);
  EXPECT_FALSE(rec_->state().depth_test) << "the comparison leaves the test off";
  // A device that was never created has no graphics; both setters must return without using it.
  CRenderDevice bare;
  bare.SetZEnable(true);
  bare.SetZFunc(CompareFunc::kAlways);
  EXPECT_EQ(bare.graphics(), nullptr);
}

TEST_F(RecordedDeviceTest, SlotTexturesFillAllSlotsAndPackGlyphPixels) {
  int32_t first = device_.CreateSlotTexture(8, 8);
  EXPECT_EQ(first, 1);
  // Slots run from 1 to kSlotCount - 1, as 0 is the failure result. The 255 textures counted below
  // put kSlotCount at 256.
  for (int i = 2; i < CRenderDevice::kSlotCount; ++i) ASSERT_EQ(device_.CreateSlotTexture(4, 4), i);
  EXPECT_EQ(device_.CreateSlotTexture(4, 4), 0);
  EXPECT_EQ(TextureCount, 255u);
  // Third byte below 255: white with that alpha; 255: red 255, green p[1], blue p[0].
  const uint8_t src[6] = {0x11, 0x22, 200, 0x30, 0x60, 255};
  device_.WriteSlotPixels(first, src, 0, 0, 2, 1, 6, nullptr);
  uint32_t pitch = 0;
  const uint8_t* bits = device_.LockSlotTexture(first, &pitch);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(pitch, 16u);
  // Texels are 4 bits a channel, alpha highest. Alpha 200 >> 4 is 0xC, with white giving 0xCFFF;
  // the second pixel is opaque, with green 0x60 >> 4 = 6 and blue 0x30 >> 4 = 3, giving 0xFF63.
  EXPECT_EQ(bits[0] | (bits[1] << 8), 0xCFFF);
  EXPECT_EQ(bits[2] | (bits[3] << 8), 0xFF63);
  // A block at column 3, row 2 lands there and only it goes to the texture.
  rec_->ClearCalls();
  device_.WriteSlotPixels(first, src, 3, 2, 2, 1, 6, nullptr);
  EXPECT_EQ(bits[2 * 16 + 3 * 2] | (bits[2 * 16 + 3 * 2 + 1] << 8), 0xCFFF);
  EXPECT_EQ(bits[2 * 16 + 4 * 2] | (bits[2 * 16 + 4 * 2 + 1] << 8), 0xFF63);
  // The 2 x 1 block costs two texels, where the whole page would cost 64.
  EXPECT_EQ(rec_->uploaded_texels(), 2u);
  const ScreenVertex fan[4] = {};
  device_.SetSlotTexture(first);
  device_.DrawSlotPolygon(fan, 4, 0x110, 0xFFFFFFFF);
  ASSERT_EQ(rec_->calls().size(), 1u);
  const std::vector<uint8_t>* texels = rec_->TexturePixels(rec_->calls()[0].texture);
  ASSERT_NE(texels, nullptr);
  // The uploaded copy is RGBA with 8 bits a channel; a 4-bit value repeats its digit, so green 6
  // becomes 0x66.
  EXPECT_EQ((*texels)[(2 * 8 + 4) * 4 + 0], 0xFF) << "red of the opaque texel at (4, 2)";
  EXPECT_EQ((*texels)[(2 * 8 + 4) * 4 + 1], 0x66);
  // A block past the page's edge is refused.
  const std::vector<uint8_t> wide(3 * 9, 255);
  // Columns 0 to 8 do not fit a page 8 wide. The next call is only 8 wide but starts at column 1,
  // so it ends one past the edge as well.
  device_.WriteSlotPixels(first, wide.data(), 0, 7, 9, 1, 27, nullptr);
  device_.WriteSlotPixels(first, wide.data(), 1, 6, 8, 1, 27, nullptr);
  EXPECT_EQ(device_.LockSlotTexture(first, nullptr)[6 * 16 + 2], 0);
  EXPECT_EQ(device_.LockSlotTexture(first, nullptr)[7 * 16], 0);
  device_.ReleaseSlotTexture(first);
  EXPECT_EQ(TextureCount, 254u);
  EXPECT_EQ(device_.LockSlotTexture(first, nullptr), nullptr);
}

// Palette glyph blocks: the texels sent with the block are the ones a whole-page upload of the
// stored page gives, for every level and for a byte past the first sixteen entries.
TEST_F(RecordedDeviceTest, PaletteGlyphBlockUploadsWhatThePageHolds) {
  const int32_t slot = device_.CreateSlotTexture(32, 4);
  ASSERT_NE(slot, 0);
  uint8_t palette[20][3];
  for (int level = 0; level < 20; ++level) {
    palette[level][0] = static_cast<uint8_t>(level * 13);
    palette[level][1] = static_cast<uint8_t>(level * 7);
    palette[level][2] = level % 3 == 0 ? 255 : static_cast<uint8_t>(level * 12);
  }
  std::vector<uint8_t> source(2 * 40, 0);
  // The rows are 40 bytes apart but only 20 are used, and the second runs backwards, so a wrong
  // stride or row would show.
  for (size_t i = 0; i < 20; ++i) source[i] = static_cast<uint8_t>(i);
  for (size_t i = 0; i < 20; ++i) source[40 + i] = static_cast<uint8_t>(19 - i);
  device_.WriteSlotPixels(slot, source.data(), 5, 1, 20, 2, 40, palette[0]);
  const ScreenVertex fan[4] = {};
  // Returns a copy, so the texels taken after the block write stay as they were when the page is
  // uploaded again.
  const auto drawn_texels = [&] {
    rec_->ClearCalls();
    device_.SetSlotTexture(slot);
    device_.DrawSlotPolygon(fan, 4, 0x110, 0xFFFFFFFF);
    const std::vector<uint8_t>* texels = rec_->TexturePixels(rec_->calls().at(0).texture);
    return texels != nullptr ? *texels : std::vector<uint8_t>{};
  };
  const std::vector<uint8_t> from_block = drawn_texels();
  // Unlocking sends the whole stored page, so the second reading comes from the page and no longer
  // from the block write.
  device_.UnlockSlotTexture(slot);
  const std::vector<uint8_t> from_page = drawn_texels();
  ASSERT_EQ(from_block.size(), 32u * 4u * 4u);
  EXPECT_EQ(from_block, from_page);
  // Level 1 (alpha 12): white at 12 >> 4; level 3 (opaque): red 255, green 21 >> 4, blue 39 >> 4.
  const uint8_t* bits = device_.LockSlotTexture(slot, nullptr);
  // The block starts at column 5, so level 1 sits in column 6 and level 3 in column 8. A row is 32
  // x 2 = 64 bytes.
  EXPECT_EQ(bits[1 * 64 + 6 * 2] | (bits[1 * 64 + 6 * 2 + 1] << 8), 0x0FFF);
  EXPECT_EQ(bits[1 * 64 + 8 * 2] | (bits[1 * 64 + 8 * 2 + 1] << 8), 0xFF12);
  EXPECT_EQ(from_block[(1 * 32 + 8) * 4 + 0], 0xFF);
  EXPECT_EQ(from_block[(1 * 32 + 8) * 4 + 1], 0x11);
  EXPECT_EQ(from_block[(1 * 32 + 8) * 4 + 2], 0x22);
  EXPECT_EQ(from_block[(1 * 32 + 8) * 4 + 3], 0xFF);
}

TEST_F(RecordedDeviceTest, SlotPolygonWithoutDrawBitOnlySetsTheBlend) {
  const ScreenVertex v[4] = {};
  rec_->ClearCalls();
  // 0x100 picks the additive blend; the draw needs 0x010 as well, so only the blend factor changes
  // here.
  device_.DrawSlotPolygon(v, 4, 0x100, 0xFFFFFFFF);
  EXPECT_TRUE(rec_->calls().empty());
  EXPECT_EQ(rec_->state().dest_blend, BlendFactor::kOne);
  device_.DrawSlotPolygon(v, 4, 0x110, 0xFF123456);
  ASSERT_EQ(rec_->calls().size(), 1u);
  EXPECT_EQ(rec_->calls()[0].state.texture_factor, 0xFF123456u);
}

TEST_F(RecordedDeviceTest, MirroredScaledTransformedDrawGivesItsQuadConstants) {
  jDib16 image;
  ASSERT_TRUE(ReadRecord(image, Record(4, 0, 40, 30, 1200, Bgra(1200, 1, 2, 3, 255))));
  rec_->ClearCalls();
  image.DrawTransformed(100, 50, -1, 2.0f, 0.0f, 0xFFFFFFFF, 0, 0);
  ASSERT_EQ(rec_->calls().size(), 1u);
  // The first four constants are the quad's centre and size; the negative width is what mirrors
  // it. The 180 is 100 + 40 x 2, the edge the mirrored image grows back from.
  const auto& c = rec_->calls()[0].constants;
  // x 180, width -80, height 60: centre (140, 80), so the quad covers x 100..180, y 50..110.
  EXPECT_FLOAT_EQ(c[0], 140.0f);
  EXPECT_FLOAT_EQ(c[1], 80.0f);
  EXPECT_FLOAT_EQ(c[2], -80.0f);
  EXPECT_FLOAT_EQ(c[3], 60.0f);
}

TEST_F(RecordedDeviceTest, SourceRectDrawShowsItsTexturePart) {
  jDib16 image;
  ASSERT_TRUE(ReadRecord(image, Record(4, 1, 64, 64, 4096, Bgra(4096, 0, 0, 0, 255))));
  rec_->ClearCalls();
  // The source is given by its edges, 16 to 32 across and 0 to 16 down, so the quad is 16 x 16. On
  // a 64-texel side that is u 0.25 to 0.5 and v 0 to 0.25.
  image.DrawSourceRectEx(0, 0, 16, 0, 32, 16, 0xFFFFFFFF, 0, 0);
  ASSERT_EQ(rec_->calls().size(), 1u);
  const auto& call = rec_->calls()[0];
  EXPECT_FLOAT_EQ(call.constants[2], 16.0f);
  EXPECT_FLOAT_EQ(call.constants[3], 16.0f);
  EXPECT_FLOAT_EQ(call.constants[4], 0.375f);  // u centre of 0.25..0.5
  EXPECT_FLOAT_EQ(call.constants[5], 0.125f);
  EXPECT_FLOAT_EQ(call.constants[6], 0.25f);
  EXPECT_FLOAT_EQ(call.constants[7], 0.25f);
  // Blend kind 1 draws additively.
  EXPECT_EQ(call.state.src_blend, BlendFactor::kOne);
  EXPECT_EQ(call.state.dest_blend, BlendFactor::kOne);
}

TEST_F(RecordedDeviceTest, RotatedDrawRestoresTheIdentity) {
  jDib16 image;
  ASSERT_TRUE(ReadRecord(image, Record(4, 0, 2, 2, 4, Bgra(4, 0, 0, 0, 255))));
  rec_->ClearCalls();
  image.DrawTransformed(0, 0, 0, 1.0f, 90.0f, 0xFFFFFFFF, 5.0f, 0.0f);
  ASSERT_EQ(rec_->calls().size(), 1u);
  const auto& c = rec_->calls()[0].constants;
  EXPECT_NEAR(c[4 * 4 + 0], 0.0f, 1e-4);  // c4.x = cos
  EXPECT_NEAR(c[4 * 4 + 1], -1.0f, 1e-4);
  EXPECT_NEAR(c[4 * 4 + 3], 5.0f, 1e-4);  // the shift after the turn
  // The graphics hold the identity again after the draw, so the next image is not turned; the
  // call's own copy still has the rotation.
  EXPECT_EQ(device_.graphics()->constants()[4 * 4 + 3], 0.0f);
  EXPECT_EQ(device_.graphics()->constants()[4 * 4 + 0], 1.0f);
}

TEST_F(RecordedDeviceTest, RecordsThatDoNotFitTheirSizeAreRefusedAndSkipped) {
  // Pixel count larger than width x height, then a good record after it.
  std::vector<uint8_t> bytes = Record(4, 0, 2, 2, 8, Bgra(8, 9, 9, 9, 255));
  const std::vector<uint8_t> next = Record(3, 0, 1, 1, 1, {0x00, 0x80});
  bytes.insert(bytes.end(), next.begin(), next.end());
  WriteFile("img.bin", bytes);
  jFile f;
  ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
  jDib16 bad, good;
  // A refused record still moves the file past its eight pixels; otherwise the good record would
  // be read from the middle of them.
  EXPECT_FALSE(bad.Read(f, true));
  EXPECT_EQ(bad.texture, 0u);
  EXPECT_TRUE(good.Read(f, true));
  EXPECT_EQ(good.textureWidth, 1);
  EXPECT_EQ(TextureCount, 1u);
}

TEST_F(RecordedDeviceTest, TruncatedPixelsFailWithoutATexture) {
  jDib16 image;
  EXPECT_FALSE(ReadRecord(image, Record(4, 0, 4, 4, 16, Bgra(3, 1, 1, 1, 1))));
  EXPECT_EQ(image.texture, 0u);
  EXPECT_EQ(TextureCount, 0u);
}

TEST_F(RecordedDeviceTest, RecordFieldsAndFallbacks) {
  jDib16 wide;
  // Only the low 16 bits of the width count: 0x00010020 gives 0x20 = 32, which matches the 32
  // two-byte pixels.
  ASSERT_TRUE(ReadRecord(wide, Record(3, 0, 0x00010020, 1, 32, std::vector<uint8_t>(64, 0))));
  EXPECT_EQ(wide.textureWidth, 32);
  EXPECT_EQ(wide.displayWidth, 32);

  device_.SetFormatUnsupported(D3DFMT_A8R8G8B8, true);
  jDib16 fallback;
  ASSERT_TRUE(ReadRecord(fallback, Record(4, 0, 1, 1, 1, {0xFF, 0x80, 0x40, 0xC0})));
  uint32_t pitch = 0;
  const uint8_t* p = fallback.Lock(&pitch);
  ASSERT_NE(p, nullptr);
  // Without the 32-bit format each channel drops to its top 4 bits: alpha 0xC0, red 0x40, green
  // 0x80 and blue 0xFF become C, 4, 8 and F.
  EXPECT_EQ(p[0] | (p[1] << 8), 0xC48F);
  EXPECT_EQ(fallback.textureFormat, D3DFMT_A4R4G4B4);

  device_.SetFormatUnsupported(D3DFMT_DXT1, true);
  const std::vector<uint8_t> dds = Dxt1File(0xF800);
  std::vector<uint8_t> bytes = Record(6, 0, 4, 4, 16, dds, static_cast<uint32_t>(dds.size()));
  const std::vector<uint8_t> next = Record(3, 0, 1, 1, 1, {0x00, 0x80});
  bytes.insert(bytes.end(), next.begin(), next.end());
  WriteFile("dxt.bin", bytes);
  jFile f;
  ASSERT_EQ(f.Open(u"dxt.bin", jFile::kBinaryRead), 1);
  jDib16 skipped, after;
  // An unsupported DXT format is not an error: the read succeeds and leaves the image without a
  // texture.
  EXPECT_TRUE(skipped.Read(f, true));
  EXPECT_EQ(skipped.texture, 0u);
  EXPECT_TRUE(after.Read(f, true));  // the data was skipped to the next record
  EXPECT_EQ(after.textureWidth, 1);
}

TEST_F(RecordedDeviceTest, DrawsWithoutDeviceOrTextureDrawNothing) {
  jDib16 empty;
  rec_->ClearCalls();
  empty.DrawStretched(0, 0, 10, 10, 0, 0xFFFFFFFF);
  // Images reach the device through this global, so a null here makes the read fail and the draw
  // do nothing.
  g_pRenderDevice = nullptr;
  jDib16 orphan;
  EXPECT_FALSE(ReadRecord(orphan, Record(3, 0, 1, 1, 1, {0, 0})));
  orphan.DrawStretched(0, 0, 10, 10, 0, 0xFFFFFFFF);
  EXPECT_TRUE(rec_->calls().empty());
}

TEST(DdsDecoder, DecodesDxtBlocksAndRefusesBrokenFiles) {
  DecodedImage image;
  std::string error;
  const std::vector<uint8_t> file = Dxt1File(0x07E0);  // pure green
  ASSERT_TRUE(DecodeDds(file.data(), file.size(), image, &error)) << error;
  EXPECT_EQ(image.width, 4u);
  EXPECT_EQ(image.rgba[0], 0);
  EXPECT_EQ(image.rgba[1], 255);
  EXPECT_EQ(image.rgba[3], 255);
  EXPECT_FALSE(DecodeDds(file.data(), file.size() - 1, image, &error));
  EXPECT_FALSE(DecodeDds(file.data(), 10, image, &error));
  std::vector<uint8_t> bad = file;
  bad[0] = 'X';
  EXPECT_FALSE(DecodeDds(bad.data(), bad.size(), image, &error));

  // DXT1 three-colour mode: index 3 is transparent black.
  const uint8_t block1[8] = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint8_t out[64];
  DecodeDxtBlock(block1, 1, out);
  EXPECT_EQ(out[3], 0);
  // DXT5 alpha: eight-step ramp between 255 and 0, index 1 is a1 = 0.
  uint8_t block5[16] = {255, 0, 0x01, 0, 0, 0, 0, 0};
  DecodeDxtBlock(block5, 5, out);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(out[7], 255);
}

TEST(DdsDecoder, RefusesTexturesWiderThanTheDeviceMakes) {
  // Every block is present: only the declared width decides.
  for (const uint32_t width : {4096u, 4097u}) {
    std::vector<uint8_t> file = Dxt1File(0x07E0);
    std::memcpy(file.data() + 4 + offsetof(DdsHeader, width), &width, 4);
    // One row of 8-byte blocks: 4096 needs 1024 blocks and 4097 needs 1025, and the resize
    // supplies them.
    file.resize(4 + sizeof(DdsHeader) + (width + 3) / 4 * 8, 0);
    DecodedImage image;
    std::string error;
    const bool decoded = DecodeDds(file.data(), file.size(), image, &error);
    EXPECT_EQ(decoded, width == 4096u) << width;
    if (!decoded) {
      EXPECT_EQ(error, "DDS size out of range");
    }
  }
}

// The device on OpenGL ES through SDL's offscreen driver: real pixels.
class GlDeviceTest : public test::GlDeviceFixture {
 protected:
  void TearDown() override {
    GlDeviceFixture::TearDown();
    images_.clear();
  }

  // The reference stays good when more images are added, since the vector moves the pointers and
  // not the images. Pixels are given as blue, green, red, alpha.
  jDib16& Image(uint32_t w, uint32_t h, const std::vector<uint8_t>& bgra, uint32_t blend = 0) {
    WriteFile("img.bin", Record(4, blend, w, h, w * h, bgra));
    jFile f;
    EXPECT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
    images_.push_back(std::make_unique<jDib16>());
    EXPECT_TRUE(images_.back()->Read(f, true));
    return *images_.back();
  }

  std::vector<uint32_t> Read(int x, int y, int w, int h) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(x, y, w, h, p));
    return p;
  }

  std::vector<std::unique_ptr<jDib16>> images_;
};

TEST_F(GlDeviceTest, TwoByTwoRedImageLandsOnExactlyItsFourPixels) {
  jDib16& red = Image(2, 2, Bgra(4, 0, 0, 255, 255));
  device_.Clear(0xFF000000, 1.0f);
  red.DrawStretched(10, 10, 2, 2, 0, 0xFFFFFFFF);
  // The 4 x 4 window leaves a one-pixel border around the image, so a shift or spill of one pixel
  // is caught.
  const std::vector<uint32_t> block = Read(9, 9, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
      EXPECT_EQ(block[y * 4 + x] & 0xFFFFFF, inside ? 0xFF0000u : 0u) << x << "," << y;
    }
}

TEST_F(GlDeviceTest, EachBlendModeGivesItsFactorsPixels) {
  // Source texel (r, g, b, a) = (0x80, 0x40, 0x20, 0x80) over (0x40, 0x80, 0xC0).
  jDib16& src = Image(1, 1, {0x20, 0x40, 0x80, 0x80});
  // Worked for mode 0x000: the source alpha 0x80 is about one half, so red is 0x80 / 2 + 0x40 / 2
  // = 0x60, green 0x40 / 2 + 0x80 / 2 = 0x60 and blue 0x20 / 2 + 0xC0 / 2 = 0x70.
  struct Case {
    uint32_t mode;
    uint32_t expected;
  } cases[] = {
      {0x000, 0x606070},  // src x a + dest x (1 - a)
      {0x100, 0x80A0D0},  // src x a + dest
      {0x200, 0x202018},  // dest x src colour
      {0x300, 0x2060A8},  // dest x (1 - src colour)
      {0x400, 0xC0C0E0},  // src + dest
  };
  for (const Case& c : cases) {
    device_.Clear(0xFF4080C0, 1.0f);
    device_.SetBlendMode(c.mode);
    // The image draw sets mode 0 itself; draw through the unit quad with the mode in force.
    device_.BindTexture(src.texture);
    device_.SetTextureFactor(0xFFFFFFFF);
    // Centre (20.5, 20.5) and size 1 x 1 cover exactly pixel (20, 20); the last four values show
    // the whole texture.
    const float k[8] = {20.5f, 20.5f, 1, 1, 0.5f, 0.5f, 1, 1};
    device_.SetVertexShaderConstantF(0, k, 2);
    device_.DrawQuadFan(UnitQuad);
    const uint32_t p = Read(20, 20, 1, 1)[0];
    for (int shift : {16, 8, 0})
      EXPECT_NEAR((p >> shift) & 0xFF, (c.expected >> shift) & 0xFF, 1) << std::hex << c.mode;
  }
}

TEST_F(GlDeviceTest, MirroredScaledQuadLandsWhereTheImageSays) {
  // Left column red, right column blue; scaled by 2 and mirrored at (100, 50).
  std::vector<uint8_t> px = {0, 0, 255, 255, 255, 0, 0, 255};
  jDib16& image = Image(2, 1, px);
  // Point sampling keeps the two columns from mixing when scaled, so exact colours can be
  // compared.
  device_.SetTextureFilter(D3DTEXF_POINT);
  device_.Clear(0xFF000000, 1.0f);
  image.DrawTransformed(100, 50, -1, 2.0f, 0.0f, 0xFFFFFFFF, 0, 0);
  const std::vector<uint32_t> row = Read(99, 50, 6, 1);
  EXPECT_EQ(row[0] & 0xFFFFFF, 0u);
  EXPECT_EQ(row[1] & 0xFFFFFF, 0x0000FFu);  // mirrored: blue first
  EXPECT_EQ(row[2] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(row[3] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(row[4] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(row[5] & 0xFFFFFF, 0u);
  EXPECT_EQ(Read(100, 51, 1, 1)[0] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Read(100, 52, 1, 1)[0] & 0xFFFFFF, 0u);
}

TEST_F(GlDeviceTest, TransparentTexelsAreDiscardedAndTintModulates) {
  jDib16& image = Image(2, 1, {255, 255, 255, 0, 255, 255, 255, 255});
  device_.Clear(0xFF102030, 1.0f);
  image.DrawStretched(0, 0, 2, 1, 0, 0xFF00FF00);
  const std::vector<uint32_t> row = Read(0, 0, 2, 1);
  EXPECT_EQ(row[0] & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(row[1] & 0xFFFFFF, 0x00FF00u);
}

TEST_F(GlDeviceTest, RenderingFromAnotherThreadIsRefused) {
  jDib16& red = Image(2, 2, Bgra(4, 0, 0, 255, 255));
  device_.Clear(0xFF000000, 1.0f);
  std::thread worker([&] {
    red.DrawStretched(0, 0, 2, 2, 0, 0xFFFFFFFF);
    device_.Clear(0xFFFFFFFF, 1.0f);
    device_.Present();
  });
  // Joined first so that the read, made on the thread that set the device up, comes after every
  // attempt. The worker's clear would have left white.
  worker.join();
  EXPECT_EQ(Read(0, 0, 1, 1)[0] & 0xFFFFFF, 0u);
}

TEST_F(GlDeviceTest, ResetPathReappliesStatesAndFullScreenToggles) {
  device_.SetBlendMode(0x400);
  device_.SimulateDeviceLoss();
  EXPECT_EQ(device_.CheckDevice(), D3D_OK);
  // The blend set before the loss is gone: recovery puts back the default factors instead of mode
  // 0x400.
  EXPECT_EQ(device_.graphics()->state().src_blend, BlendFactor::kSrcAlpha);
  EXPECT_EQ(device_.graphics()->state().alpha_test, true);
  EXPECT_TRUE(device_.windowed());
  device_.ToggleFullscreen();
  EXPECT_FALSE(device_.windowed());
  EXPECT_EQ(DrawClipRect, (Rect{0, 0, GetScreenWidth(), GetScreenHeight()}));
  device_.ToggleFullscreen();
  EXPECT_TRUE(device_.windowed());
}

}  // namespace
}  // namespace vaelmoor
