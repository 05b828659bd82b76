#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The two step sequences tied to the effect's target: the first spawns its next step ahead of
// itself while the target is found, the second spawns at its own place for its caster and sits
// on the target during frame 1. Main thread; no state.
class TargetAnchoredSequences {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
