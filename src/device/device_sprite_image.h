#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/jdib16.h"
#include "resources/sprite_image.h"
#include "resources/sprite_image_port.h"

namespace vaelmoor {

class jFile;

// A sprite frame backed by the device's image texture. The sprite code reads through a
// ResourceFile while the image reads through jFile: the image opens the same file at the same
// position, then the resource file skips the record exactly as a record-only frame would.
class DeviceSpriteImage final : public SpriteImage {
 public:
  bool Read(ResourceFile& file, bool createImages) override;
  bool HasTexture() const override { return dib_.texture != 0; }
  void ReleaseTexture() override { dib_.Reset(); }
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override;
  void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY, float angle,
                    uint32_t colour, float pivotX, float pivotY) override;
  void DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint32_t colour) override;
  void DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mirror,
                  uint32_t colour, float, float) override;

  // The image texture behind the frame, for the 16-bit copies.
  jDib16& dib() { return dib_; }

 private:
  // One open file per loading thread: the frames of a sprite file follow each other.
  static jFile& SourceFor(const std::u16string& path);

  jDib16 dib_;
};

// Makes DeviceSpriteImage frames: the sprite images' port on the render device.
class DeviceSpriteImages final : public SpriteImagePort {
 public:
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<DeviceSpriteImage>();
  }
};

}  // namespace vaelmoor
