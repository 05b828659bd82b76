#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The monster scan of the player-effect pass: the monsters the effect touches, nearest first
// and within 800 pixels, take its hits; a monster hit by the local player's effect is reported
// to the field server (message 0x0045), a client-side monster books the damage itself. Main
// thread; keeps nothing between calls.
class MonsterHits {
 public:
  static constexpr double kReach = 800.0;

  // `startX`: the effect's x before this update moved it. False when the rule of skill 32508
  // ends the whole update.
  static bool Scan(jObject_Effect& effect, double startX);
};

}  // namespace vaelmoor
