#pragma once

#include <functional>

namespace vaelmoor {

// What the game-object base needs of the world scene. The scene fills it once it exists
// (main thread); until then the defaults stand.
struct ObjectHooks {
  // The scene's minimap scale; default 0.09375 (a 32-pixel tile becomes 3 minimap pixels).
  std::function<float()> minimapScale;
};

void SetObjectHooks(ObjectHooks hooks);
const ObjectHooks& GetObjectHooks();

}  // namespace vaelmoor
