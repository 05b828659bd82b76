#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects that play their motion once at or beside their caster and end, most of them
// pinned to the caster's pose; a few fade, carry a companion effect or make one follow-up. Also
// the fade-out and the follow-up spawn the chained, volley, moving and timed families share.
// Main thread; no state.
class OwnerAnchoredSkillEffects {
 public:
  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);

  // Fades the effect by `step` a frame (out when negative, in up to 255 when positive).
  static void StartFade(jObject_Effect& effect, float step);
  // A follow-up of `kind` for the effect's caster with the caster's attack power; null when the
  // caster is gone or nothing was made.
  static jObject_Effect* SpawnFollowUp(const jObject_Effect& effect, int32_t kind);
};

}  // namespace vaelmoor
