/*
 * Holds one process-wide pointer to the installed port; readers receive a reference that falls
 * back to a shared null port when none is set.
 */
#include "device/sprite_image_texture_port.h"

namespace vaelmoor {

namespace {

NullSpriteImageTexturePort& NullPort() {
  static NullSpriteImageTexturePort port;
  return port;
}

SpriteImageTexturePort* g_port = nullptr;

}  // namespace

void SetSpriteImageTexturePort(SpriteImageTexturePort* port) {
  g_port = port;
}

SpriteImageTexturePort& GetSpriteImageTexturePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
