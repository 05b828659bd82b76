/*
 * Gives the particle code its outside data through replaceable functions: an accessor calls the
 * installed hook and uses a default only when the hook is empty.
 */
#include "world/particle_hooks.h"

#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Built on the first call; later calls return the same object, so installed hooks stay.
ParticleHooks& GetParticleHooks() {
  static ParticleHooks hooks;
  return hooks;
}

jMapView* ParticleSceneMapView() {
  const ParticleHooks& hooks = GetParticleHooks();
  // A null from an installed hook is returned as it is, without trying g_pProject.
  if (hooks.scene_map_view) return hooks.scene_map_view();
  return g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
}

jSprite* ParticleEffectSprite(int32_t effectId) {
  const ParticleHooks& hooks = GetParticleHooks();
  return hooks.load_effect_sprite ? hooks.load_effect_sprite(effectId) : nullptr;
}

jMotionSet* ParticleEffectMotionSet(int32_t effectId) {
  const ParticleHooks& hooks = GetParticleHooks();
  return hooks.effect_motion_set ? hooks.effect_motion_set(effectId) : nullptr;
}

std::u16string_view ParticleStringText(int32_t id) {
  const ParticleHooks& hooks = GetParticleHooks();
  if (hooks.string_text) return hooks.string_text(id);
  return g_pStringTbl != nullptr ? std::u16string_view(g_pStringTbl->GetString(id))
                                 : std::u16string_view(u"NonData");
}

}  // namespace vaelmoor
