#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The kinds that only show their animation and end: flashes that end when their motion has
// played or as soon as its last frame shows, fading enders, the timed three-stage kind 401, the
// mark in front of its owner and the diagonal sparks. No sound, no child. Main thread.
class PlayOnceEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
