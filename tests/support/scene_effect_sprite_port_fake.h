/*
 * Looks up sprites, motion sets and markers in maps the test fills, and answers null for a key
 * that isn't there. Effect sprite loads and resets are also recorded; motion set and marker
 * lookups leave no trace.
 */
#pragma once

// A recording SceneEffectSpritePort for tests: installed while it lives.

#include <cstdint>
#include <map>
#include <vector>

#include "world/scene_effect_sprite_port.h"

namespace vaelmoor::test {

class SceneEffectSpritePortFake : public SceneEffectSpritePort {
 public:
  SceneEffectSpritePortFake() { SetSceneEffectSpritePort(this); }
  ~SceneEffectSpritePortFake() override { SetSceneEffectSpritePort(nullptr); }
  SceneEffectSpritePortFake(const SceneEffectSpritePortFake&) = delete;
  SceneEffectSpritePortFake& operator=(const SceneEffectSpritePortFake&) = delete;

  jSprite* LoadEffectSprite(int32_t effectId) override {
    // Recorded before the lookup, so an id that ends in null is listed too, and loading one id
    // twice gives two entries.
    loaded.push_back(effectId);
    auto it = sprites.find(effectId);
    return it == sprites.end() ? nullptr : it->second;
  }
  jMotionSet* EffectMotionSet(int32_t effectId) override {
    auto it = motionSets.find(effectId);
    return it == motionSets.end() ? nullptr : it->second;
  }
  // Just counts: the maps keep their entries, so a load after a reset returns the same pointer as
  // before.
  void ResetEffectResources() override { ++resets; }
  jSprite* ModeMarkerSprite(int32_t mode) override {
    const auto it = markers.find(mode);
    return it != markers.end() ? it->second : nullptr;
  }

  // What each effect id answers (not owned).
  std::map<int32_t, jSprite*> sprites;
  std::map<int32_t, jMotionSet*> motionSets;
  std::map<int32_t, jSprite*> markers;
  std::vector<int32_t> loaded;
  int32_t resets = 0;
};

}  // namespace vaelmoor::test
