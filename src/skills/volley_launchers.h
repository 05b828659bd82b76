#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that stand at their caster and, at fixed ticks of their motion, fire volleys of
// bolts along fixed lines through the caster's launch of its pending kind: the five-bolt fan
// 1235, the four bolts 1240, the six bolts 1252 and the homing shot 1251 that turns into a bolt
// itself. Main thread; no state.
class VolleyLaunchers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
