#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/jdib16.h"
#include "device/sprite_texture_budget.h"
#include "resources/sprite_image.h"
#include "resources/sprite_image_port.h"

namespace vaelmoor {

class jFile;

// A sprite frame backed by the device's image texture. The sprite code reads through a
// ResourceFile while the image reads through jFile: reading the frame takes the record's header
// and skips its pixels exactly as a record-only frame would, and remembers where the record is;
// the first draw (or the first ask for its image texture) opens the same file at the same
// position and makes the texture. A frame that is never shown never decodes its pixels.
class DeviceSpriteImage final : public SpriteImage {
 public:
  DeviceSpriteImage() = default;
  ~DeviceSpriteImage() override;
  DeviceSpriteImage(const DeviceSpriteImage&) = delete;
  DeviceSpriteImage& operator=(const DeviceSpriteImage&) = delete;

  bool Read(ResourceFile& file, bool createImages) override;
  // A frame whose texture is still to be made counts as holding one, so a release drops it.
  bool HasTexture() const override { return dib_.texture != 0 || pendingPath_ != nullptr; }
  void ReleaseTexture() override;
  bool SetTextureAside() override;
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override;
  void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY, float angle,
                    uint32_t colour, float pivotX, float pivotY) override;
  void DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint32_t colour) override;
  void DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mirror,
                  uint32_t colour, float, float) override;
  bool EveryTexelOpaque() override { return dib().EveryTexelOpaque(); }

  // The image texture behind the frame, for the 16-bit copies; made first when still to be.
  // Inline: every draw of the frame asks for it.
  jDib16& dib() {
    if (pendingPath_) MakeTexture();
    lastDrawn_ = SpriteTextureBudget::Frame();
    budgetOwner_ = SpriteTextureBudget::Owner();
    return dib_;
  }

 private:
  friend class SpriteTextureBudget;

  void MakeTexture();

  jDib16 dib_;
  // The record of a texture still to be made: its file (shared by the frames of one file) and
  // offset; null once made or released.
  std::shared_ptr<const std::u16string> pendingPath_;
  uint64_t pendingOffset_ = 0;
  // The frame's record, kept after the texture is made so a texture set aside is made again.
  std::shared_ptr<const std::u16string> recordPath_;
  uint64_t recordOffset_ = 0;
  // The texture budget's list: the frames before and after this one, whether it is listed, the
  // bytes it counted there, the frame count at the last draw, the owner it was drawn for then
  // and, once that owner closed, the frame count of the close plus one.
  DeviceSpriteImage* budgetPrevious_ = nullptr;
  DeviceSpriteImage* budgetNext_ = nullptr;
  bool budgetListed_ = false;
  int64_t budgetBytes_ = 0;
  uint64_t lastDrawn_ = 0;
  const void* budgetOwner_ = nullptr;
  uint64_t closedAt_ = 0;
};

// Makes DeviceSpriteImage frames: the sprite images' port on the render device.
class DeviceSpriteImages final : public SpriteImagePort {
 public:
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<DeviceSpriteImage>();
  }
};

}  // namespace vaelmoor
