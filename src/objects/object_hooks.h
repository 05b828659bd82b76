#pragma once

#include <functional>

namespace vaelmoor {

class jDib16;
class SpriteImage;

// What the game-object base needs of the world scene. The scene fills it once it exists
// (main thread); until then the defaults stand.
struct ObjectHooks {
  // The scene's minimap scale; default 0.09375 (a 32-pixel tile becomes 3 minimap pixels).
  std::function<float()> minimapScale;
  // The device texture behind a sprite frame's image, for the 16-bit minimap copy (lock, sizes,
  // format). Default: none, so nothing is copied.
  std::function<jDib16*(SpriteImage* image)> imageTexture;
};

void SetObjectHooks(ObjectHooks hooks);
const ObjectHooks& GetObjectHooks();

}  // namespace vaelmoor
