#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that follow their caster's pose and, at a fixed frame of their motion, make the
// next stage of their skill for the caster: the shared pose group with its two chains and its
// fade and end rules, and the single chain kinds. Main thread; no state.
class ChainedSkillEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
