#include "world/scene_object_pools.h"

#include "world/scene_project.h"

namespace vaelmoor {

bool SceneObjectPools::SceneExists() {
  return g_pProject != nullptr;
}

jObject_MyPlayer* SceneObjectPools::GetMyPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

jObject_Player* SceneObjectPools::GetPlayer(int32_t index) {
  if (g_pProject == nullptr || index < 0 || index >= kPlayerSlots) return nullptr;
  return g_pProject->GetPlayer(index);
}

jObject_Monster* SceneObjectPools::GetMonster(int32_t index) {
  if (g_pProject == nullptr || index < 0 || index >= kMonsterSlots) return nullptr;
  return g_pProject->GetMonster(index);
}

jObject_PET* SceneObjectPools::FindPetByOwnerId(int32_t ownerId) {
  return g_pProject != nullptr ? g_pProject->FindPetByOwnerId(ownerId, 0) : nullptr;
}

}  // namespace vaelmoor
