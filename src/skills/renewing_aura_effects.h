#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The pool effects that play when an aura starts: pinned to their caster, and once their motion
// has finished they hand the aura on to a steady effect in the caster's own effect list while the
// caster's aura byte is still set. Main thread; no state.
class RenewingAuraEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
