/*
 * Makes seed images in memory and returns each as its own byte vector, with no state shared
 * between calls. The picture maker fills 0xAARRGGBB words, and the PNG and JPEG writers encode
 * such a picture through libpng and libjpeg. The DDS writer takes no picture: it lays out the
 * header field by field and derives its block patterns from the block number, so equal arguments
 * give equal bytes.
 */
#include "seed_writers.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vaelmoor::fuzz {
namespace {

// Low byte first on any host: 0xF800 goes out as 00 F8.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutId(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

}  // namespace

ImageArgb SeedPicture(int32_t width, int32_t height) {
  ImageArgb image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // Integer division sizes the corner: 8x8 gets 2x2 clear pixels, while a side under 4 gives
      // none.
      const uint32_t alpha = (x < width / 4 && y < height / 4) ? 0 : 255;
      // Dividing by width - 1 lets the last column reach 255: width 5 gives 0, 63, 127, 191, 255.
      // A one-pixel side divides by 1 instead of 0.
      const uint32_t r = static_cast<uint32_t>(x * 255 / (width > 1 ? width - 1 : 1));
      const uint32_t g = static_cast<uint32_t>(y * 255 / (height > 1 ? height - 1 : 1));
      image.pixels[static_cast<size_t>(y) * width + x] =
          (alpha << 24) | (r << 16) | (g << 8) | 0x40;
    }
  }
  return image;
}

std::vector<uint8_t> PngBytes(const ImageArgb& image) {
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // On a little-endian machine a 0xAARRGGBB word lies in memory as B, G, R, A, so the pixels pass
  // unconverted.
  png.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size needed; row stride 0 means tightly packed
  // rows.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("png size");
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("png write");
  }
  out.resize(size);
  return out;
}

std::vector<uint8_t> JpegBytes(const ImageArgb& image, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates and grows its own; the pointer and size are final only
  // after jpeg_finish_compress, and freeing it is left to the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int32_t x = 0; x < image.width; ++x) {
      // Alpha is dropped, so the clear corner shows its plain colour.
      const uint32_t p = image.At(x, static_cast<int32_t>(info.next_scanline));
      row[x * 3] = static_cast<uint8_t>(p >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(p);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

std::vector<uint8_t> DdsBytes(uint32_t width, uint32_t height, int dxt) {
  std::vector<uint8_t> out;
  PutId(out, "DDS ");
  Put32(out, 124);                                 // header size
  Put32(out, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);  // caps, height, width, pixel format, linear size
  Put32(out, height);
  Put32(out, width);
  // Partial blocks count whole: 5x4 is 2 blocks, 16 bytes in DXT1 or 32 in DXT5.
  const uint32_t blocks = ((width + 3) / 4) * ((height + 3) / 4);
  const uint32_t block_bytes = dxt == 1 ? 8 : 16;
  Put32(out, blocks * block_bytes);
  Put32(out, 0);  // depth
  Put32(out, 1);  // mip levels
  for (int i = 0; i < 11; ++i) Put32(out, 0);
  Put32(out, 32);   // pixel format size
  Put32(out, 0x4);  // four-cc
  const char four_cc[5] = {'D', 'X', 'T', static_cast<char>('0' + dxt), 0};
  PutId(out, four_cc);
  for (int i = 0; i < 5; ++i) Put32(out, 0);
  Put32(out, 0x1000);  // caps: texture
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (uint32_t b = 0; b < blocks; ++b) {
    // The end points' order selects the decoder's alpha mode: first larger means eight blended
    // levels, otherwise six plus 0 and 255.
    if (dxt != 1) {
      // Alpha end points and indices: two levels that differ, both orders across blocks.
      out.push_back(static_cast<uint8_t>(b & 1 ? 0x20 : 0xF0));
      out.push_back(static_cast<uint8_t>(b & 1 ? 0xF0 : 0x20));
      for (int i = 0; i < 6; ++i) out.push_back(static_cast<uint8_t>(0x24 * (i + b)));
    }
    // Even blocks have the larger colour first (four colours); odd ones the smaller, which in DXT1
    // selects three colours plus transparent.
    Put16(out, static_cast<uint16_t>(b & 1 ? 0x001F : 0xF800));
    Put16(out, static_cast<uint16_t>(b & 1 ? 0xF800 : 0x07E0));
    Put32(out, 0xE4E4E4E4u ^ b);
  }
  return out;
}

}  // namespace vaelmoor::fuzz
