#include "platform/image_codec.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform_settings.h"

namespace vaelmoor {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A BMP file with the given header values and raw pixel rows (already padded and ordered).
std::vector<uint8_t> MakeBmp(int32_t w, int32_t h, uint16_t bpp, uint32_t compression,
                             const std::vector<uint32_t>& extra,  // palette or masks
                             const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> f;
  const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(extra.size());
  f.push_back('B');
  f.push_back('M');
  Put(f, offset + static_cast<uint32_t>(rows.size()), 4);
  Put(f, 0, 4);
  Put(f, offset, 4);
  Put(f, 40, 4);
  Put(f, static_cast<uint32_t>(w), 4);
  Put(f, static_cast<uint32_t>(h), 4);
  Put(f, 1, 2);
  Put(f, bpp, 2);
  Put(f, compression, 4);
  Put(f, static_cast<uint32_t>(rows.size()), 4);
  Put(f, 0, 4);
  Put(f, 0, 4);
  Put(f, compression == 3 ? 0 : static_cast<uint32_t>(extra.size()), 4);
  Put(f, 0, 4);
  for (uint32_t e : extra) Put(f, e, 4);
  f.insert(f.end(), rows.begin(), rows.end());
  return f;
}

TEST(ImageCodecTest, BmpDepthsAndRowOrders) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::vector<uint32_t> expected;  // 3 x 2, top row first
  };
  const std::vector<uint32_t> rgb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                     0xFFFFFFFF, 0xFF000000, 0xFF808080};
  const Case cases[] = {
      // 24 bits, bottom-up, 9 bytes of pixels and 3 of padding per row.
      {"24-bit",
       MakeBmp(3, 2, 24, 0, {},
               {0xFF, 0xFF, 0xFF, 0, 0,    0, 0x80, 0x80, 0x80, 0, 0, 0,  // bottom row
                0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0}),
       rgb},
      // The same picture top-down (negative height).
      {"24-bit top-down",
       MakeBmp(3, -2, 24, 0, {}, {0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0,  //
                                  0xFF, 0xFF, 0xFF, 0, 0,    0, 0x80, 0x80, 0x80, 0, 0, 0}),
       rgb},
      // 8 bits through a palette; rows padded to 4 bytes.
      {"8-bit",
       MakeBmp(3, 2, 8, 0, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080},
               {3, 4, 5, 0, 0, 1, 2, 0}),
       rgb},
      // 32 bits BI_RGB: the fourth byte is not alpha.
      {"32-bit",
       MakeBmp(3, 2, 32, 0, {},
               {0xFF, 0xFF, 0xFF, 0x00, 0, 0,    0, 0x12, 0x80, 0x80, 0x80, 0x00,  //
                0,    0,    0xFF, 0x00, 0, 0xFF, 0, 0x00, 0xFF, 0,    0,    0x00}),
       rgb},
      // 16 bits as 565 bit fields; 31 and 63 scale to 255.
      {"16-bit fields",
       MakeBmp(3, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}),
       {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
      // 16 bits BI_RGB are 555.
      {"16-bit 555", MakeBmp(2, 1, 16, 0, {}, {0x00, 0x7C, 0xFF, 0x7F}), {0xFFFF0000, 0xFFFFFFFF}},
      // 1 bit.
      {"1-bit",
       MakeBmp(3, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}),
       {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto image = DecodeImage(c.file, &error);
    ASSERT_TRUE(image) << c.name << ": " << error;
    EXPECT_EQ(image->pixels, c.expected) << c.name;
  }
}

TEST(ImageCodecTest, BadBmpsAreRefusedAtEveryCut) {
  const auto good = MakeBmp(3, 2, 8, 0, {0xFF0000, 0x00FF00}, {0, 1, 0, 0, 1, 0, 1, 0});
  ASSERT_TRUE(DecodeBmp(good));
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + n);
    EXPECT_FALSE(DecodeImage(cut)) << n;
  }
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  };
  const Case cases[] = {
      {"zero width", MakeBmp(0, 2, 24, 0, {}, {})},
      {"huge", MakeBmp(100000, 1, 24, 0, {}, {})},
      {"RLE", MakeBmp(2, 2, 8, 1, {0, 0}, std::vector<uint8_t>(8))},
      {"odd depth", MakeBmp(2, 2, 7, 0, {}, std::vector<uint8_t>(8))},
      {"palette over 256", MakeBmp(1, 1, 8, 0, std::vector<uint32_t>(257), {0, 0, 0, 0})},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeImage(c.file)) << c.name;
  EXPECT_FALSE(DecodeImage(std::vector<uint8_t>{'G', 'I', 'F', '8'}));
}

