#pragma once

// One owned bitmap for image files and pixel work outside the render device (guild marks):
// load, create, read and write pixels, bilinear drawing into another bitmap, saving as BMP.
// The image library is "started" with the first object and "shut down" with the last, as
// GDI+ was; nothing else depends on it. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vaelmoor {

// GDI+ pixel format values.
inline constexpr int32_t PixelFormat16bppRGB555 = 0x00021005;
inline constexpr int32_t PixelFormat16bppRGB565 = 0x00021006;
inline constexpr int32_t PixelFormat24bppRGB = 0x00021808;
inline constexpr int32_t PixelFormat32bppRGB = 0x00022009;
inline constexpr int32_t PixelFormat32bppARGB = 0x0026200A;

// GDI+ status values of the calls used here.
enum class GdiStatus : int32_t {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  Win32Error = 7,
  FileNotFound = 10,
  UnknownImageFormat = 13,
};

// A bitmap and the status of the last operation on it. Pixels are 0xAARRGGBB; formats
// without alpha hold 0xFF there, 16-bit formats hold colours quantised to their bits.
struct GdiBitmap {
  int32_t width = 0;
  int32_t height = 0;
  int32_t format = PixelFormat32bppARGB;
  std::vector<uint32_t> pixels;
  GdiStatus status = GdiStatus::Ok;
};

class jGDIPLUS {
 public:
  jGDIPLUS();
  virtual ~jGDIPLUS();
  jGDIPLUS(const jGDIPLUS&) = delete;
  jGDIPLUS& operator=(const jGDIPLUS&) = delete;

  // Creates the bitmap from a BMP, PNG or JPEG file (a data path); a file that is missing or
  // not an image leaves a bitmap whose status says so. Replaces any bitmap held.
  void LoadFromFile(std::u16string_view path);
  void Release();
  // An empty (transparent black) bitmap; an unknown format or a size outside 1..16384 leaves
  // a bitmap with status InvalidParameter.
  void Create(int32_t width, int32_t height, int32_t pixelFormat);
  bool GetPixel(int32_t x, int32_t y, uint32_t* argb);
  bool SetPixel(int32_t x, int32_t y, const uint32_t* argb);
  // Writes a 24-bit BMP file; false without a usable bitmap (nothing is touched then) or when
  // the file cannot be written.
  bool SaveAsBmp(std::u16string_view path);
  // Draws the source bitmap scaled bilinearly into (x, y, width, height) of the target,
  // blended over it by alpha and clipped to it.
  static bool DrawImage(jGDIPLUS* source, jGDIPLUS* target, int32_t x, int32_t y, int32_t width,
                        int32_t height);

  bool HasBitmap() const { return bitmap_ != nullptr; }
  // The bitmap's status; InvalidParameter without a bitmap.
  GdiStatus LastStatus() const;
  const GdiBitmap* Bitmap() const { return bitmap_.get(); }

  static int LiveCount();
  static bool LibraryRunning();

 private:
  bool Usable() const { return bitmap_ && bitmap_->status == GdiStatus::Ok; }

  std::unique_ptr<GdiBitmap> bitmap_;
};

}  // namespace vaelmoor
