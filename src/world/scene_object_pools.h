#pragma once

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
};

}  // namespace vaelmoor