TEST(ImageCodecTest, Bmp24WriterRoundTrips) {
  ImageArgb image;
  image.width = 3;
  image.height = 2;
  image.pixels = {0x80FF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFF000000, 0x00FFFFFF};
  const std::vector<uint8_t> file = EncodeBmp24(image);
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[2], 54 + 24);  // file size
  EXPECT_EQ(file[10], 54);      // pixel offset
  EXPECT_EQ(file[28], 24);      // bits per pixel
  // Bottom row first: (0x10, 0x20, 0x30) is stored blue first.
  EXPECT_EQ(file[54], 0x30);
  EXPECT_EQ(file[55], 0x20);
  EXPECT_EQ(file[56], 0x10);
  auto back = DecodeBmp(file);
  ASSERT_TRUE(back);
  std::vector<uint32_t> opaque;
  for (uint32_t p : image.pixels) opaque.push_back(p | 0xFF000000u);
  EXPECT_EQ(back->pixels, opaque);
}

TEST(ImageCodecTest, PngKeepsAlpha) {
  const std::vector<uint32_t> pixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF123456};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 2;
  png.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<uint8_t> file(size);
  ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr));
  file.resize(size);
  auto image = DecodeImage(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->pixels[0], 0xFFFF0000u);
  EXPECT_EQ(image->pixels[3], 0xFF123456u);
  EXPECT_EQ(image->pixels[1] >> 24, 0x80u);
  EXPECT_EQ(image->pixels[2] >> 24, 0u);
  file.resize(file.size() / 2);
  std::string error;
  EXPECT_FALSE(DecodeImage(file, &error));
  EXPECT_FALSE(error.empty());
}

std::vector<uint8_t> SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> file(out, out + outSize);
  jpeg_destroy_compress(&info);
  std::free(out);
  return file;
}

TEST(ImageCodecTest, JpegDecodesToOpaquePixels) {
  auto file = SolidJpeg(16, 8, 200, 100, 50);
  auto image = DecodeImage(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 8);
  for (uint32_t p : image->pixels) {
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 100, 3);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 50, 3);
  }
  file.resize(file.size() / 3);
  EXPECT_FALSE(DecodeImage(std::vector<uint8_t>(file.begin(), file.begin() + 20)));
  // A stream cut mid-scan still yields an image or a refusal, never a crash.
  (void)DecodeImage(file);
}

std::vector<uint8_t> Png(uint32_t w, uint32_t h) {
  const std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xFF336699u);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = w;
  png.height = h;
  png.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<uint8_t> file(size);
  EXPECT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr));
  file.resize(size);
  return file;
}

