#pragma once

namespace vaelmoor {

class jObject_Effect;

// Player effects against the local player: once the scans allow it, a touching effect of
// another player strikes the local player (guard, evasion, damage, statuses); then the local
// player's pet is tested. Main thread.
class PlayerStrikes {
 public:
  static void Run(jObject_Effect& effect, bool mayHitLocal);
};

}  // namespace vaelmoor
