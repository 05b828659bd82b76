/*
 * Resets each global in place, the enchant effect records included, so one test's leftovers do not
 * reach the next.
 */
#include "world/world_state.h"

#include "world/enchant_particles.h"
#include "world/map_environment.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {

void ResetWorldState() {
  ReleaseSceneParticles();
  NpcIndex.clear();
  EnchantEffectRecords.clear();
  MinimapScale = kDefaultMinimapScale;
  GetProjectEnvTable() = ProjectEnvTable{};
}

}  // namespace vaelmoor
