#pragma once

#include <cstdint>

namespace vaelmoor {

class SpriteImage;
class jDib16;

// The device's image texture behind a sprite frame's image, for the 16-bit copies (lock,
// offsets, format). Implemented by whoever plugs image textures into sprite frames; main thread.
// Implemented by: device/
class SpriteImageTexturePort {
 public:
  virtual ~SpriteImageTexturePort() = default;
  // Null when the frame cannot be copied.
  virtual jDib16* TextureOf(SpriteImage* image) = 0;
};

// Installed until the owner installs its own: no texture, so no frame is copied.
class NullSpriteImageTexturePort final : public SpriteImageTexturePort {
 public:
  jDib16* TextureOf(SpriteImage*) override { return nullptr; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetSpriteImageTexturePort(SpriteImageTexturePort* port);
SpriteImageTexturePort& GetSpriteImageTexturePort();

}  // namespace vaelmoor
