#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class jObject_Monster;

// The monster attack effects that stay on the monster that cast them or end by a simple rule:
// the monster effect group's shared steps, kinds 3438 to 3443, 3836 and 6500. Main thread.
class MonsterBoundEffects {
 public:
  // True for the kinds this class runs.
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
  // Frees the attack sound latch when `effect` holds it and has ended (or holds it no longer).
  static void ReleaseSoundLatchIfEnded(const jObject_Effect& effect);
  // The first in-use monster of the world with the effect's owner id; with `excludeKinds` the
  // five monster kinds that effects never follow are passed over.
  static jObject_Monster* FindOwnMonster(const jObject_Effect& effect, bool excludeKinds);
};

}  // namespace vaelmoor
