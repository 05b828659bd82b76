#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The two five-step sequences that play out in front of an anchor character (each step turns
// with it and makes the next step once on frame 1) and their closing kinds. Main thread; no
// state.
class CasterAnchoredSequences {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
