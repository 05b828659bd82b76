#pragma once

#include "objects/own_particles_port.h"

namespace vaelmoor {

// The game-master view mode and the own health, as the local player's particles read them.
class StageOwnParticles final : public OwnParticlesPort {
 public:
  int32_t ScreenViewMode() override;
  bool OwnHealth(int32_t* current, int32_t* maximum) override;
};

}  // namespace vaelmoor
