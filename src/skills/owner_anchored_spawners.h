#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill visuals built from a parent held at its caster and the children it launches at fixed
// frames: children that fly ahead for their distance, stand in front of the caster or fly to a
// point and burst, and kind 2726, which lets the caster launch its pending targeted effect.
// Main thread.
class OwnerAnchoredSpawners {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
