#pragma once

#include "stage/effect_update_port.h"

namespace vaelmoor {

class jObject_Effect;

// The per-frame behaviour of the pooled effects: the kind's own code, then the common tail (the
// hit pass while the effect is in use and active, then the ground step and the checks that end
// an effect which has left the map). Main thread; keeps no state between calls.
class EffectUpdater final : public EffectUpdatePort {
 public:
  // The world update's call: the wake-up sound of kind 3970, then UpdateEffect.
  void UpdateEffect(jObject_Effect& effect, bool wasWaiting) override;

  // Nothing happens before the stage is created, for a null effect or without a world.
  static void UpdateEffect(jObject_Effect* effect);

  // The last steps of every update: ground step of the falling kinds (only for an effect that
  // took part in the hit pass), then the out-of-world checks (always).
  static void RunGravityStep(jObject_Effect& effect);
  static void RunOutOfWorldChecks(jObject_Effect& effect);
};

}  // namespace vaelmoor