void PutBigEndian(std::vector<uint8_t>& file, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Makes the IHDR of a PNG file declare w x h (pixel rows stay as they were), with its checksum.
void DeclarePngSize(std::vector<uint8_t>& file, uint32_t w, uint32_t h) {
  PutBigEndian(file, 16, w);
  PutBigEndian(file, 20, h);
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 12; i < 29; ++i) {  // the chunk type and its 13 bytes
    crc ^= file[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  PutBigEndian(file, 29, ~crc);
}

// A PNG file with a chunk of `type` after its header whose length says `length` (its data is
// `data`, however long the length says it is), with the chunk's checksum.
std::vector<uint8_t> PngWithChunk(const char* type, uint32_t length, std::vector<uint8_t> data) {
  std::vector<uint8_t> file = Png(2, 2);
  std::vector<uint8_t> chunk(8);
  PutBigEndian(chunk, 0, length);
  std::copy(type, type + 4, chunk.begin() + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 4; i < chunk.size(); ++i) {
    crc ^= chunk[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  chunk.resize(chunk.size() + 4);
  PutBigEndian(chunk, chunk.size() - 4, ~crc);
  file.insert(file.begin() + 33, chunk.begin(), chunk.end());  // behind the 8 + 25 header bytes
  return file;
}

// Every kind of PNG comes out as the same 0xAARRGGBB words: grey, grey with alpha, colour with
// and without alpha, and a palette with transparency.
TEST(ImageCodecTest, PngOfEveryKindDecodesToTheSameWords) {
  struct Case {
    const char* name;
    uint32_t format;
    std::vector<uint8_t> pixels;  // in the format's own layout
    std::vector<uint8_t> colormap;
    std::vector<uint32_t> words;
  };
  const Case cases[] = {
      {"grey",
       PNG_FORMAT_GRAY,
       {0x00, 0x80, 0xFF, 0x12},
       {},
       {0xFF000000, 0xFF808080, 0xFFFFFFFF, 0xFF121212}},
      {"grey alpha",
       PNG_FORMAT_GA,
       {0x40, 0xFF, 0x80, 0x00, 0xFF, 0x80, 0x01, 0x02},
       {},
       {0xFF404040, 0x00808080, 0x80FFFFFF, 0x02010101}},
      {"colour",
       PNG_FORMAT_RGB,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {},
       {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}},
      {"colour alpha",
       PNG_FORMAT_RGBA,
       {1, 2, 3, 4, 5, 6, 7, 0xFF, 9, 10, 11, 0, 13, 14, 15, 16},
       {},
       {0x04010203, 0xFF050607, 0x00090A0B, 0x100D0E0F}},
      {"palette",
       PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP,
       {0, 1, 1, 0},
       {10, 20, 30, 0xFF, 40, 50, 60, 0x00},
       {0xFF0A141E, 0x00283C00, 0x00283C00, 0xFF0A141E}},
  };
  for (const Case& c : cases) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 2;
    png.format = c.format;
    if (!c.colormap.empty()) png.colormap_entries = static_cast<uint32_t>(c.colormap.size() / 4);
    const void* colormap = c.colormap.empty() ? nullptr : c.colormap.data();
    png_alloc_size_t size = 0;
    ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, c.pixels.data(), 0, colormap))
        << c.name;
    std::vector<uint8_t> file(size);
    ASSERT_TRUE(
        png_image_write_to_memory(&png, file.data(), &size, 0, c.pixels.data(), 0, colormap))
        << c.name;
    file.resize(size);
    std::string error;
    const auto image = DecodePng(file, &error);
    ASSERT_TRUE(image) << c.name << ": " << error;
    std::vector<uint32_t> words = image->pixels;
    if (c.colormap.empty()) {
      EXPECT_EQ(words, c.words) << c.name;
    } else {
      // A clear palette entry keeps its alpha; its colour does not matter.
      for (uint32_t& w : words)
        if ((w >> 24) == 0) w &= 0xFF000000u;
      std::vector<uint32_t> expected = c.words;
      for (uint32_t& w : expected)
        if ((w >> 24) == 0) w &= 0xFF000000u;
      EXPECT_EQ(words, expected) << c.name;
    }
  }
}

// A chunk's length is the file's word: one that claims more than the file holds is refused
// before libpng reads (and allocates) it, in a PNG file and in a cursor holding one; a long
// chunk that is really there is only skipped.
TEST(ImageCodecTest, APngChunkThatClaimsMoreThanItsFileIsRefusedUnallocated) {
  for (const char* type : {"tEXt", "zTXt", "iCCP", "abCd", "IDAT"}) {
    std::string error;
    EXPECT_FALSE(DecodeImage(PngWithChunk(type, 0x7FFFFFF0u, {'k', 0, 'v'}), &error)) << type;
    EXPECT_EQ(error, "PNG chunk longer than its file") << type;
  }
  std::vector<uint8_t> text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
  text.resize(200000, 'x');
  std::string error;
  const auto image = DecodeImage(PngWithChunk("tEXt", 200000, text), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->pixels[0], 0xFF336699u);
}

// The cap on what libpng allocates is a setting, and it holds every allocation: one below what
// the inflater itself needs refuses even a small file.
TEST(ImageCodecTest, ThePngAllocationCapIsASetting) {
  const PlatformSettings saved = GetPlatformSettings();
  PlatformSettings small = saved;
  small.png_chunk_bytes_max = 1024;
  SetPlatformSettings(small);
  std::string error;
  EXPECT_FALSE(DecodePng(Png(8, 8), &error));
  EXPECT_FALSE(error.empty());
  SetPlatformSettings(saved);
  EXPECT_EQ(GetPlatformSettings().png_chunk_bytes_max, 4u << 20);
  EXPECT_TRUE(DecodePng(Png(8, 8), &error)) << error;
}

TEST(ImageCodecTest, FilesLargerThanATextureAreRefusedBeforeTheirPixels) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* refusal;  // null: decodes
  };
  std::vector<uint8_t> huge_png = Png(2, 2);
  DeclarePngSize(huge_png, 16384, 16384);  // 1 GiB of pixels promised by a 70-byte file
  std::vector<uint8_t> wide_png = Png(2, 2);
  DeclarePngSize(wide_png, 4097, 1);
  std::vector<uint8_t> row4097(((4097 * 24 + 31) / 32) * 4, 0x40);
  std::vector<uint8_t> row4096(4096 * 3, 0x40);
  const Case cases[] = {
      {"png 16384 x 16384", huge_png, "bad PNG size"},
      {"png 4097 x 1", wide_png, "bad PNG size"},
      {"png 4096 x 1", Png(4096, 1), nullptr},
      {"bmp 4097 x 1", MakeBmp(4097, 1, 24, 0, {}, row4097), "bad bitmap size"},
      {"bmp 1 x -4097", MakeBmp(1, -4097, 24, 0, {}, {}), "bad bitmap size"},
      {"bmp 4096 x 1", MakeBmp(4096, 1, 24, 0, {}, row4096), nullptr},
      {"jpeg 8 x 4097", SolidJpeg(8, 4097, 1, 2, 3), "bad JPEG size"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto image = DecodeImage(c.file, &error);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(image) << c.name << ": " << error;
    } else {
      EXPECT_FALSE(image) << c.name;
      EXPECT_EQ(error, c.refusal) << c.name;
    }
  }
}

