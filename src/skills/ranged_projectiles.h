#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that fly ahead for a limited distance (`counter`) and then end, fade or play
// their second motion to its end. Main thread.
class RangedProjectiles {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
