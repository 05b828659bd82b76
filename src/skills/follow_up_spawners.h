#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that make their follow-ups at a point of their own animation: at the last
// frame, at a fixed frame and delay, after a countdown, in a fan of six, or on every update of
// an event frame. Main thread.
class FollowUpSpawners {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);
};

}  // namespace vaelmoor
