#pragma once

#include <cstdint>

#include "objects/own_particles_port.h"

namespace vaelmoor::test {

// Answers the view mode and health the test sets. Installs itself for its lifetime.
class OwnParticlesPortFake final : public OwnParticlesPort {
 public:
  OwnParticlesPortFake() { SetOwnParticlesPort(this); }
  ~OwnParticlesPortFake() override { SetOwnParticlesPort(nullptr); }
  OwnParticlesPortFake(const OwnParticlesPortFake&) = delete;
  OwnParticlesPortFake& operator=(const OwnParticlesPortFake&) = delete;

  int32_t ScreenViewMode() override { return viewMode; }
  bool OwnHealth(int32_t* current, int32_t* maximum) override {
    if (!hasState) return false;
    *current = hp;
    *maximum = maxHp;
    return true;
  }

  int32_t viewMode = 0;
  bool hasState = true;
  int32_t hp = 100;
  int32_t maxHp = 100;
};

}  // namespace vaelmoor::test
