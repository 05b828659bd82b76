#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Effect;

// MyStage::SpawnHitEffect and MyStage::SpawnRelayHitEffect: a pool effect of a hit kind at a
// point of the map, bound to the id of the object it belongs to. The effect belongs to the
// scene's pool; null without a map, for kind 0, for another kind, without the kind's sprite or a
// free pool effect. Sounds play only while the effect can be seen, at its place, heard from the
// local player (or from the point without one). Main thread; no state.
class HitEffectSpawner final {
 public:
  // Kinds 2001..3000 and 178..181; nothing while effects are hidden. Records the owner's chaos
  // war team and, with `playSound`, gives the kind its look settings and its sound.
  static jObject_Effect* SpawnHitEffect(MyStage& stage, int32_t ownerId, int32_t kind, int32_t x,
                                        int32_t y, int32_t direction, uint8_t drawLayer,
                                        uint8_t soulForm, uint8_t playSound);
  // The relay handlers' quiet form: kinds 2001..3000 even while effects are hidden, facing 1.
  static jObject_Effect* SpawnRelayHitEffect(MyStage& stage, int32_t ownerId, int32_t kind,
                                             int32_t x, int32_t y, uint8_t soulForm,
                                             uint8_t drawLayer);
};

}  // namespace vaelmoor
