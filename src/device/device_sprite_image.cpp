#include "device/device_sprite_image.h"

#include "device/render_device.h"
#include "resources/resource_file.h"
#include "tables/j_file.h"

namespace vaelmoor {

bool DeviceSpriteImage::Read(ResourceFile& file, bool createImages) {
  const uint64_t start = file.Tell();
  if (createImages && g_pRenderDevice != nullptr) {
    jFile& source = SourceFor(file.Path());
    if (source.IsOpen() && source.Seek(static_cast<int64_t>(start))) {
      dib_.Read(source, true);
    }
  }
  if (!ReadImageRecordHeader(file, *this)) return false;
  return file.Skip(ImageRecordPixelBytes(*this));
}

void DeviceSpriteImage::DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                               uint32_t colour, float pivotX, float pivotY) {
  dib_.DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
}

void DeviceSpriteImage::DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX,
                                     float scaleY, float angle, uint32_t colour, float pivotX,
                                     float pivotY) {
  dib_.DrawTransformedXY(x, y, mirror, scaleX, scaleY, angle, colour, pivotX, pivotY);
}

void DeviceSpriteImage::DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                                    int32_t bottom, uint32_t colour) {
  dib_.DrawSourceRect(x, y, left, top, right, bottom, colour);
}

void DeviceSpriteImage::DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height,
                                   int32_t mirror, uint32_t colour, float, float) {
  dib_.DrawStretched(x, y, width, height, static_cast<int8_t>(mirror), colour);
}

jFile& DeviceSpriteImage::SourceFor(const std::u16string& path) {
  thread_local jFile file;
  thread_local std::u16string open_path;
  if (!file.IsOpen() || open_path != path) {
    file.Close();
    open_path = path;
    file.Open(path.c_str(), jFile::kBinaryRead);
  }
  return file;
}

}  // namespace vaelmoor
