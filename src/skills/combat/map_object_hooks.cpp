/*
 * Forwards the port's calls to the free functions, adding the running stage. Without a stage the
 * two stage-bound calls do nothing, while the hold test still answers.
 */
#include "skills/combat/map_object_hooks.h"

#include "skills/combat/map_object_ambience.h"
#include "skills/combat/map_object_behaviours.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void MapObjectHooks::ProcessMapObject(jObject_Object& object, int32_t pool) {
  // The namespace qualifier is needed because the member of the same name hides the free function.
  if (g_pMyStage != nullptr) vaelmoor::ProcessMapObject(*g_pMyStage, &object, pool);
}

bool MapObjectHooks::HoldsMapObject(const jObject_Object& object) {
  return IsMapObjectHeld(object);
}

void MapObjectHooks::PlayNpcAmbientSound(jObject_NPC& npc) {
  if (g_pMyStage != nullptr) vaelmoor::PlayNpcAmbientSound(*g_pMyStage, &npc);
}

}  // namespace vaelmoor
