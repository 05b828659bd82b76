#pragma once

#include "world/scene_effect_sprite_port.h"

namespace vaelmoor {

// The scene's effect sprites from the process-wide effect packs: the effect ids' groups, the
// monster signs of group 82, and the skill groups the scene gives back when it clears the map.
// Main thread.
class EffectPackSprites final : public SceneEffectSpritePort {
 public:
  jSprite* LoadEffectSprite(int32_t effectId) override;
  jMotionSet* EffectMotionSet(int32_t effectId) override;
  void ResetEffectResources() override;
  jSprite* ModeMarkerSprite(int32_t mode) override;
};

}  // namespace vaelmoor
