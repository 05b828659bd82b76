#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that move by themselves: bolts with a travel budget, shots that rush ahead, a
// homing dart, gliders, and spirits that wait, hover, circle or swing around their caster and
// fade. Main thread; no state.
class MovingSkillEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
