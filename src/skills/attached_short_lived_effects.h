#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The simplest skill effects: those that stay on their caster or a target player while their
// motion plays, those that change the caster's state on their first frame, the shared
// countdown kind 2595, and those that only end or fade on their last frame. Main thread.
class AttachedShortLivedEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
