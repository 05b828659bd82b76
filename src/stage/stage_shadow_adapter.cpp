/*
 * Frees a player shadow by clearing its slot in the scene; a skill request is answered with false.
 */
#include "stage/stage_shadow_adapter.h"

#include "objects/player_shadow_object.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Waits for: the shadow's skill use.
bool StageShadowAdapter::PerformSkill(int32_t, int32_t) {
  return false;
}

void StageShadowAdapter::ReleasePlayerShadow(int32_t id) {
  if (g_pProject == nullptr) return;
  for (jObject_PlayerShadow& shadow : g_pProject->playerShadows) {
    if (shadow.inUse == 0 || shadow.serverId != id) continue;
    shadow.inUse = 0;
    // Stops at the first match, so one call frees at most one slot.
    return;
  }
}

}  // namespace vaelmoor
