#pragma once

// What the particle system reads of other subsystems: the scene's map view (culling and floor
// lines), the effect sprites of the landing reactions and the string table. Installed by their
// owners on the main thread; an empty hook gives the default named beside it.

#include <cstdint>
#include <functional>
#include <string_view>

namespace vaelmoor {

class jMapView;
class jSprite;
class jMotionSet;

struct ParticleHooks {
  // The scene's map view. Default: g_pProject's map view, null without a scene or a map.
  std::function<jMapView*()> scene_map_view;
  // The sprite of an effect id, loading its pack on first use. Default: null (nothing emitted).
  std::function<jSprite*(int32_t effectId)> load_effect_sprite;
  // The motion set of an effect id. Default: null (nothing emitted).
  std::function<jMotionSet*(int32_t effectId)> effect_motion_set;
  // A string-table text. Default: the client's string table, "NonData" without one.
  std::function<std::u16string_view(int32_t id)> string_text;
};
ParticleHooks& GetParticleHooks();

// The hooks' values with their defaults.
jMapView* ParticleSceneMapView();
jSprite* ParticleEffectSprite(int32_t effectId);
jMotionSet* ParticleEffectMotionSet(int32_t effectId);
std::u16string_view ParticleStringText(int32_t id);

}  // namespace vaelmoor
