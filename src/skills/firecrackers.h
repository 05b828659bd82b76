#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Firework shells: wait, launch with their sound, rise toward their move target while slowing,
// and burst there into one of four particle patterns, every particle with its bang. Main
// thread.
class Firecrackers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
