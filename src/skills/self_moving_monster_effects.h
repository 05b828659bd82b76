#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Monster attack effects that move by themselves over the map's tiles: sliders, delayed
// movers, rollers, droppers, thrown objects that land and run along the floor, and falling
// sparks. Main thread.
class SelfMovingMonsterEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);

  // The landing test under (x, y + d): 1 or 2 for a floor of that layer, -1 for a wall, 0 for
  // free fall (0 without a map view).
  static int32_t LandingTest(const jObject_Effect& effect, double d);
  // One step of a runner along the floor of its layer; a blocked way sets `counter` to 0.
  static void FloorRun(jObject_Effect& effect);
};

}  // namespace vaelmoor
