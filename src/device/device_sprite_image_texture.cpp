/*
 * Tells sprite images apart by their runtime type: a DeviceSpriteImage yields its own dib,
 * anything else, a null image included, yields null.
 */
#include "device/device_sprite_image_texture.h"

#include "device/device_sprite_image.h"

namespace vaelmoor {

jDib16* DeviceSpriteImageTexture::TextureOf(SpriteImage* image) {
  auto* device_image = dynamic_cast<DeviceSpriteImage*>(image);
  return device_image != nullptr ? &device_image->dib() : nullptr;
}

}  // namespace vaelmoor
