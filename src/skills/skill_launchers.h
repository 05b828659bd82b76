#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Effects that stand at their caster while the cast plays and at one frame create the effect
// that does the work (a missile, a volley, an overhead effect), with the values of the skill's
// level rows; and effects that only stay pinned to the caster and end or fade. Main thread.
class SkillLaunchers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
