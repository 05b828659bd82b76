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
  // The display values the item slots read, changed by the counting effect kinds 6, 7, 8, 12.
  std::array<int32_t, 4> effectDisplayValues{};
};

}  // namespace vaelmoor
