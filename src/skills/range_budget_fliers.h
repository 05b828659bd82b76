#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Fliers that pay each step out of a distance budget: plain fliers that end, fliers that turn
// to an impact motion with its sound, forward fliers gated by their target, a turning flier
// and a dipping one. Main thread; no state.
class RangeBudgetFliers {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
