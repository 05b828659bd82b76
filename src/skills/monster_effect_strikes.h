#pragma once

namespace vaelmoor {

class jObject_Effect;

// The monster-effect pass: monster attacks (kinds 3000 to 3999, 6000 to 6999, and 1248 against
// a local player of the monster sides) strike the local player, roll its damage, guard and
// statuses, and are used up on a busy target; they touch the local player's pet too. Other
// players and monsters are never hit by them. Main thread.
class MonsterEffectStrikes {
 public:
  // `startX`: the effect's x before this update moved it. False when kind 6463 ends the update.
  static bool Run(jObject_Effect& effect, double startX);
};

}  // namespace vaelmoor
