/*
 * Builds motion sets and sprites in plain memory, so object tests run without resource files or a
 * renderer. A test describes motions as MotionSpec lists and passes MakeSprite a vector; drawing
 * the sprite's images then appends DrawCall entries to that vector for the test to inspect.
 */
#pragma once

// Small in-memory motion sets and sprites for the game-object tests, with frame images that
// record what they are asked to draw.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor::test {

// Fields a draw kind does not supply keep their zero defaults, so a region call reads as scale 0
// and angle 0. RecordingImage fills this by position, so the field order must match its
// initialisers.
struct DrawCall {
  std::string kind;  // "ex" or "region"
  int32_t x = 0, y = 0;
  int32_t mirror = 0;
  float scale = 0, angle = 0;
  uint32_t colour = 0;
  float pivotX = 0, pivotY = 0;
  int32_t width = 0, height = 0;  // region only
};

// DrawEx and DrawRegion are recorded, while DrawScaledXY and DrawClipped are dropped silently. An
// empty list therefore does not prove that nothing was drawn.
class RecordingImage : public SpriteImage {
 public:
  explicit RecordingImage(std::vector<DrawCall>* calls) : calls_(calls) {}
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return true; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override {
    calls_->push_back({"ex", x, y, mirror, scale, angle, colour, pivotX, pivotY});
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t x, int32_t y, int32_t w, int32_t h, int32_t mirror, uint32_t colour,
                  float, float) override {
    DrawCall call{"region", x, y, mirror};
    call.colour = colour;
    call.width = w;
    call.height = h;
    calls_->push_back(call);
  }

 private:
  // Not owned: the vector must outlive the image and so the sprite that holds it.
  std::vector<DrawCall>* calls_;
};

// One frame record: delay, layer 0 sprite index and offset; layers 1 and 2 empty.
inline MotionFrame Frame(int16_t delay, int16_t spriteIndex = 0, int16_t offX = 0, int16_t offY = 0,
                         int16_t value = 0) {
  MotionFrame f;
  f.delay = delay;
  f.frame0 = spriteIndex;
  f.x0 = offX;
  f.y0 = offY;
  f.event = value;
  return f;
}

struct MotionSpec {
  std::u16string name;
  std::vector<MotionFrame> frames;
};

inline std::unique_ptr<jMotionSet> MakeMotionSet(const std::vector<MotionSpec>& specs) {
  auto set = std::make_unique<jMotionSet>();
  set->motionCount = static_cast<int32_t>(specs.size());
  set->motions = std::make_unique<jMotion[]>(specs.size());
  for (size_t i = 0; i < specs.size(); ++i) {
    jMotion& m = set->motions[i];
    m.name.Assign(specs[i].name);
    m.frameCount = static_cast<int32_t>(specs[i].frames.size());
    // A motion without frames keeps a count of 0 and no frame array, which is how a test describes
    // a missing motion.
    if (m.frameCount > 0) {
      m.frames = std::make_unique<MotionFrame[]>(specs[i].frames.size());
      // Frames are copied, so the specs may be temporaries.
      for (size_t f = 0; f < specs[i].frames.size(); ++f) m.frames[f] = specs[i].frames[f];
    }
  }
  return set;
}

// `count` motions of two frames of delay 2 each.
inline std::unique_ptr<jMotionSet> MakeUniformMotionSet(int count) {
  std::vector<MotionSpec> specs;
  // The motions share one name, so tests tell them apart by index.
  for (int i = 0; i < count; ++i) specs.push_back({u"m", {Frame(2), Frame(2)}});
  return MakeMotionSet(specs);
}

struct ImageSize {
  uint16_t width;
  uint16_t height;
};

// A sprite whose frames have images of the given sizes (texture size = image size).
inline std::unique_ptr<jSprite> MakeSprite(std::initializer_list<ImageSize> sizes,
                                           std::vector<DrawCall>* calls) {
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = static_cast<int32_t>(sizes.size());
  sprite->frames = std::make_unique<jSpriteFrame[]>(sizes.size());
  int32_t i = 0;
  for (const ImageSize& size : sizes) {
    auto image = std::make_unique<RecordingImage>(calls);
    // Both size pairs are set alike, so no scaling between texture and display size enters the
    // expected positions.
    image->width = image->displayWidth = size.width;
    image->height = image->displayHeight = size.height;
    sprite->frames[i++].image = std::move(image);
  }
  return sprite;
}

}  // namespace vaelmoor::test
