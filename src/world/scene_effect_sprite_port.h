#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;
class jMotionSet;

// The effect sprite packs the scene and its particles use. Implemented by the owner of the
// effect packs; main thread.
// Implemented by: app/
class SceneEffectSpritePort {
 public:
  virtual ~SceneEffectSpritePort() = default;
  // The sprite of an effect id, loading its pack on first use; null when there is none.
  virtual jSprite* LoadEffectSprite(int32_t effectId) = 0;
  // The motion set of an effect id; null when there is none.
  virtual jMotionSet* EffectMotionSet(int32_t effectId) = 0;
  // Resets the effect sprite-pack index when the scene is cleared.
  virtual void ResetEffectResources() = 0;
  // The marker sprite of effect group 82 for a monster's mode byte; null when there is none.
  virtual jSprite* ModeMarkerSprite(int32_t mode) = 0;
};

// No effect packs: no sprite, no motion set (nothing is emitted), nothing to reset.
class NullSceneEffectSpritePort final : public SceneEffectSpritePort {
 public:
  jSprite* LoadEffectSprite(int32_t effectId) override { return nullptr; }
  jMotionSet* EffectMotionSet(int32_t effectId) override { return nullptr; }
  void ResetEffectResources() override {}
  jSprite* ModeMarkerSprite(int32_t) override { return nullptr; }
};

// The installed SceneEffectSpritePort (not owned); null restores the null one. Main thread.
void SetSceneEffectSpritePort(SceneEffectSpritePort* port);
SceneEffectSpritePort& GetSceneEffectSpritePort();

}  // namespace vaelmoor
