#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Effect;

// Where a homing target was found: the local player, a pool player or a monster, by target
// kind 1, 2 or 4 (the 4x forms); none for any other kind or no candidate.
enum class HomingBranch : uint8_t { kNone, kO, kP, kM, k4O, k4P, k4M };

// The projectile kinds: weapon-class and appearance shots and most skill projectiles. Each
// update flies them straight ahead or homes them on their target, spends their flight distance
// (`counter`) and ends them at once or through their impact motion. Main thread.
class ProjectileFlight {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);

  // The homing target of the effect's target kind and id (in-use candidates only).
  static jObject* FindHomingTarget(const jObject_Effect& effect, HomingBranch* branch);
  // The arrival test after a homing step: exact (a step of 0) at the local player and for 4P,
  // a step shorter than the speed less 1 elsewhere; a counter below 0 arrives everywhere.
  static bool Arrived(HomingBranch branch, int32_t counter, float step, float moveSpeed);
};

}  // namespace vaelmoor
