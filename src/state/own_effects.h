#pragma once

#include <array>
#include <memory>

#include "objects/game_object.h"
#include "state/own_limits.h"

namespace vaelmoor {

class ParticleManager;

// The own state's particle managers and effect objects.
struct OwnEffects {
  std::array<std::unique_ptr<ParticleManager>, kParticleManagerCount> particleManagers;
  std::array<jObject, kStateEffectObjects> effectObjects;
};

}  // namespace vaelmoor
