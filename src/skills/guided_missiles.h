#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Missiles of player skills: guided ones that wait, fly at a target or straight on, straight
// ones scaled by the skill level, dashes that fade, and aimed ones with a particle trail.
// Each spends its path length (`counter`) by the distance it moves. Main thread.
class GuidedMissiles {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
