#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Which pass the hit pass takes for an effect.
enum class HitPassKind : uint8_t {
  kMonsterEffect,  // monster attacks against the local player and its pet
  kProjectile,     // kinds 4001 to 4499
  kPlayerEffect,   // everything else: players, the local player, its pet, monsters
};

// The common tail of every effect update: the gates, the pass of the effect's kind with its
// target scans, then the ground step and the checks that end an effect which left the map.
// Main thread; keeps nothing between calls.
class EffectHitPass {
 public:
  // `startX`: the effect's x before this update's kind code moved it.
  static void Run(jObject_Effect& effect, double startX);
  static HitPassKind PassOf(const jObject_Effect& effect);

 private:
  // The pass proper; false when a rule ended the whole update (no ground step, no edge checks).
  static bool RunPasses(jObject_Effect& effect, double startX);
  static bool RunPlayerEffectPass(jObject_Effect& effect, double startX);
};

}  // namespace vaelmoor
