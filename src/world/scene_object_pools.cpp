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

}  // namespace vaelmoor
