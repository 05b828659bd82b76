/*
 * Keeps one pointer to the effect sprite port in use, starting at the do-nothing port so that it
 * is never null.
 */
#include "world/scene_effect_sprite_port.h"

namespace vaelmoor {

namespace {

NullSceneEffectSpritePort null_port;
SceneEffectSpritePort* installed = &null_port;

}  // namespace

void SetSceneEffectSpritePort(SceneEffectSpritePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SceneEffectSpritePort& GetSceneEffectSpritePort() {
  return *installed;
}

}  // namespace vaelmoor
