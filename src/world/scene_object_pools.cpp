/*
 * Gives the game objects their way to the scene's pools, effect steering and minimap through three
 * port classes. Calls that need a scene go to g_pProject and return null or false, or do nothing,
 * without one.
 */
#include "world/scene_object_pools.h"

#include "device/sprite_image_texture_port.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

bool SceneObjectPools::SceneExists() {
  return g_pProject != nullptr;
}

jObject_MyPlayer* SceneObjectPools::GetMyPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

jObject_Player* SceneObjectPools::GetPlayer(int32_t index) {
  // The index is a slot number and is checked before the pool is asked: kPlayerSlots itself is
  // already out of range.
  if (g_pProject == nullptr || index < 0 || index >= kPlayerSlots) return nullptr;
  return g_pProject->GetPlayer(index);
}

jObject_Monster* SceneObjectPools::GetMonster(int32_t index) {
  if (g_pProject == nullptr || index < 0 || index >= kMonsterSlots) return nullptr;
  return g_pProject->GetMonster(index);
}

jObject_PET* SceneObjectPools::FindPetByOwnerId(int32_t ownerId) {
  // The 0 turns skipHidden off, so a pet whose body is hidden is still found.
  return g_pProject != nullptr ? g_pProject->FindPetByOwnerId(ownerId, 0) : nullptr;
}

jObject_Seance* SceneObjectPools::FindSeanceByOwnerId(int32_t ownerId) {
  return g_pProject != nullptr ? g_pProject->FindSeanceByOwnerId(ownerId) : nullptr;
}

jObject_Item* SceneObjectPools::GetItem(int32_t index) {
  return g_pProject != nullptr ? g_pProject->GetItem(index) : nullptr;
}

bool SceneEffectSteering::UpdateEffectChase(float x, float y, jObject_Effect& effect) {
  return g_pProject != nullptr && g_pProject->UpdateEffectChase(x, y, &effect);
}

void SceneEffectSteering::StepEffectHoming(float x, float y, float ahead, float raise,
                                           int32_t facing, jObject_Effect& effect, float reach) {
  if (g_pProject != nullptr)
    g_pProject->StepEffectHoming(x, y, ahead, raise, static_cast<int8_t>(facing), &effect, reach);
}

float SceneMinimapObjects::MinimapScale() {
  // The qualification names the namespace's variable; a bare MinimapScale would mean this member
  // function.
  return vaelmoor::MinimapScale;
}

jDib16* SceneMinimapObjects::ImageTexture(SpriteImage* image) {
  return image != nullptr ? GetSpriteImageTexturePort().TextureOf(image) : nullptr;
}

}  // namespace vaelmoor
