#include "device/device_wiring.h"

#include "core/display_port.h"
#include "device/device_sprite_image.h"
#include "device/device_sprite_image_texture.h"
#include "device/render_device_display.h"
#include "resources/sprite_image_port.h"

namespace vaelmoor {

void InstallDevice() {
  static RenderDeviceDisplay display;
  SetDisplayPort(&display);
  // Sprite frames get textures on the global render device.
  static DeviceSpriteImages sprite_images;
  SetSpriteImagePort(&sprite_images);
  static DeviceSpriteImageTexture sprite_textures;
  SetSpriteImageTexturePort(&sprite_textures);
}

}  // namespace vaelmoor
