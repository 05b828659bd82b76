#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The summoned spirits' skill effects, most of them standing on the spirit and following it,
// and a few follow-ups that play once and end. No sound, no child. Main thread.
class SummonBoundEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
