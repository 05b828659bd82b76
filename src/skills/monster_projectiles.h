#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Monster attacks that fly: the projectile group (flight in motion 0, impact in motion 1), the
// homing kinds, the point fliers and the flier off the bottom of the map. Main thread.
class MonsterProjectiles {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
