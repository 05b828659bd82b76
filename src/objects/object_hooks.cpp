/*
 * Keeps one set of hooks for the whole program. Sets pass through WithDefaults before they are
 * stored, so callers can invoke either hook without testing it for emptiness.
 */
#include "objects/object_hooks.h"

#include <utility>

namespace vaelmoor {

namespace {

ObjectHooks WithDefaults(ObjectHooks hooks) {
  if (!hooks.minimapScale) hooks.minimapScale = [] { return 0.09375f; };
  if (!hooks.imageTexture) hooks.imageTexture = [](SpriteImage*) -> jDib16* { return nullptr; };
  return hooks;
}

ObjectHooks& Hooks() {
  static ObjectHooks hooks = WithDefaults({});
  return hooks;
}

}  // namespace

void SetObjectHooks(ObjectHooks hooks) {
  Hooks() = WithDefaults(std::move(hooks));
}

const ObjectHooks& GetObjectHooks() {
  return Hooks();
}

}  // namespace vaelmoor
