#pragma once

namespace vaelmoor {

class jObject_Effect;

// The pass of projectile kinds 4001 to 4499: they strike the local player and its pet only where
// players are exposed and their owner is flagged, for 12 percent of the rolled damage, and hit
// at most one monster a frame, which the local player's projectiles report. Main thread.
class ProjectilePass {
 public:
  // `startX`: the effect's x before this update moved it.
  static void Run(jObject_Effect& effect, double startX);
};

}  // namespace vaelmoor
