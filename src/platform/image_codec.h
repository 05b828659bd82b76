#pragma once

// Image files in memory: BMP, PNG (libpng) and JPEG (libjpeg) decoding into 32-bit pixels, the
// device-independent bitmaps inside cursor files, a bilinear scaler, RGB565 quantising and the
// BMP, JPEG, PNG and TGA writers. Pure functions on caller-owned data; any thread. Bad input gives
// nullopt (with a short reason in `error` when given), never a read outside the input.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vaelmoor {

// Pixels are 0xAARRGGBB words, rows top to bottom with no padding.
struct ImageArgb {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Largest side of an image made in memory (canvases). Image files are bounded by the texture
// size of PlatformSettings (platform_settings.h) instead.
inline constexpr int32_t kMaxImageSide = 16384;

enum class ImageFileKind { Unknown, Bmp, Png, Jpeg };
ImageFileKind DetectImageKind(std::span<const uint8_t> bytes);

// Decodes a BMP, PNG or JPEG file by its signature.
std::optional<ImageArgb> DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ImageArgb> DecodeBmp(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ImageArgb> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ImageArgb> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error = nullptr);

// A bitmap-info header followed by its palette and pixels (no file header), as stored in BMP
// files after their file header and in icon and cursor files. With `iconMask` the header's
// height counts two images, the colour image followed by a 1-bit AND mask whose set bits make
// pixels transparent (32-bit images with any non-zero alpha keep their own alpha instead).
std::optional<ImageArgb> DecodeDib(std::span<const uint8_t> dib, bool iconMask,
                                   std::string* error = nullptr);

// Bilinear scaling to width x height (both at least 1): destination pixel centres map to
// source positions ((x + 0.5) * srcW / width - 0.5, likewise for y), clamped to the edge
// pixels; each of A, R, G, B is interpolated on its own and rounded to nearest.
ImageArgb ScaleBilinear(const ImageArgb& source, int32_t width, int32_t height);

// RGB565 quantising: the top 5/6/5 bits of red, green and blue; and the expansion back to 8
// bits per channel (bit replication), alpha 255.
uint16_t QuantiseTo565(uint32_t argb);
uint32_t Expand565(uint16_t pixel);

// A complete 24-bit BMP file (bottom-up rows padded to four bytes; alpha is dropped).
std::vector<uint8_t> EncodeBmp24(const ImageArgb& image);
// A baseline JPEG file (alpha dropped) at quality 1 to 100; a PNG file with alpha; an
// uncompressed 32-bit TGA file with top-left origin. An empty or inconsistent image gives no
// bytes.
std::vector<uint8_t> EncodeJpeg(const ImageArgb& image, int32_t quality);
std::vector<uint8_t> EncodePng(const ImageArgb& image);
std::vector<uint8_t> EncodeTga32(const ImageArgb& image);

}  // namespace vaelmoor