TEST(ImageCodecTest, TheTextureLimitIsASetting) {
  const PlatformSettings saved = GetPlatformSettings();
  PlatformSettings small = saved;
  small.max_texture_side = 8;
  SetPlatformSettings(small);
  std::string error;
  EXPECT_TRUE(DecodeImage(Png(8, 8), &error)) << error;
  EXPECT_FALSE(DecodeImage(Png(9, 2), &error));
  EXPECT_EQ(error, "bad PNG size");
  EXPECT_FALSE(DecodeImage(SolidJpeg(2, 9, 1, 2, 3), &error));
  EXPECT_EQ(error, "bad JPEG size");
  SetPlatformSettings(saved);
  EXPECT_EQ(GetPlatformSettings().max_texture_side, 4096);
  EXPECT_TRUE(DecodeImage(Png(9, 2)));
}

TEST(ImageCodecTest, BilinearScalingRule) {
  ImageArgb ramp;
  ramp.width = 2;
  ramp.height = 1;
  ramp.pixels = {0xFF000000, 0xFFFFFFFF};
  // Up by two: centres at -0.25 (edge), 0.25, 0.75, 1.25 (edge).
  auto up = ScaleBilinear(ramp, 4, 1);
  ASSERT_EQ(up.pixels.size(), 4u);
  const uint32_t expected[] = {0xFF000000, 0xFF404040, 0xFFBFBFBF, 0xFFFFFFFF};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(up.pixels[i], expected[i]) << i;

  // Down by two: each output is the mean of its two sources; alpha interpolates too.
  ImageArgb four;
  four.width = 4;
  four.height = 2;
  four.pixels = {0xFF000000, 0x00FFFFFF, 0xFF0000FF, 0xFF0000FF,
                 0xFF000000, 0x00FFFFFF, 0xFF0000FF, 0xFF0000FF};
  auto down = ScaleBilinear(four, 2, 1);
  ASSERT_EQ(down.pixels.size(), 2u);
  EXPECT_EQ(down.pixels[0], 0x80808080u);
  EXPECT_EQ(down.pixels[1], 0xFF0000FFu);

  // Same size changes nothing; a degenerate size gives an empty image.
  EXPECT_EQ(ScaleBilinear(four, 4, 2).pixels, four.pixels);
  EXPECT_TRUE(ScaleBilinear(four, 0, 2).pixels.empty());
}

TEST(ImageCodecTest, Rgb565QuantisingAndExpansion) {
  struct Case {
    uint32_t argb;
    uint16_t quantised;
    uint32_t expanded;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFFFF, 0xFFFFFFFF},
      {0x00000000, 0x0000, 0xFF000000},
      {0xFF0F0F0F, 0x0861, 0xFF080C08},  // 1, 3, 1 -> 8, 12, 8
      {0x80FF8040, 0xFC08, 0xFFFF8242},  // 31, 32, 8 -> 255, 130, 66
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuantiseTo565(c.argb), c.quantised) << std::hex << c.argb;
    EXPECT_EQ(Expand565(c.quantised), c.expanded) << std::hex << c.argb;
  }
}

}  // namespace
}  // namespace vaelmoor
