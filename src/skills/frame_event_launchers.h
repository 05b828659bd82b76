#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Player effects: launchers that fire the child kinds their motion frames name, a mark in front
// of its caster, falling marks whose alpha follows the own character's shared countdown, and a
// mark pinned to a player until the player is down. No sound. Main thread.
class FrameEventLaunchers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
