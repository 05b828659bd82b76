#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The second set of projectile looks, whose path the firing skill chooses: level, wobbling,
// diving, homing, or waiting and then flying to a locked point. No impact motion: a flight that
// ends ends the effect in that frame. Main thread.
class SkillSteeredProjectiles {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
