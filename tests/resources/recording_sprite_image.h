#pragma once

// A frame image that reads the record like the default reader, pretends to hold a texture when
// asked to create one, and records every draw call.

#include <memory>
#include <string>
#include <vector>

#include "resources/resource_file.h"
#include "resources/sprite_image.h"
#include "resources/sprite_image_port.h"

namespace vaelmoor::test {

struct ImageDrawCall {
  std::string kind;  // "ex", "scaledxy", "clipped", "region"
  const SpriteImage* image = nullptr;
  int32_t x = 0, y = 0;
  int32_t mirror = 0;
  float scaleX = 0, scaleY = 0, angle = 0;
  uint32_t colour = 0;
  float pivotX = 0, pivotY = 0;
  int32_t left = 0, top = 0, right = 0,
          bottom = 0;  // clipped: source rect; region: w, h in right/bottom
};

class RecordingSpriteImage : public SpriteImage {
 public:
  explicit RecordingSpriteImage(std::vector<ImageDrawCall>* calls, int* releases)
      : calls_(calls), releases_(releases) {}

  bool Read(ResourceFile& file, bool createImages) override {
    if (!ReadImageRecordHeader(file, *this)) return false;
    texture_ = createImages;
    return file.Skip(ImageRecordPixelBytes(*this));
  }
  bool HasTexture() const override { return texture_; }
  void ReleaseTexture() override {
    texture_ = false;
    ++*releases_;
  }
  // Counted whether or not a texture is held: the frame only pretends to hold one.
  bool SetTextureAside() override {
    ++asides_;
    const bool held = texture_;
    texture_ = false;
    return held;
  }
  int asides() const { return asides_; }
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override {
    calls_->push_back({"ex", this, x, y, mirror, scale, scale, angle, colour, pivotX, pivotY});
  }
  void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY, float angle,
                    uint32_t colour, float pivotX, float pivotY) override {
    calls_->push_back(
        {"scaledxy", this, x, y, mirror, scaleX, scaleY, angle, colour, pivotX, pivotY});
  }
  void DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint32_t colour) override {
    ImageDrawCall call{"clipped", this, x, y};
    call.colour = colour;
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
    calls_->push_back(call);
  }
  void DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mirror,
                  uint32_t colour, float, float) override {
    ImageDrawCall call{"region", this, x, y, mirror};
    call.colour = colour;
    call.right = width;
    call.bottom = height;
    calls_->push_back(call);
  }

 private:
  std::vector<ImageDrawCall>* calls_;
  int* releases_;
  bool texture_ = false;
  int asides_ = 0;
};

// Installs the recorder for the lifetime of the object.
class RecordingImages final : public SpriteImagePort {
 public:
  RecordingImages() { SetSpriteImagePort(this); }
  ~RecordingImages() override { SetSpriteImagePort(nullptr); }
  RecordingImages(const RecordingImages&) = delete;
  RecordingImages& operator=(const RecordingImages&) = delete;
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<RecordingSpriteImage>(&calls, &releases);
  }
  std::vector<ImageDrawCall> calls;
  int releases = 0;
};

}  // namespace vaelmoor::test
