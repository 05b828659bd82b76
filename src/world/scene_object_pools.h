#pragma once

#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/object_pool_port.h"

namespace vaelmoor {

// The game objects' view of the world scene's pools (g_pProject); none without a scene. Main
// thread.
class SceneObjectPools final : public ObjectPoolPort {
 public:
  bool SceneExists() override;
  jObject_MyPlayer* GetMyPlayer() override;
  jObject_Player* GetPlayer(int32_t index) override;
  jObject_Monster* GetMonster(int32_t index) override;
  jObject_PET* FindPetByOwnerId(int32_t ownerId) override;
  jObject_Seance* FindSeanceByOwnerId(int32_t ownerId) override;
  jObject_Item* GetItem(int32_t index) override;
};

// The effects' steering through the world scene (g_pProject); nothing without a
// scene. Main thread.
class SceneEffectSteering final : public EffectSteeringPort {
 public:
  bool UpdateEffectChase(float x, float y, jObject_Effect& effect) override;
  void StepEffectHoming(float x, float y, float ahead, float raise, int32_t facing,
                        jObject_Effect& effect, float reach) override;
};

// The objects' minimap copy through the world: the scene's MinimapScale and the device texture
// behind a sprite frame's image. Main thread.
class SceneMinimapObjects final : public MinimapScenePort {
 public:
  float MinimapScale() override;
  jDib16* ImageTexture(SpriteImage* image) override;
};

}  // namespace vaelmoor
