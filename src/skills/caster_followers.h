#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Effects that stay with their caster or fade where they are, and the launchers among them that
// make a follow-up in front of themselves or toward a point or target. Main thread; no state.
class CasterFollowers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
