#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The projectile kinds: weapon-class and appearance shots and most skill projectiles. Each
// update flies them straight ahead or homes them on their target, spends their flight distance
// (`counter`) and ends them at once or through their impact motion. Main thread.
class ProjectileFlight {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
