#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects driven by a clock: alphas that climb and fall, waits before a motion change,
// the glows that last while a state of the local character runs, and the particle throwers.
// Main thread; no state.
class TimedSkillEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
