#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Thrown objects of player skills: lobbed shots that arch to their landing point (some first
// find their target) and land in their impact or with an impact effect, and flat shots that
// slide ahead until their motion ends. Main thread.
class LobbedProjectiles {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
