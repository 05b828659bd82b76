/*
 * Holds one bitmap per jGDIPLUS as 32-bit ARGB pixels and reports results through GDI+ style
 * status values. LoadFromFile and Create leave a GdiBitmap behind even on failure, and its status
 * decides whether SaveAsBmp and DrawImage accept it. SetPixel and DrawImage store colours through
 * Fit, which reduces them to what the bitmap's format can hold. The count of live objects drives
 * nothing but the running flag.
 */
#include "device/gdiplus_bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/file_io.h"
#include "platform/image_codec.h"
#include "platform/paths.h"

namespace vaelmoor {
namespace {

// Counts jGDIPLUS objects, whether or not they hold a bitmap.
int g_liveCount = 0;
bool g_libraryRunning = false;

bool KnownFormat(int32_t format) {
  switch (format) {
    case PixelFormat16bppRGB555:
    case PixelFormat16bppRGB565:
    case PixelFormat24bppRGB:
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB:
      return true;
    default:
      return false;
  }
}

// What a pixel of the format can hold of an ARGB colour.
uint32_t Fit(int32_t format, uint32_t argb) {
  switch (format) {
    case PixelFormat16bppRGB565:
      return Expand565(QuantiseTo565(argb));
    case PixelFormat16bppRGB555: {
      // Keeps the top five bits and repeats the highest three below them, so 255 stays 255 while
      // 200 becomes 25, then 200 | 6 = 206.
      auto five = [](uint32_t c) {
        c >>= 3;
        return (c << 3) | (c >> 2);
      };
      return 0xFF000000u | (five((argb >> 16) & 0xFF) << 16) | (five((argb >> 8) & 0xFF) << 8) |
             five(argb & 0xFF);
    }
    case PixelFormat24bppRGB:
    case PixelFormat32bppRGB:
      // These formats store no alpha, so even a fully transparent colour becomes opaque.
      return argb | 0xFF000000u;
    default:
      return argb;
  }
}

// Source over destination, non-premultiplied colours in and out.
uint32_t Over(uint32_t src, uint32_t dst) {
  const double sa = (src >> 24) / 255.0;
  const double da = (dst >> 24) / 255.0;
  const double outA = sa + da * (1.0 - sa);
  // Both pixels are fully transparent here, and the division by outA below would be a division by
  // zero.
  if (outA <= 0.0) return 0;
  uint32_t out = static_cast<uint32_t>(std::lround(outA * 255.0)) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const double s = ((src >> shift) & 0xFF) * sa;
    const double d = ((dst >> shift) & 0xFF) * da * (1.0 - sa);
    // Dividing by outA takes the alpha weight out again, since pixels are stored
    // non-premultiplied. 0x80FF0000 over 0xFF0000FF has outA 1 and gives 0xFF80007F.
    const long c = std::lround((s + d) / outA);
    out |= static_cast<uint32_t>(std::clamp<long>(c, 0, 255)) << shift;
  }
  return out;
}

}  // namespace

jGDIPLUS::jGDIPLUS() {
  if (g_liveCount == 0) g_libraryRunning = true;
  ++g_liveCount;
}

jGDIPLUS::~jGDIPLUS() {
  --g_liveCount;
  // The bitmap is freed before the flag can drop, so it goes while the library still counts as
  // running.
  Release();
  if (g_liveCount == 0) g_libraryRunning = false;
}

int jGDIPLUS::LiveCount() {
  return g_liveCount;
}
bool jGDIPLUS::LibraryRunning() {
  return g_libraryRunning;
}

GdiStatus jGDIPLUS::LastStatus() const {
  return bitmap_ ? bitmap_->status : GdiStatus::InvalidParameter;
}

void jGDIPLUS::Release() {
  bitmap_.reset();
}

void jGDIPLUS::LoadFromFile(std::u16string_view path) {
  // The new bitmap starts with status Ok and size 0 x 0; each failure below sets its own status
  // and returns before any size or pixels are stored.
  bitmap_ = std::make_unique<GdiBitmap>();
  auto resolved = ResolveDataPath(path);
  if (!resolved) {
    bitmap_->status = GdiStatus::InvalidParameter;
    return;
  }
  auto bytes = ReadFileBytes(*resolved);
  if (!bytes) {
    bitmap_->status = GdiStatus::FileNotFound;
    return;
  }
  auto image = DecodeImage(*bytes);
  if (!image) {
    bitmap_->status = GdiStatus::UnknownImageFormat;
    return;
  }
  bitmap_->width = image->width;
  bitmap_->height = image->height;
  // The format follows the file kind, not the pixels: an opaque PNG is still 32-bit ARGB, while
  // other images count as 24-bit, so later writes to them force alpha to 0xFF.
  bitmap_->format =
      DetectImageKind(*bytes) == ImageFileKind::Png ? PixelFormat32bppARGB : PixelFormat24bppRGB;
  bitmap_->pixels = std::move(image->pixels);
}

