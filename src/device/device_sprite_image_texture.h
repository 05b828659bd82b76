#pragma once

#include "device/sprite_image_texture_port.h"

namespace vaelmoor {

// The image texture of a frame that the device's sprite images made; null for any other frame.
class DeviceSpriteImageTexture final : public SpriteImageTexturePort {
 public:
  jDib16* TextureOf(SpriteImage* image) override;
};

}  // namespace vaelmoor
