/*
 * Holds a sprite frame's header and the place of its record, and makes the texture when something
 * first asks for the image. Read stores the place, dib() calls MakeTexture while one is pending,
 * and the draw methods all go through dib(). The texture budget lists frames that own a texture;
 * setting one aside makes it pending again, while releasing it forgets the record.
 */
#include "device/device_sprite_image.h"

#include "device/render_device.h"
#include "platform/log_sink.h"
#include "platform/wide_text.h"
#include "resources/resource_file.h"
#include "tables/j_file.h"

namespace vaelmoor {

// The budget's list links run through the frame itself, so it must leave the list before its
// memory goes.
DeviceSpriteImage::~DeviceSpriteImage() {
  SpriteTextureBudget::Remove(*this);
}

bool DeviceSpriteImage::Read(ResourceFile& file, bool createImages) {
  ReleaseTexture();
  // Taken before the header is read, because MakeTexture reads the whole record again from here.
  const uint64_t start = file.Tell();
  if (!ReadImageRecordHeader(file, *this)) return false;
  // The texture is made when the frame is first drawn or read: many frames of the files loaded
  // at start-up are never shown, or only on later screens.
  if (createImages && g_pRenderDevice != nullptr) {
    // Frames read one after another from the same file share a single path string.
    thread_local std::shared_ptr<const std::u16string> last;
    if (!last || *last != file.Path()) last = std::make_shared<const std::u16string>(file.Path());
    pendingPath_ = last;
    pendingOffset_ = start;
    recordPath_ = last;
    recordOffset_ = start;
  }
  // Passes over the pixels, so the file stands at the end of this record for whatever is read
  // next.
  return file.Skip(ImageRecordPixelBytes(*this));
}

void DeviceSpriteImage::ReleaseTexture() {
  SpriteTextureBudget::Remove(*this);
  pendingPath_.reset();
  // Without the record the texture cannot be made again until the next Read.
  recordPath_.reset();
  dib_.Reset();
}

bool DeviceSpriteImage::SetTextureAside() {
  // A copy held may have been changed by its owner: the record would not give it back.
  if (dib_.texture == 0 || !recordPath_ || dib_.HoldsPixels()) return false;
  SpriteTextureBudget::Remove(*this);
  dib_.ReleaseTexture();
  // Makes the frame pending again, so the next call of dib() rebuilds the texture from its record.
  pendingPath_ = recordPath_;
  pendingOffset_ = recordOffset_;
  return true;
}

void DeviceSpriteImage::MakeTexture() {
  if (!pendingPath_ || g_pRenderDevice == nullptr) return;
  // Moving the path out clears the pending mark before anything can fail, so a bad file is tried
  // once and not at every draw.
  const std::shared_ptr<const std::u16string> path = std::move(pendingPath_);
  jFile& source = OpenImageRecordFile(*path);
  if (!source.IsOpen() || !source.Seek(static_cast<int64_t>(pendingOffset_))) return;
  // The record must still be the one whose header the frame holds.
  if (!dib_.Read(source, true)) return;
  if (dib_.formatCode != format || dib_.textureWidth != width || dib_.textureHeight != height ||
      dib_.pixelCount != pixelCount) {
    PlatformLog("image: a frame of [" + Utf16ToUtf8(*path) + "] changed since it was read");
    dib_.Reset();
    return;
  }
  if (recordPath_ && dib_.texture != 0) SpriteTextureBudget::Add(*this);
}

void DeviceSpriteImage::DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                               uint32_t colour, float pivotX, float pivotY) {
  dib().DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
}

void DeviceSpriteImage::DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX,
                                     float scaleY, float angle, uint32_t colour, float pivotX,
                                     float pivotY) {
  dib().DrawTransformedXY(x, y, mirror, scaleX, scaleY, angle, colour, pivotX, pivotY);
}

void DeviceSpriteImage::DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                                    int32_t bottom, uint32_t colour) {
  dib().DrawSourceRect(x, y, left, top, right, bottom, colour);
}

// The two unnamed values at the end are ignored, and the mirror value is narrowed to 8 bits.
void DeviceSpriteImage::DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height,
                                   int32_t mirror, uint32_t colour, float, float) {
  dib().DrawStretched(x, y, width, height, static_cast<int8_t>(mirror), colour);
}

}  // namespace vaelmoor