void jGDIPLUS::Create(int32_t width, int32_t height, int32_t pixelFormat) {
  Release();
  bitmap_ = std::make_unique<GdiBitmap>();
  if (!KnownFormat(pixelFormat) || width < 1 || height < 1 || width > kMaxImageSide ||
      height > kMaxImageSide) {
    bitmap_->status = GdiStatus::InvalidParameter;
    return;
  }
  bitmap_->width = width;
  bitmap_->height = height;
  bitmap_->format = pixelFormat;
  // Fit turns 0 into the format's own empty pixel: 0 for 32-bit ARGB, 0xFF000000 for 24-bit RGB.
  bitmap_->pixels.assign(static_cast<size_t>(width) * height, Fit(pixelFormat, 0));
}

bool jGDIPLUS::GetPixel(int32_t x, int32_t y, uint32_t* argb) {
  if (!bitmap_) return false;
  // After a failed load or Create the size is 0 x 0, so every coordinate is refused here.
  if (argb == nullptr || x < 0 || y < 0 || x >= bitmap_->width || y >= bitmap_->height) {
    // This status also closes SaveAsBmp and DrawImage to the bitmap until a successful pixel call,
    // Create or load sets it to Ok again.
    bitmap_->status = GdiStatus::InvalidParameter;
    return false;
  }
  *argb = bitmap_->pixels[static_cast<size_t>(y) * bitmap_->width + x];
  bitmap_->status = GdiStatus::Ok;
  return true;
}

bool jGDIPLUS::SetPixel(int32_t x, int32_t y, const uint32_t* argb) {
  if (!bitmap_) return false;
  if (argb == nullptr || x < 0 || y < 0 || x >= bitmap_->width || y >= bitmap_->height) {
    bitmap_->status = GdiStatus::InvalidParameter;
    return false;
  }
  // The colour read back can differ from the one passed in, because Fit reduces it to the bitmap's
  // format first.
  bitmap_->pixels[static_cast<size_t>(y) * bitmap_->width + x] = Fit(bitmap_->format, *argb);
  bitmap_->status = GdiStatus::Ok;
  return true;
}

bool jGDIPLUS::SaveAsBmp(std::u16string_view path) {
  if (!Usable()) return false;
  auto resolved = ResolveDataPath(path);
  if (!resolved) return false;
  ImageArgb image;
  image.width = bitmap_->width;
  image.height = bitmap_->height;
  image.pixels = bitmap_->pixels;
  if (!WriteFileAtomic(*resolved, EncodeBmp24(image))) {
    // Only a failed write is recorded; a path that does not resolve returns false with the status
    // unchanged.
    bitmap_->status = GdiStatus::Win32Error;
    return false;
  }
  return true;
}

bool jGDIPLUS::DrawImage(jGDIPLUS* source, jGDIPLUS* target, int32_t x, int32_t y, int32_t width,
                         int32_t height) {
  if (source == nullptr || target == nullptr || !source->Usable() || !target->Usable()) {
    return false;
  }
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return false;
  const GdiBitmap& src = *source->bitmap_;
  GdiBitmap& dst = *target->bitmap_;
  ImageArgb from;
  from.width = src.width;
  from.height = src.height;
  from.pixels = src.pixels;
  // The source is copied and scaled in full before the target is written, so a bitmap drawn into
  // itself is read in its old state.
  const ImageArgb scaled = ScaleBilinear(from, width, height);
  for (int32_t row = 0; row < height; ++row) {
    const int64_t ty = static_cast<int64_t>(y) + row;
    if (ty < 0 || ty >= dst.height) continue;
    for (int32_t col = 0; col < width; ++col) {
      // The 64-bit sum cannot overflow for an x near the int32 limits. With x = -3, columns 0 to 2
      // are skipped and column 3 lands on target column 0.
      const int64_t tx = static_cast<int64_t>(x) + col;
      if (tx < 0 || tx >= dst.width) continue;
      uint32_t& d = dst.pixels[static_cast<size_t>(ty) * dst.width + tx];
      // Fit comes after the blend, so the result again obeys the target's format.
      d = Fit(dst.format, Over(scaled.At(col, row), d));
    }
  }
  return true;
}

}  // namespace vaelmoor
