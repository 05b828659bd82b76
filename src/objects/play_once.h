#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// Lets a looping object finish its motion and stop there; the loop flag is written only when set.
inline void PlayOnce(jObject& object) {
  if (object.IsLoop() != 0) object.SetLoop(0);
}

// Sets a motion looping again; the loop flag is written only when clear.
inline void PlayLooped(jObject& object) {
  if (object.IsLoop() == 0) object.SetLoop(1);
}

// Whether the motion has reached its last frame and that frame's delay has run out.
inline bool PlayedToEnd(const jObject& object) {
  return object.IsLastFrame() && object.GetDelay() <= 0;
}

}  // namespace vaelmoor
