#pragma once

namespace vaelmoor {

class jDib16;
class SpriteImage;

// What the game-object base needs of the world scene for the minimap. The scene implements
// it once it exists; until then the minimap scale is 0.09375 (a 32-pixel tile becomes 3
// minimap pixels) and no texture is known, so nothing is copied. Main thread.
// Implemented by: world/
class MinimapScenePort {
 public:
  virtual ~MinimapScenePort() = default;
  virtual float MinimapScale() = 0;
  // The device texture behind a sprite frame's image, for the 16-bit minimap copy (lock,
  // sizes, format); the scene keeps it. Null: nothing is copied.
  virtual jDib16* ImageTexture(SpriteImage* image) = 0;
};

class NullMinimapScenePort final : public MinimapScenePort {
 public:
  float MinimapScale() override { return 0.09375f; }
  jDib16* ImageTexture(SpriteImage* /*image*/) override { return nullptr; }
};

// The installed port (main thread); null restores NullMinimapScenePort.
void SetMinimapScenePort(MinimapScenePort* port);
MinimapScenePort& GetMinimapScenePort();

}  // namespace vaelmoor
