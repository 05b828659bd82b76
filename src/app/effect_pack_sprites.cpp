#include "app/effect_pack_sprites.h"

#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

jSprite* EffectPackSprites::LoadEffectSprite(int32_t effectId) {
  return vaelmoor::LoadEffectSprite(effectId);
}

jMotionSet* EffectPackSprites::EffectMotionSet(int32_t effectId) {
  return GetEffectSprite(effectId);
}

void EffectPackSprites::ResetEffectResources() {
  if (g_pEffectResources != nullptr) g_pEffectResources->ReleaseSkillGroups();
}

jSprite* EffectPackSprites::ModeMarkerSprite(int32_t mode) {
  return GetMobSignSprite(mode);
}

}  // namespace vaelmoor
