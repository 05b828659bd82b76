#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "../resources/recording_sprite_image.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor::test {

// A sprite whose frames have the given image sizes; with `calls` every frame's draws are
// recorded there (in order, the image telling which frame drew).
inline std::unique_ptr<jSprite> FramesOfSize(const std::vector<std::pair<int, int>>& frames,
                                             std::vector<ImageDrawCall>* calls = nullptr) {
  static int releases = 0;
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = static_cast<int32_t>(frames.size());
  sprite->frames = std::make_unique<jSpriteFrame[]>(frames.size());
  int i = 0;
  for (auto [w, h] : frames) {
    std::unique_ptr<SpriteImage> image;
    if (calls != nullptr)
      image = std::make_unique<RecordingSpriteImage>(calls, &releases);
    else
      image = std::make_unique<RecordOnlySpriteImage>();
    image->width = image->displayWidth = static_cast<uint16_t>(w);
    image->height = image->displayHeight = static_cast<uint16_t>(h);
    sprite->frames[i++].image = std::move(image);
  }
  sprite->imagesLoaded = 1;
  return sprite;
}

// The frame of `sprite` whose image made a recorded draw; -1 for another image.
inline int FrameOfCall(const jSprite& sprite, const ImageDrawCall& call) {
  for (int i = 0; i < sprite.frameCount; ++i)
    if (sprite.frames[i].image.get() == call.image) return i;
  return -1;
}

}  // namespace vaelmoor::test
