#pragma once

// Sprites whose frame images log which sheet and frame is drawn, where and at what scale, for
// the tests of objects that draw several sprites in an order.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor::test {

struct Drawn {
  std::string what;  // the image tag
  int32_t x, y;
  float scale;
  float angle = 0.0f;
};

// Records which sheet and frame is drawn, where and at what scale.
class TaggedImage final : public SpriteImage {
 public:
  TaggedImage(std::string tag, std::vector<Drawn>* log) : tag_(std::move(tag)), log_(log) {}
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return true; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t, float scale, float angle, uint32_t, float,
              float) override {
    log_->push_back({tag_, x, y, scale, angle});
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}

 private:
  std::string tag_;
  std::vector<Drawn>* log_;
};

// A sprite of `frames` 40 x 60 images tagged "name" (one frame) or "name:index".
inline std::unique_ptr<jSprite> TaggedSprite(const std::string& name, int32_t frames,
                                             std::vector<Drawn>* log) {
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = frames;
  sprite->frames = std::make_unique<jSpriteFrame[]>(frames);
  for (int32_t i = 0; i < frames; ++i) {
    auto image =
        std::make_unique<TaggedImage>(frames == 1 ? name : name + ":" + std::to_string(i), log);
    image->width = image->displayWidth = 40;
    image->height = image->displayHeight = 60;
    sprite->frames[i].image = std::move(image);
  }
  return sprite;
}

}  // namespace vaelmoor::test
