#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that hand their skill on to a target: at a point of their animation they set
// the caster's pending kind and launch it at a target (2665, 2670, 1884 and 2680), and the two
// relay kinds 2596 and 2597, which sit on a player and at their last frame launch a follow-up
// toward the target the relay globals keep. Main thread; the relay globals are the players'.
class TargetedFollowUps {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
