#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The effect kinds that play once or repeat while pinned to their owner, then end: play-once,
// drifting, owner-following, rising, fading, growing, shrinking, pinned, timed and pose-pinned
// groups. None changes its motion or plays a sound. Main thread.
class OwnerBoundEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);

  // The procedures the effect families share: the motion has played out, ending then.
  static bool MotionFinished(const jObject_Effect& effect);
  static void EndOnFinish(jObject_Effect& effect);
};

}  // namespace vaelmoor
