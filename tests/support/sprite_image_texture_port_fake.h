#pragma once

// Answers the texture put in `textures` for an image (null for others). Not installed by
// itself: tests install it with SetSpriteImageTexturePort after their state reset.

#include <map>

#include "device/jdib16.h"
#include "device/sprite_image_texture_port.h"
#include "resources/sprite_image.h"

namespace vaelmoor::test {

class SpriteImageTexturePortFake final : public SpriteImageTexturePort {
 public:
  ~SpriteImageTexturePortFake() override {
    if (&GetSpriteImageTexturePort() == this) SetSpriteImageTexturePort(nullptr);
  }

  jDib16* TextureOf(SpriteImage* image) override {
    const auto it = textures.find(image);
    return it == textures.end() ? nullptr : it->second;
  }

  std::map<const SpriteImage*, jDib16*> textures;
};

}  // namespace vaelmoor::test
